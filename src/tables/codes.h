#pragma once

#include "text/text_out.h"
#include "tables/table_texts.h"

#include <QString>

namespace Position {

// Approach code (byte 12) in, its text out; no row: unchanged.
void ApproachText(QString& code);
// Action code (bytes 27-28) in, its text out; no row: unchanged.
void ActionText(QString& code);

QString approachText(int code);
QString actionText(int code);
// The row's own (Russian) text in both encodings, for texts written straight into an output;
// a null pair for a code without a row. The translation, while one is in use, is the table's.
TextPair approachRow(int code);
TextPair actionRow(int code);

// The table itself: the approach codes.
const CodeTable& approachCodeTable();
// The table itself: the action codes.
const CodeTable& actionCodeTable();

} // namespace Position
