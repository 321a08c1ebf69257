#pragma once

#include "text/text_out.h"
#include "tables/table_texts.h"

#include <QString>

namespace Position {

// Characters 0..169 have a row.
inline constexpr int NpcNameCount = 170;

// Character number (decimal digits, no leading zeros) in, the character's name out;
// a text without a row (also "007" or "") is left unchanged.
void NpcNameOf(QString& code);
// The name of character `code`, or the number as decimal text when there is no row.
QString npcNameOf(int code);
// The row's own (Russian) text in both encodings, for texts written straight into an output;
// a null pair for a code without a row. The translation, while one is in use, is the table's.
TextPair npcNameRow(int code);

// The table itself: the NPC names, by character number.
const TableTexts& npcNameTable();

} // namespace Position
