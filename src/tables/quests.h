#pragma once

#include "document/text_out.h"

#include <QString>

namespace Position {

// Quest number in, the text of the quest as given (byte 9, byte 16) out; no row: unchanged.
void QuestStartText(QString& code);
// Quest number in, the text of the quest as taken back (byte 17) out; no row: unchanged.
void QuestEndText(QString& code);

QString questStartText(int code);
QString questEndText(int code);
// The row in both encodings, for texts written straight into an output; a null pair for
// a code without a row.
TextPair questStartRow(int code);
TextPair questEndRow(int code);

} // namespace Position
