#pragma once

#include "text/text_out.h"
#include "tables/table_texts.h"

#include <QString>

namespace Position {

// Items 0..350 have a row.
inline constexpr int ItemCount = 351;

// Item code in, the item's name out; no row: unchanged.
void ItemNameOf(QString& code);
QString itemNameOf(int code);
// The row's own (Russian) text in both encodings, for texts written straight into an output;
// a null pair for a code without a row. The translation, while one is in use, is the table's.
TextPair itemNameRow(int code);

// The table itself: the item names, by item code.
const TableTexts& itemNameTable();

} // namespace Position
