#pragma once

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

// The table itself: the NPC names, by character number.
const TableTexts& npcNameTable();

} // namespace Position
