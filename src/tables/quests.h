#pragma once

#include "text/text_out.h"
#include "tables/table_texts.h"

#include <QString>

namespace Position {

// Quests 0..29, in both tables.
inline constexpr int QuestCount = 30;

// Quest number in, the text of the quest as given (byte 9, byte 16) out; no row: unchanged.
void QuestStartText(QString& code);
// Quest number in, the text of the quest as taken back (byte 17) out; no row: unchanged.
void QuestEndText(QString& code);

QString questStartText(int code);
QString questEndText(int code);
// The row's own (Russian) text in both encodings, for texts written straight into an output;
// a null pair for a code without a row. The translation, while one is in use, is the table's.
TextPair questStartRow(int code);
TextPair questEndRow(int code);

// The table itself: the quests as given, by quest number.
const TableTexts& questStartTable();
// The table itself: the quests as taken back, by quest number.
const TableTexts& questEndTable();

} // namespace Position
