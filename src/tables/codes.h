#pragma once

#include "document/text_out.h"

#include <QString>

namespace Position {

// Approach code (byte 12) in, its text out; no row: unchanged.
void ApproachText(QString& code);
// Action code (bytes 27-28) in, its text out; no row: unchanged.
void ActionText(QString& code);

QString approachText(int code);
QString actionText(int code);
// The row in both encodings, for texts written straight into an output; a null pair for
// a code without a row.
TextPair approachRow(int code);
TextPair actionRow(int code);

} // namespace Position
