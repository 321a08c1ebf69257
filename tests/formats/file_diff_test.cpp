// Two files compared field by field: equal files, changed fields in order, kinds that differ
// and the short record of a Buka file.

#include "document/npc_file.h"
#include "support/qstring_print.h"
#include "formats/file_diff.h"
#include "semantics/readings.h"

#include "support/npc_bytes.h"
#include "support/random_npc.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

QByteArray withBytes(QByteArray bytes, std::initializer_list<std::pair<int, int>> offsetsAndValues)
{
    for (const auto& [offset, value] : offsetsAndValues)
        bytes[offset] = static_cast<char>(value);
    return bytes;
}

const QByteArray Header("\x39\x00\x35\x00", 4);

// Bytes as the cells show them: "5E 01".
QString spaced(const QByteArray& bytes)
{
    QStringList pairs;
    for (const char b : bytes)
        pairs.append(bytesToHex(QByteArray(1, b)));
    return pairs.join(u' ');
}

TEST(FileDiff, LinesForTheFieldsThatDiffer)
{
    const QByteArray zero(npc::FileSize, '\0');
    const QByteArray random = randomFile(FileKind::Ja2Ub, 3);
    const QByteArray bukaZero = Header + QByteArray(npc::FileSize - 4, '\0');
    // The patterned Ja2Ub file, and the same records in a Buka file (its last four bytes dropped).
    const QByteArray patterned = patternedFile();
    const QByteArray patternedBuka = Header + patterned.left(npc::FileSize - 4);
    const QString zeros28 = QStringList(28, u"00"_s).join(u' ');
    const QByteArray wordChanged = withBytes(zero, {{32 * 9 + 3, 0x01}});

    const struct {
        const char* name;
        QByteArray a;
        QByteArray b;
        QStringList lines;
    } cases[] = {
        {"the same file", random, random, {}},
        {"the same Buka file", patternedBuka, patternedBuka, {}},
        // Record 3 byte 14: 0C -> 0D; B's reading.
        {"one byte field", withBytes(zero, {{64 + 13, 0x0C}}), withBytes(zero, {{64 + 13, 0x0D}}),
         {u"Record #3\tByte 14\t0C\t0D\tНПЦ скажет фразу №_13"_s}},
        // One byte of a word shows the whole word; the other fields of the record stay out.
        {"one byte of a word", zero, wordChanged,
         {u"Record #10\tBytes 03-04\t00 00\t00 01\t"_s + Info_For_Bytes_3_4(documentOf(wordChanged).cellsOfRecord(10))}},
        {"bytes 29-32", zero, withBytes(zero, {{32 * 48 + 30, 0x07}}),
         {u"Record #49\tBytes 29-32\t00 00 00 00\t00 00 07 00\tДанные байты у всех существующих НПЦ = '00'!"_s}},
        {"in record and field order", withBytes(zero, {{32 * 49 + 31, 1}, {32 * 1 + 8, 2}, {32 * 1 + 0, 3}}), zero,
         {u"Record #2\tBytes 01-02\t03 00\t00 00\tBad record"_s, u"Record #2\tByte 09\t02\t00\tBad record"_s,
          u"Record #50\tBytes 29-32\t00 00 00 01\t00 00 00 00\tBad record"_s}},
        // The short record is compared whole, with no reading.
        {"the short record", bukaZero, withBytes(bukaZero, {{1599, 0xAB}}),
         {u"Record #50\t28 bytes\t"_s + zeros28 + u'\t' + QStringList(27, u"00"_s).join(u' ') + u" AB\t"_s}},
        {"the short record, unchanged", withBytes(bukaZero, {{1571, 1}}), bukaZero,
         {u"Record #49\tBytes 29-32\t00 00 00 01\t00 00 00 00\tBad record"_s}},
        // The same records in both: record 50's 28 bytes are the same on both sides; the long
        // record's bytes 29-32 stand against nothing.
        {"kinds differ", patterned, patternedBuka,
         {u"Kind\tJa2Ub\tBuka"_s, u"Record #50\tBytes 29-32\t"_s + spaced(patterned.mid(1596, 4)) + u"\t\t"_s}},
        {"kinds differ, the same 28 bytes", bukaZero, zero, {u"Kind\tBuka\tJa2Ub"_s}},
        {"kinds differ, B first", withBytes(bukaZero, {{1599, 0xAB}}), withBytes(zero, {{1598, 0x01}}),
         {u"Kind\tBuka\tJa2Ub"_s,
          u"Record #50\t28 bytes\t"_s + QStringList(27, u"00"_s).join(u' ') + u" AB\t"_s + zeros28 + u'\t',
          u"Record #50\tBytes 29-32\t\t00 00 01 00\t"_s}},
    };
    for (const auto& c : cases) {
        const QStringList lines = fileDiffLines(documentOf(c.a), documentOf(c.b));
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(FileDiff, EveryFieldOfEveryRecordIsCompared)
{
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        const QByteArray a = randomFile(kind, 21);
        const QByteArray b = randomFile(kind, 22);
        const QStringList lines = fileDiffLines(documentOf(a), documentOf(b));
        // Random records differ in (almost) every field: count the fields whose bytes differ.
        int expected = 0;
        const int start = kind == FileKind::Buka ? 4 : 0;
        for (int n = 1; n <= npc::RecordCount; ++n) {
            const int offset = start + 32 * (n - 1);
            if (kind == FileKind::Buka && n == npc::RecordCount) {
                expected += a.mid(offset, 28) != b.mid(offset, 28);
                continue;
            }
            for (const auto& [first, count] : {std::pair{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 1}, {9, 1}, {10, 1},
                                               {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1},
                                               {18, 1}, {19, 1}, {20, 2}, {22, 2}, {24, 2}, {26, 2}, {28, 4}})
                expected += a.mid(offset + first, count) != b.mid(offset + first, count);
        }
        EXPECT_EQ(lines.size(), expected);
        for (const QString& line : lines)
            EXPECT_EQ(line.count(u'\t'), 4) << line;
    }
}

} // namespace
