#pragma once

#include "tables/table_texts.h"

#include <QString>

namespace Position {

// Items 0..350 have a row.
inline constexpr int ItemCount = 351;

// Item code in, the item's name out; no row: unchanged.
void ItemNameOf(QString& code);
QString itemNameOf(int code);

// The table itself: the item names, by item code.
const TableTexts& itemNameTable();

} // namespace Position
