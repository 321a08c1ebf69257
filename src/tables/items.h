#pragma once

#include <QString>

namespace Position {

// Item code in, the item's name out; no row: unchanged.
void ItemNameOf(QString& code);
QString itemNameOf(int code);

} // namespace Position
