// A record's bytes seen straight from a file, and the document's cells beside them.

#include "document/file_info.h"
#include "document/hex.h"
#include "document/npc_file.h"
#include "document/npc_record.h"

#include "support/npc_bytes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Seeds run from 1 to this number, once for each kind, which makes 120 files in a test that loops
// over both.
constexpr unsigned VariedFiles = 60;

// Reads the same bytes in two ways, directly through NpcFileView and as hex text through
// NpcDocument, and requires the same records from both.
TEST(NpcFileView, RecordsAreTheDocumentsCellsAsNumbers)
{
    for (unsigned seed = 1; seed <= VariedFiles; ++seed) {
        for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
            const QByteArray bytes = variedFile(seed, kind);
            const NpcFileView view(bytes);
            NpcDocument document;
            document.loadBytes(bytes);
            ASSERT_EQ(view.kind(), kind);
            for (int n = 1; n <= npc::RecordCount; ++n) {
                const Cells cells = document.cellsOfRecord(n);
                const NpcRecord record = view.record(n);
                // The record size counts bytes and the slot counts characters: 56 characters in
                // record 50 of a Buka file make a size of 28.
                ASSERT_EQ(record.size, document.slot(n).size() / 2) << seed << " record " << n;
                for (int b = 1; b <= npc::RecordBytes; ++b) {
                    // Past the record's size the cell is empty and holds no pair to parse, while
                    // the record itself must still read as 0 there.
                    if (b <= record.size)
                        ASSERT_EQ(byteAt(record, b), Position::hexPairValue(cells[size_t(b - 1)])) << n << ' ' << b;
                    else
                        ASSERT_EQ(byteAt(record, b), 0);
                }
                // recordOfCells gets no kind or record number, so the short size has to come from
                // the empty cells alone.
                const NpcRecord fromCells = recordOfCells(cells);
                EXPECT_EQ(fromCells.size, record.size);
                EXPECT_EQ(fromCells.data, record.data);
                EXPECT_EQ(view.recordBytes(n), hexToBytes(document.slot(n)));
            }
        }
    }
}

TEST(NpcRecord, OnlyThirtyTwoZeroBytesAreTheEmptyRecord)
{
    NpcRecord zero;
    EXPECT_TRUE(isAllZero(zero));
    EXPECT_TRUE(zero.presentBytesZero());
    // Sets one byte at a time, so a check that skips any position, the first or the last included,
    // is caught.
    for (int b = 1; b <= npc::RecordBytes; ++b) {
        NpcRecord one;
        one.data[size_t(b - 1)] = 1;
        EXPECT_FALSE(isAllZero(one)) << b;
        EXPECT_FALSE(one.presentBytesZero()) << b;
    }
    NpcRecord shortZero;
    shortZero.size = npc::ShortRecordBytes;
    // The short record 50 of a Buka file is the game's whole 50th record: empty on its 28 bytes.
    EXPECT_TRUE(isAllZero(shortZero));
    NpcRecord shortOne = shortZero;
    // Index 27 is byte 28, the last one a short record has.
    shortOne.data[27] = 1;
    EXPECT_FALSE(isAllZero(shortOne));
    NpcRecord none; // no bytes at all: no record
    none.size = 0;
    EXPECT_FALSE(isAllZero(none));
    EXPECT_TRUE(shortZero.presentBytesZero());
    NpcRecord words;
    words.data[2] = 0x5E;
    words.data[3] = 0x01;
    // Positions count from 1 and the low byte comes first: bytes 3 and 4 give 0x5E + 0x01 * 256 =
    // 94 + 256 = 350.
    EXPECT_EQ(wordAt(words, 3), 350);
}

TEST(CellsOfRecord, AreTheDocumentsTextCutInPairsWhateverItHolds)
{
    NpcDocument document;
    document.loadBytes(variedFile(7, FileKind::Ja2Ub));
    // Text that did not come from bytes: lower case, not hex at all.
    document.NpcFile.replace(64 * 2, 8, u"a0Zz 7f-"_s);
    // The same text is cut under both layouts just by switching Kind. The odd characters start at
    // index 128, which is the start of record 3 in Ja2Ub but bytes 29 to 32 of record 2 in Buka,
    // and the pairs must come out as they stand, such as "Zz" and " 7".
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        document.Kind = kind;
        for (int n = 1; n <= npc::RecordCount; ++n) {
            const Cells cells = document.cellsOfRecord(n);
            const int start = byteCharPosition(kind, n, 1) - 1;
            const int count = recordHexLength(kind, n) / 2;
            for (int b = 0; b < npc::RecordBytes; ++b)
                EXPECT_EQ(cells[size_t(b)], b < count ? document.NpcFile.mid(start + 2 * b, 2) : QString())
                    << n << ' ' << b;
        }
    }
    // A cell can be edited like any string.
    Cells cells = document.cellsOfRecord(1);
    // The edit below must stay in the local cells; the document has to give the old text when
    // asked again.
    const QString before = cells[0];
    cells[0][0] = u'Z';
    EXPECT_EQ(document.cellsOfRecord(1)[0], before);
}

TEST(ConvertBytes, IsTheHexRuleOnTheBytesForAnyLength)
{
    // Lengths 3 and 4 lie on either side of a complete header, and 1599 to 1601 around the normal
    // file size.
    for (const qsizetype length : {0, 3, 4, 1599, 1600, 1601, 1700}) {
        for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
            // With the last argument true, leftJustified cuts longer data as well as padding
            // shorter data, so the result has exactly this length.
            const QByteArray bytes = variedFile(unsigned(length) + 11, kind).leftJustified(length, '\x5A', true);
            for (const FileKind to : {FileKind::Ja2Ub, FileKind::Buka}) {
                const QString hex = bytesToHex(bytes);
                // The source kind is worked out again from the hex because a cut to 0 or 3 bytes
                // destroys the Buka header.
                EXPECT_EQ(convertBytes(bytes, to), hexToBytes(convertHex(hex, kindOfHex(hex), to)))
                    << length << ' ' << int(kind) << ' ' << int(to);
            }
        }
    }
}

TEST(FileInfo, FromTheBytesAsFromTheDocument)
{
    QByteArray bukaLastOnly = QByteArray("\x39\x00\x35\x00", 4) + QByteArray(1596, '\0');
    // Only the very last byte is set. Here that is byte 28 of record 50, as 1599 - 4 = 49 * 32 +
    // 27; in the Ja2Ub file below it is byte 32. A scan that stops early would call either file
    // empty.
    bukaLastOnly[1599] = 1;
    QByteArray ja2LastOnly(1600, '\0');
    ja2LastOnly[1599] = 1;
    std::vector<QByteArray> files = {QByteArray(1600, '\0'), bukaLastOnly, ja2LastOnly, patternedFile(), bukaFile()};
    for (unsigned seed = 1; seed <= VariedFiles; ++seed)
        for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka})
            files.push_back(variedFile(seed, kind));
    for (const QByteArray& bytes : files) {
        NpcDocument document;
        document.loadBytes(bytes);
        const NpcFileView view(bytes);
        EXPECT_EQ(fileInfoText(view), fileInfoText(document));
        EXPECT_EQ(recordsExist(view), recordsExist(document));
        EXPECT_EQ(lastRecordNote(view), lastRecordNote(document));
    }
}

} // namespace
