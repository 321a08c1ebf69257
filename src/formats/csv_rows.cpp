/*
 * Parses CSV text in one pass, with an index that moves over whole runs of characters where it
 * can. Characters gather in the current field, a comma moves the field into the current row, and a
 * line end moves the row into the result. The local functions share this state, so the row's
 * begin() must come before its first character is used and endRow() must run once more after the
 * last one. The first error ends the parse and discards the rows read so far.
 */
#include "formats/csv_rows.h"

using namespace Qt::StringLiterals;

CsvRows parseCsvRows(QStringView text, language::Reader reader)
{
    const bool tool = reader == language::Reader::Tool;
    CsvRows result;
    CsvRow row;
    QString field;
    bool rowBegun = false; // a character of the current row has been read
    int line = 1;
    const qsizetype n = text.size();
    qsizetype i = 0;

    const auto fail = [&](int at, const QString& why) {
        result.rows.clear();
        // Both values go in by one arg() call, so a percent sign in one is not taken for a
        // placeholder of the other.
        result.error = (tool ? u"line %1: %2"_s : language::translate("CsvRows", "строка %1: %2"))
                           .arg(QString::number(at), why);
        return result;
    };
    // The length of the line end at `at`: 1 for LF, 2 for CR LF, 0 for none.
    const auto lineEndAt = [&](qsizetype at) -> int {
        if (at < n && text[at] == u'\n')
            return 1;
        if (at + 1 < n && text[at] == u'\r' && text[at + 1] == u'\n')
            return 2;
        return 0;
    };
    const auto begin = [&] {
        if (!rowBegun) {
            rowBegun = true;
            row.line = line;
        }
    };
    // The field still being gathered is added even when empty, so "a," gives two fields. A line
    // without characters never began a row and adds nothing, while a line holding only "" gives a
    // row with one empty field.
    const auto endRow = [&] {
        if (rowBegun) {
            row.fields.append(field);
            result.rows.append(row);
        }
        row = CsvRow();
        field.clear();
        rowBegun = false;
    };

    while (i < n) {
        const QChar c = text[i];
        if (const int end = lineEndAt(i)) {
            endRow();
            i += end;
            ++line;
            continue;
        }
        begin();
        if (c == u',') {
            row.fields.append(field);
            field.clear();
            ++i;
            continue;
        }
        // An unquoted run stops before a quote, so ab"c comes back here with "ab" in the field and
        // is refused below.
        if (c != u'"') {
            // The rest of an unquoted field at once.
            qsizetype end = i + 1;
            while (end < n && text[end] != u',' && text[end] != u'"' && text[end] != u'\n' && text[end] != u'\r')
                ++end;
            if (end < n && text[end] == u'\r' && lineEndAt(end) == 0)
                ++end; // a lone CR is text; go on from the character after it
            field += text.sliced(i, end - i);
            i = end;
            continue;
        }
        if (!field.isEmpty())
            return fail(line, tool ? u"a quote inside a field that does not begin with one"_s
                                   : language::translate("CsvRows", "кавычка внутри поля, которое начинается не с неё"));
        // A quoted field, up to its closing quote.
        const int opened = line;
        for (++i;; ++i) {
            if (i >= n)
                return fail(opened, tool ? u"a quoted field is not closed"_s
                                         : language::translate("CsvRows", "поле в кавычках не закрыто"));
            if (text[i] == u'"') {
                // A doubled quote is one quote of text: "b""c" gives b"c. A single one closes the
                // field.
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            if (text[i] == u'\n')
                ++line;
            field += text[i];
        }
        if (i < n && text[i] != u',' && lineEndAt(i) == 0)
            return fail(line, tool ? u"text after the closing quote of a field"_s
                                   : language::translate("CsvRows", "текст после закрывающей кавычки поля"));
    }
    endRow();
    return result;
}
