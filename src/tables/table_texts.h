#pragma once

// The texts of the lookup tables in the language in use. Each table's rows are written once,
// as UTF-8 source texts marked with QT_TRANSLATE_NOOP under the table's context; that mark is
// what lupdate collects into translations/*.ts. While Russian is in use a row's text is a
// QString over the table's own UTF-16 copy of its rows, made on first use: no allocation, no
// translator asked. Otherwise the translator gives the text.

#include "text/text_out.h"
#include "language/language.h"
#include "tables/language_texts.h"

#include <QString>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

namespace Position {

class TableTexts {
public:
    // rows[i] is the text of row i, nullptr for a number without a row.
    TableTexts(const char* context, std::vector<const char*> rows);
    template <std::size_t N>
    TableTexts(const char* context, const char* const (&rows)[N])
        : TableTexts(context, std::vector<const char*>(std::begin(rows), std::end(rows)))
    {
    }

    const char* context() const { return context_; }
    qsizetype size() const { return static_cast<qsizetype>(rows_.size()); }
    bool hasRow(qsizetype i) const { return i >= 0 && i < size() && rows_[static_cast<size_t>(i)]; }
    // The source text of row i (UTF-8), nullptr for none.
    const char* source(qsizetype i) const { return rows_[static_cast<size_t>(i)]; }

    // Row i's text in the language in use; row i must have one.
    QString text(qsizetype i) const { return language::translating() ? translatedText(i) : sourceText(i); }
    // Row i's own (Russian) text.
    QString sourceText(qsizetype i) const
    {
        const Span& s = spans_[static_cast<size_t>(i)];
        return QString::fromRawData(storage_.constData() + s.offset, s.size);
    }
    // Row i's own text in both encodings, for output written straight from it; a null pair
    // when i is no row.
    TextPair sourcePair(qsizetype i) const
    {
        if (!hasRow(i))
            return {};
        const Span& s = spans_[static_cast<size_t>(i)];
        return {QStringView(storage_.constData() + s.offset, s.size), std::string_view(rows_[static_cast<size_t>(i)], s.utf8Size)};
    }

    // Row i in the language in use in both encodings, for output written straight from it; a
    // null pair when i is no row. While translating, every row is translated once per language.
    TextPair shownPair(qsizetype i) const
    {
        if (!language::translating())
            return sourcePair(i);
        if (!hasRow(i))
            return {};
        return translatedPairs().at(i);
    }

private:
    QString translatedText(qsizetype i) const;
    const TextPairs& translatedPairs() const;

    struct Span {
        qsizetype offset;
        qsizetype size;
        std::size_t utf8Size;
    };
    const char* context_;
    std::vector<const char*> rows_;
    QString storage_; // every row's text, one after another; never changed after construction
    std::vector<Span> spans_;
    PerLanguage<TextPairs> translated_;
};

// Sparse tables of a few rows each, keyed by a byte or a word (0..65535).
struct CodeRow {
    int code;
    const char* text;
};

class CodeTable {
public:
    template <std::size_t N>
    CodeTable(const char* context, const CodeRow (&rows)[N])
        : CodeTable(context, std::vector<CodeRow>(std::begin(rows), std::end(rows)))
    {
    }
    CodeTable(const char* context, const std::vector<CodeRow>& rows);

    // The index of the row with this code, -1 for none.
    qsizetype indexOf(int code) const;
    int codeAt(qsizetype i) const { return codes_[static_cast<size_t>(i)]; }
    const TableTexts& texts() const { return texts_; }

private:
    std::vector<int> codes_;
    TableTexts texts_;
};

// A code's row in its own (Russian) text, in both encodings; a null pair for a code without
// a row. The translation is not looked at: see text() for the text in the language in use.
inline TextPair sourceRow(int code, const TableTexts& table)
{
    return table.sourcePair(code);
}
inline TextPair sourceRow(int code, const CodeTable& table)
{
    const qsizetype i = table.indexOf(code);
    return i < 0 ? TextPair() : table.texts().sourcePair(i);
}

// The lookups of the in-out contract: the code's decimal text in, the row's text out, left
// unchanged when no row has exactly that number.
void tableLookup(QString& code, const TableTexts& table);
void codeLookup(QString& code, const CodeTable& table);
// Value-returning forms: the row's text, or the number as decimal text when there is no row.
QString tableText(int code, const TableTexts& table);
QString codeText(int code, const CodeTable& table);

} // namespace Position
