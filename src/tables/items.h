#pragma once

#include "document/text_out.h"

#include <QString>

namespace Position {

// Item code in, the item's name out; no row: unchanged.
void ItemNameOf(QString& code);
QString itemNameOf(int code);
// The row in both encodings, for texts written straight into an output; a null pair for
// a code without a row.
TextPair itemNameRow(int code);

} // namespace Position
