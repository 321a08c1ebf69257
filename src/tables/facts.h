#pragma once

#include "document/text_out.h"

#include <QString>

namespace Position {

// Fact (trigger) number in, the fact's text out; no row (the table has gaps): unchanged.
void FactText(QString& code);
QString factText(int code);
// The row in both encodings, for texts written straight into an output; a null pair for
// a code without a row.
TextPair factRow(int code);

} // namespace Position
