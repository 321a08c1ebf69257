#pragma once

#include "tables/table_texts.h"

#include <QString>

namespace Position {

// Fact (trigger) number in, the fact's text out; no row (the table has gaps): unchanged.
void FactText(QString& code);
QString factText(int code);

// The table itself: the fact texts, by fact number.
const TableTexts& factTable();

} // namespace Position
