// The readings from a record's bytes, in every encoding, against the readings from the
// window's cell texts (whose exact texts readings_test pins down).

#include "document/json_writer.h"
#include "document/npc_record.h"
#include "document/text_out.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_check.h"

#include "support/npc_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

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

TEST(ReadingPaths, TheShortRecordsMissingBytesAreNotZero)
{
    // 28 bytes 00 and four empty cells: not the empty record, and bytes 29-32 are not "00".
    Cells cells;
    cells.fill(u"00"_s);
    for (int b = 29; b <= 32; ++b)
        cells[size_t(b - 1)].clear();
    NpcRecord record;
    record.size = npc::ShortRecordBytes;
    for (int f = 0; f < FieldCount; ++f)
        EXPECT_EQ(fieldReading(f, record), fieldReading(f, cells)) << f;
    EXPECT_EQ(fieldReading(FieldCount - 1, record), u"Данные байты у всех существующих НПЦ = '00'!"_s);
    EXPECT_EQ(fieldReading(-1, record), QString());
    EXPECT_EQ(fieldReading(FieldCount, record), QString());
}

} // namespace
