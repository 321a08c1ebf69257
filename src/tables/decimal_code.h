#pragma once

// Shared lookup machinery of the tables. A code reaches a table as its decimal text; the text
// names a row only when it is exactly that row's number written without leading zeros, so a
// strict parse followed by an index gives the same answer as comparing the text with every
// row's number.

#include <QString>
#include <QStringView>

#include <cstddef>
#include <iterator>
#include <string>

namespace Position {

// A row's text as a QString over the table's own storage: no allocation and no copy (the
// rows are string literals, which live as long as the program). A change to the returned
// string copies it first, as for any shared QString.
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
    if (text.isEmpty() || text.size() > 9)
        return -1;
    if (text.size() > 1 && text.front() == u'0')
        return -1;
    int value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return -1;
        value = value * 10 + (u - u'0');
    }
    return value <= limit ? value : -1;
}

// Dense tables: entry i is the text of code i, nullptr where code i has no row.
template <std::size_t N>
const char16_t* tableRow(QStringView code, const char16_t* const (&rows)[N])
{
    const int i = decimalCode(code, static_cast<int>(N) - 1);
    return i < 0 ? nullptr : rows[i];
}

template <std::size_t N>
void tableLookup(QString& code, const char16_t* const (&rows)[N])
{
    if (const char16_t* text = tableRow(code, rows))
        code = rowText(text);
}

template <std::size_t N>
QString tableText(int code, const char16_t* const (&rows)[N])
{
    if (code >= 0 && code < static_cast<int>(N) && rows[code])
        return rowText(rows[code]);
    return QString::number(code);
}

// Sparse tables of a few rows each, keyed by a byte or a word (0..65535).
struct CodeRow {
    int code;
    const char16_t* text;
};

template <std::size_t N>
const char16_t* codeRow(int code, const CodeRow (&rows)[N])
{
    for (const CodeRow& row : rows) {
        if (row.code == code)
            return row.text;
    }
    return nullptr;
}

template <std::size_t N>
void codeLookup(QString& code, const CodeRow (&rows)[N])
{
    const int value = decimalCode(code, 65535);
    if (value < 0)
        return;
    if (const char16_t* text = codeRow(value, rows))
        code = rowText(text);
}

template <std::size_t N>
QString codeText(int code, const CodeRow (&rows)[N])
{
    if (const char16_t* text = codeRow(code, rows))
        return rowText(text);
    return QString::number(code);
}

} // namespace Position
