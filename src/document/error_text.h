#pragma once

#include <QString>

namespace Position {

// An error code "1".."8" in, its message text out; any other text is left unchanged.
void ErrorText(QString& text);

// Value-returning form: the message of code 1..8.
QString errorText(int code);

} // namespace Position
