#pragma once

#include "document/text_out.h"

#include <QString>

namespace Position {

// Character number (decimal digits, no leading zeros) in, the character's name out;
// a text without a row (also "007" or "") is left unchanged.
void NpcNameOf(QString& code);
// The name of character `code`, or the number as decimal text when there is no row.
QString npcNameOf(int code);
// The row in both encodings, for texts written straight into an output; a null pair for
// a code without a row.
TextPair npcNameRow(int code);

} // namespace Position
