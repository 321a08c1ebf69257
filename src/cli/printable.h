#pragma once

#include <QString>
#include <QStringView>

namespace cli {

// A text as one printable line: control characters become escapes ("\n", "\t", "\r",
// "\x1B"), and the bytes of a file name that are not UTF-8 are shown as "\xFF", so that no
// file name can split a line or garble the output.
QString printableLine(const QString& text);

} // namespace cli
