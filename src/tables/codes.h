#pragma once

#include "tables/table_texts.h"

#include <QString>

namespace Position {

// Approach code (byte 12) in, its text out; no row: unchanged.
void ApproachText(QString& code);
// Action code (bytes 27-28) in, its text out; no row: unchanged.
void ActionText(QString& code);

QString approachText(int code);
QString actionText(int code);

// The table itself: the approach codes.
const CodeTable& approachCodeTable();
// The table itself: the action codes.
const CodeTable& actionCodeTable();

} // namespace Position
