// The readings from a record's bytes, in every encoding, against the readings from the
// window's cell texts (whose exact texts readings_test pins down).

#include "text/json_writer.h"
#include "document/npc_record.h"
#include "text/text_out.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_check.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include "support/language_scope.h"
#include "support/npc_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string_view>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// The text inside the quotes of a JSON string, as Qt writes it.
QByteArray qtJsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(2, array.size() - 4); // ["..."]
}

TEST(ReadingPaths, FromTheBytesEveryReadingIsTheCellsReadingInEachEncoding)
{
    int records = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
            const QByteArray bytes = variedFile(seed, kind);
            const NpcFileView view(bytes);
            NpcDocument document;
            document.loadBytes(bytes);
            for (int n = 1; n <= npc::RecordCount; ++n, ++records) {
                const Cells cells = document.cellsOfRecord(n);
                const NpcRecord record = view.record(n);
                for (int f = 0; f < FieldCount; ++f) {
                    const QString expected = fieldReading(f, cells);
                    ASSERT_EQ(fieldReading(f, record), expected) << seed << " record " << n << " field " << f;

                    Utf8Text utf8;
                    writeFieldReading(utf8, f, record);
                    ASSERT_EQ(utf8.view(), expected.toUtf8()) << seed << ' ' << n << ' ' << f;

                    Utf16Text utf16;
                    utf16.put(u"before "_tp);
                    writeFieldReading(utf16, f, record);
                    ASSERT_EQ(utf16.take(), u"before "_s + expected);

                    Utf8Text json;
                    JsonText text(json);
                    writeFieldReading(text, f, record);
                    ASSERT_EQ(json.view(), qtJsonString(expected)) << seed << ' ' << n << ' ' << f;
                }
                EXPECT_EQ(unusableFields(record, kind), unusableFields(cells, kind)) << seed << ' ' << n;
            }
        }
    }
    EXPECT_EQ(records, 80 * 2 * 50);
}

// The readings of one record in every way: from its bytes into each output, and from its cells.
// All of them must agree; the text is returned.
QString readingEveryWay(const QByteArray& file, int field)
{
    const NpcRecord record = NpcFileView(file).record(1);
    const Cells cells = documentOf(file).cellsOfRecord(1);
    const QString expected = fieldReading(field, cells);
    EXPECT_EQ(fieldReading(field, record), expected) << field;
    Utf8Text utf8;
    writeFieldReading(utf8, field, record);
    EXPECT_EQ(utf8.view(), expected.toUtf8()) << field;
    Utf16Text utf16;
    writeFieldReading(utf16, field, record);
    EXPECT_EQ(utf16.take(), expected) << field;
    Utf8Text json;
    JsonText text(json);
    writeFieldReading(text, field, record);
    EXPECT_EQ(json.view(), qtJsonString(expected)) << field;
    return expected;
}

// Field indices in the order of Fields.
constexpr int Bytes3_4 = 1, Bytes5_6 = 2, Byte9 = 4, Byte12 = 7, Byte16 = 11, Byte17 = 12, Byte18 = 13,
              Bytes23_24 = 17, Bytes27_28 = 19;

TEST(ReadingPaths, WithEnglishInUseTheTablesTextsAreTheTranslationsInEveryEncoding)
{
    const LanguageScope english(u"en"_s);
    // Every way of writing a reading gives its English sentence, with the table's text as the
    // lookups give it in English; the rule for "no row" of bytes 12 and 27-28 looks at that text.
    const struct {
        const char* what;
        QByteArray file;
        int field;
        QString translated; // the table's text in the reading
    } cases[] = {
        {"item", fileWithRecord(1, {{3, 1}}), Bytes3_4, Position::itemNameOf(1)},
        {"item given", fileWithRecord(1, {{23, 0x5E}, {24, 0x01}}), Bytes23_24, Position::itemNameOf(350)},
        // The ignored item is its row, whatever the row's text in the language in use.
        {"item 0", fileWithRecord(1, {{1, 2}}), Bytes3_4, Position::itemNameOf(0)},
        {"fact", fileWithRecord(1, {{5, 10}, {6, 0}}), Bytes5_6, Position::factText(10)},
        {"quest", fileWithRecord(1, {{9, 3}}), Byte9, Position::questStartText(3)},
        {"quest given", fileWithRecord(1, {{16, 3}}), Byte16, Position::questStartText(3)},
        {"quest taken", fileWithRecord(1, {{17, 3}}), Byte17, Position::questEndText(3)},
        {"character", fileWithRecord(1, {{18, 7}}), Byte18, Position::npcNameOf(7)},
        // A text with backslashes, which JSON escapes.
        {"approach", fileWithRecord(1, {{12, 6}}), Byte12, Position::approachText(6)},
        {"action", fileWithRecord(1, {{27, 4}}), Bytes27_28, Position::actionText(4)},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.translated.isEmpty()) << c.what;
        EXPECT_FALSE(hasCyrillic(c.translated)) << c.what << ": " << c.translated.toStdString();
        const QString reading = readingEveryWay(c.file, c.field);
        EXPECT_FALSE(hasCyrillic(reading)) << c.what << ": " << reading.toStdString();
        // The ignored item reads as a sentence of its own, without the row's text.
        if (std::string_view(c.what) != "item 0") {
            EXPECT_TRUE(reading.contains(c.translated)) << c.what << ": " << reading.toStdString();
        }
    }
}

TEST(ReadingPaths, WithEnglishInUseEveryWayGivesTheSameReading)
{
    const LanguageScope english(u"en"_s);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
            const QByteArray bytes = variedFile(seed, kind);
            const NpcFileView view(bytes);
            const NpcDocument document = documentOf(bytes);
            for (int n = 1; n <= npc::RecordCount; ++n) {
                const Cells cells = document.cellsOfRecord(n);
                const NpcRecord record = view.record(n);
                for (int f = 0; f < FieldCount; ++f) {
                    const QString expected = fieldReading(f, cells);
                    ASSERT_EQ(fieldReading(f, record), expected) << seed << ' ' << n << ' ' << f;
                    Utf8Text utf8;
                    writeFieldReading(utf8, f, record);
                    ASSERT_EQ(utf8.view(), expected.toUtf8()) << seed << ' ' << n << ' ' << f;
                    Utf8Text json;
                    JsonText text(json);
                    writeFieldReading(text, f, record);
                    ASSERT_EQ(json.view(), qtJsonString(expected)) << seed << ' ' << n << ' ' << f;
                }
            }
        }
    }
}

TEST(ReadingPaths, TheShortRecordsMissingBytesAreNotZero)
{
    // 28 bytes 00 and four empty cells: the empty record, read so both ways.
    Cells cells;
    cells.fill(u"00"_s);
    for (int b = 29; b <= 32; ++b)
        cells[size_t(b - 1)].clear();
    NpcRecord record;
    record.size = npc::ShortRecordBytes;
    for (int f = 0; f < FieldCount; ++f)
        EXPECT_EQ(fieldReading(f, record), fieldReading(f, cells)) << f;
    EXPECT_EQ(fieldReading(0, record), BadRecordText);
    // With a byte in use its fields are read, and its missing bytes 29-32 are not "00".
    record.data[13] = 0x0C;
    cellAt(cells, 14) = u"0C"_s;
    for (int f = 0; f < FieldCount; ++f)
        EXPECT_EQ(fieldReading(f, record), fieldReading(f, cells)) << f;
    EXPECT_EQ(fieldReading(FieldCount - 1, record), u"Данные байты у всех существующих НПЦ = '00'!"_s);
    EXPECT_EQ(fieldReading(-1, record), QString());
    EXPECT_EQ(fieldReading(FieldCount, record), QString());
}

} // namespace
