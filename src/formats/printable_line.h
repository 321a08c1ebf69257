#pragma once

#include <QString>

// A text as one printable line: control characters become escapes ("\n", "\t", "\r",
// "\x1B"), and the bytes of a file name that are not UTF-8 are shown as "\xFF", so that no
// file name can split a line or garble the output. The tool's lines and the folder window's
// file names are written so. A text that needs no escape comes back as it is, not copied.
QString printableLine(const QString& text);
