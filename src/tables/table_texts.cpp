/*
 * Looks up texts by row number or by sparse code, and translates a whole table at once for each
 * language. A CodeTable pairs a sorted list of codes with a TableTexts: a binary search turns the
 * code into a position, which then selects the text. When no row matches, the lookups leave their
 * input as it is or return the number as text.
 */
#include "tables/table_texts.h"

#include "tables/decimal_code.h"

#include <QCoreApplication>

#include <algorithm>

namespace Position {

namespace {

std::vector<const char*> textsOf(const std::vector<CodeRow>& rows)
{
    std::vector<const char*> texts;
    texts.reserve(rows.size());
    for (const CodeRow& row : rows)
        texts.push_back(row.text);
    return texts;
}

std::vector<int> codesOf(const std::vector<CodeRow>& rows)
{
    std::vector<int> codes;
    codes.reserve(rows.size());
    for (const CodeRow& row : rows)
        codes.push_back(row.code);
    return codes;
}

} // namespace

// A null row still gets a span, so positions stay equal to row numbers. The row pointers are kept,
// not copied, so the strings must outlive the table.
TableTexts::TableTexts(const char* context, std::vector<const char*> rows)
    : context_(context), rows_(std::move(rows))
{
    spans_.reserve(rows_.size());
    for (const char* row : rows_) {
        const QString text = row ? QString::fromUtf8(row) : QString();
        spans_.push_back({storage_.size(), text.size(), row ? std::strlen(row) : 0});
        storage_ += text;
    }
    // Never changed again: the views that sourcePair hands out stay valid.
    storage_.squeeze();
}

QString TableTexts::translatedText(qsizetype i) const
{
    const char* row = source(i);
    // An empty row skips the translator; translatedPairs turns this null into an empty text.
    if (*row == '\0')
        return QString();
    return QCoreApplication::translate(context_, row);
}

const TextPairs& TableTexts::translatedPairs() const
{
    return translated_.get([this] {
        QStringList texts;
        texts.reserve(size());
        for (qsizetype i = 0; i < size(); ++i) {
            if (!hasRow(i)) {
                texts.append(QString()); // no row: the null pair
                continue;
            }
            const QString text = translatedText(i);
            // Null stands for a missing row, so an empty text has to be made non-null here.
            texts.append(text.isNull() ? QStringLiteral("") : text);
        }
        return TextPairs(texts);
    });
}

CodeTable::CodeTable(const char* context, const std::vector<CodeRow>& rows)
    : codes_(codesOf(rows)), texts_(context, textsOf(rows))
{
    // indexOf relies on this order; the check runs only where Q_ASSERT is active.
    Q_ASSERT(std::is_sorted(codes_.begin(), codes_.end()));
}

qsizetype CodeTable::indexOf(int code) const
{
    // The codes are in ascending order.
    const auto at = std::lower_bound(codes_.begin(), codes_.end(), code);
    // With codes 3 and 7, a search for 5 stops at 7, which is no match.
    if (at == codes_.end() || *at != code)
        return -1;
    return at - codes_.begin();
}

void tableLookup(QString& code, const TableTexts& table)
{
    const int i = decimalCode(code, static_cast<int>(table.size()) - 1);
    if (table.hasRow(i))
        code = table.text(i);
}

void codeLookup(QString& code, const CodeTable& table)
{
    // The codes are sparse, so the limit is the 16-bit maximum, not the row count.
    const int value = decimalCode(code, 65535);
    if (value < 0)
        return;
    const qsizetype i = table.indexOf(value);
    if (i >= 0)
        code = table.texts().text(i);
}

QString tableText(int code, const TableTexts& table)
{
    if (table.hasRow(code))
        return table.text(code);
    return QString::number(code);
}

QString codeText(int code, const CodeTable& table)
{
    const qsizetype i = table.indexOf(code);
    if (i >= 0)
        return table.texts().text(i);
    return QString::number(code);
}

} // namespace Position
