// RFC 4180 rows: quoting, both line ends, where each row begins, and text that is not CSV.

#include "formats/csv_rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Row {
    int line;
    QStringList fields;
};

TEST(CsvRows, FieldsQuotesAndLineEnds)
{
    const struct {
        const char* name;
        QString text;
        std::vector<Row> rows;
    } cases[] = {
        {"lf, no end on the last row", u"a,b\n1,2"_s, {{1, {u"a"_s, u"b"_s}}, {2, {u"1"_s, u"2"_s}}}},
        {"crlf", u"a,b\r\n1,2\r\n"_s, {{1, {u"a"_s, u"b"_s}}, {2, {u"1"_s, u"2"_s}}}},
        {"empty fields", u",\n,,x\n"_s, {{1, {u""_s, u""_s}}, {2, {u""_s, u""_s, u"x"_s}}}},
        {"quoted comma and doubled quote", u"\"a,b\",\"say \"\"hi\"\"\"\n"_s,
         {{1, {u"a,b"_s, u"say \"hi\""_s}}}},
        {"quoted line ends count lines", u"\"two\nlines\",x\r\n\"\"\nlast\n"_s,
         {{1, {u"two\nlines"_s, u"x"_s}}, {3, {u""_s}}, {4, {u"last"_s}}}},
        {"empty lines are skipped", u"\n\na\n\r\n\nb\n\n"_s, {{3, {u"a"_s}}, {6, {u"b"_s}}}},
        {"a lone CR is text", u"a\rb\n"_s, {{1, {u"a\rb"_s}}}},
        {"nothing", QString(), {}},
    };
    for (const auto& c : cases) {
        const CsvRows parsed = parseCsvRows(c.text);
        EXPECT_EQ(parsed.error, QString()) << c.name;
        // A wrong count ends the test here, since the loop below indexes parsed.rows by the
        // expected count.
        ASSERT_EQ(parsed.rows.size(), static_cast<qsizetype>(c.rows.size())) << c.name;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(parsed.rows[static_cast<qsizetype>(i)].line, c.rows[i].line) << c.name << " row " << i;
            EXPECT_EQ(parsed.rows[static_cast<qsizetype>(i)].fields, c.rows[i].fields) << c.name << " row " << i;
        }
    }
}

TEST(CsvRows, TextThatIsNotCsvNamesItsLine)
{
    const struct {
        const char* name;
        QString text;
        QString error;
    } cases[] = {
        {"unclosed quote", u"a\nb,\"open\nstill open"_s, u"line 2: a quoted field is not closed"_s},
        {"text after the closing quote", u"a\n\"x\"y,1\n"_s, u"line 2: text after the closing quote of a field"_s},
        {"quote inside a field", u"a\nb\nab\"c\n"_s, u"line 3: a quote inside a field that does not begin with one"_s},
    };
    for (const auto& c : cases) {
        const CsvRows parsed = parseCsvRows(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.name;
        EXPECT_TRUE(parsed.rows.isEmpty()) << c.name;
    }
}

} // namespace
