#pragma once

#include "text/text_out.h"
#include "tables/table_texts.h"

#include <QString>

namespace Position {

// The game has facts 0..499; the table names the first FactRowCount of them.
inline constexpr int FactCount = 500;
inline constexpr int FactRowCount = 424;

// Fact (trigger) number in, the fact's text out; no row (the table has gaps): unchanged.
void FactText(QString& code);
QString factText(int code);
// The row's own (Russian) text in both encodings, for texts written straight into an output;
// a null pair for a code without a row. The translation, while one is in use, is the table's.
TextPair factRow(int code);

// The table itself: the fact texts, by fact number.
const TableTexts& factTable();

} // namespace Position
