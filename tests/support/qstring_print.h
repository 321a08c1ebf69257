#pragma once

// QStrings in test output as UTF-8 text: in failure messages (operator<<) and in gtest's
// printing of values (PrintTo, quoted), instead of arrays of characters.

#include <QString>

#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& text)
{
    return os << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
