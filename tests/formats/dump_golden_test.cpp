// The dump's text against a file a reader can look at: tests/fixtures/dump_buka.txt holds the
// lines that `corvane-tool dump` prints for records 1, 2 and 50 of the Buka file made below
// (a record with a value in every field, an empty record, and the short last record: the
// game's whole 50th record, read from its 28 bytes).

#include "formats/record_dump.h"

#include "support/npc_bytes.h"
#include "support/qstring_print.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Byte b (from 1) of record n of a Buka file, after its 4-byte header.
void putBuka(QByteArray& file, int record, std::initializer_list<std::pair<int, int>> bytesOfRecord)
{
    for (const auto& [b, v] : bytesOfRecord)
        file[4 + (record - 1) * 32 + (b - 1)] = static_cast<char>(v);
}

QByteArray goldenFile()
{
    QByteArray file(npc::FileSize, '\0');
    file.replace(0, 4, BukaHeader);
    putBuka(file, 1,
            {{1, 0x3A}, {2, 0x00}, {3, 0x2D}, {4, 0x00}, {5, 0x9C}, {6, 0x00}, {7, 0x28}, {8, 0x01},
             {9, 0x05}, {10, 0x01}, {11, 0x00}, {12, 0x06}, {13, 0x1E}, {14, 0x07}, {15, 0x02},
             {16, 0x04}, {17, 0x05}, {18, 0x3A}, {19, 0x03}, {20, 0x11}, {21, 0x9C}, {22, 0x00},
             {23, 0xC2}, {24, 0x00}, {25, 0x10}, {26, 0x27}, {27, 0x15}, {28, 0x00}, {29, 0x01},
             {30, 0x02}, {31, 0x03}, {32, 0x04}});
    putBuka(file, 50, {{1, 0x01}, {14, 0xFF}, {28, 0x7F}});
    return file;
}

// The dump's records, each its lines with the empty line that ends it.
QStringList dumpRecords(const QString& dump)
{
    QStringList records;
    qsizetype from = 0;
    for (qsizetype end = dump.indexOf(u"\n\n"_s); end >= 0; end = dump.indexOf(u"\n\n"_s, from)) {
        records.append(dump.mid(from, end + 2 - from));
        from = end + 2;
    }
    EXPECT_EQ(from, dump.size()) << "text after the last record";
    return records;
}

TEST(DumpGolden, RecordsOneTwoAndTheShortLastOneReadAsTheFixture)
{
    QFile golden(QStringLiteral(CORVANE_FIXTURES_DIR "/dump_buka.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.errorString().toStdString();
    const QString expected = QString::fromUtf8(golden.readAll());

    const QByteArray file = goldenFile();
    Utf8Text out;
    writeDumpText(out, NpcFileView(file));
    const QStringList records = dumpRecords(QString::fromUtf8(out.view()));
    ASSERT_EQ(records.size(), npc::RecordCount);
    EXPECT_EQ(records[0] + records[1] + records[49], expected);
}

} // namespace
