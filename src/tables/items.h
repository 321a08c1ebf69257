#pragma once

#include <QString>

namespace Position {

// Items 0..350 have a row.
inline constexpr int ItemCount = 351;

// Item code in, the item's name out; no row: unchanged.
void ItemNameOf(QString& code);
QString itemNameOf(int code);

} // namespace Position
