#pragma once

// Shared lookup machinery of the tables. A code reaches a table as its decimal text; the text
// names a row only when it is exactly that row's number written without leading zeros, so a
// strict parse followed by an index gives the same answer as comparing the text with every
// row's number.

#include "document/text_out.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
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

// The rows of a table in both encodings, made when the program is compiled: the UTF-8 texts
// of all rows in one block, and each row's place in it. `Rows` is a dense table (entry i the
// text of code i, nullptr for none) or a sparse one of CodeRows.
constexpr const char16_t* rowTextOf(const char16_t* row) { return row; }
constexpr const char16_t* rowTextOf(const CodeRow& row) { return row.text; }

template <const auto& Rows>
class RowPairs {
    static constexpr std::size_t N = std::size(Rows);

    static constexpr std::size_t totalSize()
    {
        std::size_t total = 0;
        for (const auto& row : Rows)
            if (const char16_t* text = rowTextOf(row))
                total += text_detail::encodeUtf8(text, text_detail::lengthOf(text), nullptr);
        return total;
    }
    static constexpr std::size_t Total = totalSize();

    struct Place {
        std::uint32_t utf8Start;
        std::uint32_t utf8Size;
        std::uint32_t utf16Size;
        bool jsonPlain;
    };
    struct Encoded {
        std::array<char, Total + 1> utf8{};
        std::array<Place, N> places{};
    };
    static constexpr Encoded encoded = [] {
        Encoded e{};
        std::size_t at = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const char16_t* text = rowTextOf(Rows[i]);
            if (!text)
                continue;
            const std::size_t length = text_detail::lengthOf(text);
            const std::size_t size = text_detail::encodeUtf8(text, length, e.utf8.data() + at);
            e.places[i] = {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(size),
                           static_cast<std::uint32_t>(length), text_detail::isJsonPlain(text, length)};
            at += size;
        }
        return e;
    }();

public:
    // Row i (0 .. N - 1) in both encodings; a null pair where the row has no text.
    static TextPair at(std::size_t i)
    {
        const char16_t* text = rowTextOf(Rows[i]);
        if (!text)
            return {};
        const Place& p = encoded.places[i];
        return {QStringView(text, static_cast<qsizetype>(p.utf16Size)),
                std::string_view(encoded.utf8.data() + p.utf8Start, p.utf8Size), p.jsonPlain};
    }
};

// The row of `code` in a dense table; a null pair for none.
template <const auto& Rows>
TextPair denseRow(int code)
{
    if (code < 0 || code >= static_cast<int>(std::size(Rows)))
        return {};
    return RowPairs<Rows>::at(static_cast<std::size_t>(code));
}

// The row of `code` in a sparse table; a null pair for none.
template <const auto& Rows>
TextPair sparseRow(int code)
{
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (Rows[i].code == code)
            return RowPairs<Rows>::at(i);
    return {};
}

} // namespace Position
