#pragma once

// Shared lookup machinery of the tables. A code reaches a table as its decimal text; the text
// names a row only when it is exactly that row's number written without leading zeros, so a
// strict parse followed by an index gives the same answer as comparing the text with every
// row's number.

#include "document/decimal_number.h"

#include <QString>
#include <QStringView>

#include <string>

namespace Position {

// A fixed text as a QString over its own storage: no allocation and no copy (the texts are
// string literals, which live as long as the program). A change to the returned string copies
// it first, as for any shared QString.
inline QString rowText(const char16_t* text)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(text),
                                static_cast<qsizetype>(std::char_traits<char16_t>::length(text)));
}

// The number that `text` spells in ASCII decimal digits without a leading zero ("0" itself is
// fine), if it is at most `limit`; -1 for any other text ("", "007", "+7", " 7", "7 ", "-1",
// non-ASCII digits, numbers above `limit`). `limit` must stay below 10^9.
inline int decimalCode(QStringView text, int limit)
{
    const decimal::Reading r = decimal::read(text, limit);
    return r.ok() ? r.value : -1;
}

} // namespace Position
