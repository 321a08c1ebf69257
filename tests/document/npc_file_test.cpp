/*
 * Covers the life of an NPC file: telling its two layouts apart, cutting it into 50 records,
 * editing a record, converting between layouts, and reading and writing it on disk. The document
 * keeps the file as 3200 hex characters beside a saved copy, and the tests compare the two to see
 * whether anything changed. An edit takes the cells of a record, sets ShownRecord to that record
 * and passes the cells to New_Data, in that order. The disk tests use a temporary folder of their
 * own.
 */
#include "document/npc_file.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

Cells cellsOf(const NpcDocument& doc, int record)
{
    return doc.cellsOfRecord(record);
}

TEST(NpcDocument, Ja2UbFileIsCutIntoFiftyFullSlots)
{
    NpcDocument doc;
    doc.loadBytes(patternedFile());
    EXPECT_EQ(doc.Kind, FileKind::Ja2Ub);
    EXPECT_EQ(doc.NpcFile.size(), 3200);
    EXPECT_EQ(doc.NpcFile, doc.SavedNpcFile);
    EXPECT_FALSE(doc.hasUnsavedChanges());
    // Slots count from 1, and 50 slots of 64 characters use up the 3200 exactly.
    for (int n = 1; n <= 50; ++n)
        ASSERT_EQ(doc.slot(n).size(), 64) << n;
    // Record 3 byte 1 is (3*7+1) = 0x16, byte 32 is (21+32) = 0x35.
    EXPECT_TRUE(doc.slot(3).startsWith(u"1617"_s));
    EXPECT_TRUE(doc.slot(3).endsWith(u"35"_s));
    EXPECT_EQ(doc.ShownRecord, 0);
}

TEST(NpcDocument, BukaIsDecidedByTheFirstFourBytesAlone)
{
    // Any content after the header: still Buka.
    QByteArray bytes = fileWithRecord(1, {{1, 0x39}, {2, 0x00}, {3, 0x35}, {4, 0x00}, {5, 0xAA}});
    EXPECT_EQ(kindOfBytes(bytes), FileKind::Buka);
    EXPECT_EQ(kindOfHex(bytesToHex(bytes)), FileKind::Buka);
    // Near misses of the header 39 00 35 00: a wrong fourth byte, a wrong first byte, the right
    // values one byte too late, and all zeros.
    const QByteArray near[] = {fileWithRecord(1, {{1, 0x39}, {3, 0x35}, {4, 0x01}}),
                               fileWithRecord(1, {{1, 0x38}, {3, 0x35}}),
                               fileWithRecord(1, {{2, 0x39}, {4, 0x35}}), QByteArray(1600, '\0')};
    for (const QByteArray& other : near)
        EXPECT_EQ(kindOfBytes(other), FileKind::Ja2Ub);

    NpcDocument doc;
    doc.loadBytes(bytes);
    EXPECT_EQ(doc.Kind, FileKind::Buka);
    // Record 1 is read from byte 4 on.
    EXPECT_TRUE(doc.slot(1).startsWith(u"AA"_s));
}

TEST(NpcDocument, BukaLastSlotIsShortAndTheDocumentStays3200)
{
    NpcDocument doc;
    doc.loadBytes(bukaFile());
    ASSERT_EQ(doc.Kind, FileKind::Buka);
    EXPECT_EQ(doc.slot(49).size(), 64);
    // The 4 header bytes push the records back: 4 + 49 * 32 = 1572, which leaves 1600 - 1572 = 28
    // bytes, or 56 characters, for record 50.
    EXPECT_EQ(doc.slot(50).size(), 56);
    EXPECT_EQ(doc.NpcFile.left(8), HeaderText);

    Cells last = cellsOf(doc, 50);
    // Bytes 29 to 32 lie past the end of the file, so their cells are empty rather than "00".
    // Padding them would make the text grow when the cells are written back.
    for (int b = 29; b <= 32; ++b)
        EXPECT_TRUE(last[static_cast<size_t>(b - 1)].isEmpty());
    doc.ShownRecord = 50;
    doc.New_Data(last);
    EXPECT_EQ(doc.NpcFile.size(), 3200);
    EXPECT_EQ(doc.NpcFile, doc.SavedNpcFile);
}

TEST(NpcDocument, NewDataWithoutShownRecordOrChangesKeepsTheText)
{
    NpcDocument doc;
    doc.loadBytes(patternedFile());
    Cells junk;
    // Filled with a value that would show up in the text if New_Data wrote the cells anywhere.
    junk.fill(u"FF"_s);
    doc.New_Data(junk); // ShownRecord 0: nothing taken
    EXPECT_EQ(doc.NpcFile, doc.SavedNpcFile);

    doc.ShownRecord = 7;
    doc.New_Data(cellsOf(doc, 7));
    EXPECT_EQ(doc.NpcFile, doc.SavedNpcFile);
}

TEST(NpcDocument, BukaHeaderIsAlwaysWrittenBack)
{
    NpcDocument doc;
    doc.loadBytes(bukaFile());
    // Damages the header in the text only. Kind stays Buka, and it is New_Data that has to restore
    // the header, even though the cells of record 1 are passed back unchanged.
    doc.NpcFile.replace(0, 8, u"00000000"_s);
    doc.ShownRecord = 1;
    doc.New_Data(cellsOf(doc, 1));
    EXPECT_EQ(doc.NpcFile.left(8), HeaderText);
}

TEST(NpcDocument, EditOfOneByteChangesExactlyItsTwoCharacters)
{
    struct Case { QByteArray file; int record; int byte; };
    // The cases take the edges of both layouts, where an offset error would show: the first byte,
    // the last byte of the file, and for Buka the last full record. Byte 28 is the last one that
    // record 50 has there.
    const Case cases[] = {{patternedFile(), 1, 1},  {patternedFile(), 7, 14}, {patternedFile(), 50, 32},
                          {bukaFile(), 1, 1},       {bukaFile(), 49, 32},     {bukaFile(), 50, 28}};
    for (const Case& c : cases) {
        NpcDocument doc;
        doc.loadBytes(c.file);
        const QString before = doc.NpcFile;
        Cells cells = cellsOf(doc, c.record);
        cells[static_cast<size_t>(c.byte - 1)] = u"C3"_s;
        doc.ShownRecord = c.record;
        doc.New_Data(cells);
        ASSERT_EQ(doc.NpcFile.size(), 3200);
        // byteCharPosition counts from 1 and QString from 0. Record 7 byte 14 of a Ja2Ub file is
        // at index 6 * 64 + 13 * 2 = 410; a Buka file adds 8 for the header, so record 50 byte 28
        // is at 8 + 49 * 64 + 54 = 3198, the last pair.
        const int pos = byteCharPosition(doc.Kind, c.record, c.byte) - 1;
        for (int i = 0; i < 3200; ++i) {
            if (i == pos || i == pos + 1)
                continue;
            ASSERT_EQ(doc.NpcFile[i], before[i]) << "record " << c.record << " byte " << c.byte << " at " << i;
        }
        EXPECT_EQ(doc.NpcFile.mid(pos, 2), u"C3"_s);
        EXPECT_TRUE(doc.hasUnsavedChanges());
        // Joining the cells must give the slot back. Empty cells add nothing, so this also holds
        // for the 56 characters of the short record.
        EXPECT_EQ(doc.slot(c.record), [&] { QString s; for (auto& x : cells) s += x; return s; }());
    }
}

TEST(NpcDocument, NewDocumentIsAllZeroJa2Ub)
{
    NpcDocument doc;
    doc.loadBytes(bukaFile());
    // Starts from a Buka document with a record shown, so that makeNew has both a kind and a
    // record number to reset.
    doc.ShownRecord = 4;
    doc.makeNew();
    EXPECT_EQ(doc.Kind, FileKind::Ja2Ub);
    EXPECT_EQ(doc.NpcFile, QString(3200, u'0'));
    EXPECT_EQ(doc.NpcFile, doc.SavedNpcFile);
    EXPECT_EQ(doc.slot(50).size(), 64);
    EXPECT_EQ(doc.ShownRecord, 0);
    EXPECT_EQ(doc.bytes(), QByteArray(1600, '\0'));
}

TEST(Conversion, Ja2UbToBukaAndBackLosesOnlyTheLastFourBytes)
{
    const QByteArray original = patternedFile();
    const QByteArray buka = convertBytes(original, FileKind::Buka);
    ASSERT_EQ(buka.size(), 1600);
    EXPECT_EQ(kindOfBytes(buka), FileKind::Buka);
    // The header takes 4 bytes while the size stays 1600, so the records move back by 4 and the
    // last 4 bytes of record 50 drop out.
    EXPECT_EQ(buka.mid(4), original.left(1596));

    const QByteArray back = convertBytes(buka, FileKind::Ja2Ub);
    ASSERT_EQ(back.size(), 1600);
    EXPECT_EQ(back.left(1596), original.left(1596));
    // The dropped bytes can't be recovered; the way back fills their place with zeros.
    EXPECT_EQ(back.right(4), QByteArray(4, '\0'));
}

TEST(Conversion, BukaToJa2UbMakesTheShortRecordWhole)
{
    const QByteArray buka = bukaFile();
    const QByteArray ja2 = convertBytes(buka, FileKind::Ja2Ub);
    EXPECT_EQ(ja2.left(1596), buka.mid(4));
    NpcDocument doc;
    doc.loadBytes(ja2);
    EXPECT_EQ(doc.slot(50).size(), 64);
    EXPECT_TRUE(doc.slot(50).endsWith(u"00000000"_s));
}

TEST(Conversion, SameKindIsUnchanged)
{
    EXPECT_EQ(convertBytes(patternedFile(), FileKind::Ja2Ub), patternedFile());
    EXPECT_EQ(convertBytes(bukaFile(), FileKind::Buka), bukaFile());
}

// Each test gets a new folder, which is removed with its contents when the fixture is destroyed.
class NpcFileOnDisk : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(NpcFileOnDisk, ReadAcceptsExactly1600Bytes)
{
    // Sizes on both sides of 1600 and an empty file: a file that can be read but has another
    // length is WrongSize, not ReadError.
    const std::pair<int, ReadStatus> sizes[] = {{0, ReadStatus::WrongSize},
                                                {1599, ReadStatus::WrongSize},
                                                {1600, ReadStatus::Ok},
                                                {1601, ReadStatus::WrongSize}};
    for (const auto& [size, status] : sizes) {
        const QString p = path(u"f%1.npc"_s.arg(size));
        ASSERT_TRUE(writeFile(p, QByteArray(size, '\x11')));
        const NpcReadResult r = readNpcFile(p);
        EXPECT_EQ(r.status, status) << size;
        if (status == ReadStatus::Ok) {
            EXPECT_EQ(r.bytes, QByteArray(1600, '\x11'));
        }
    }
    EXPECT_EQ(readNpcFile(path(u"missing.npc"_s)).status, ReadStatus::ReadError);
    // A folder exists but can't be read as a file, so it counts as a read error and not as a wrong
    // size.
    EXPECT_EQ(readNpcFile(dir.path()).status, ReadStatus::ReadError);
}

TEST_F(NpcFileOnDisk, WriteReplacesALongerFileWithExactly1600Bytes)
{
    const QString p = path(u"long.npc"_s);
    // Longer than the new content, so any old bytes left behind the first 1600 would make the
    // comparison fail.
    ASSERT_TRUE(writeFile(p, QByteArray(5000, 'x')));
    const WriteResult written = writeNpcFile(p, patternedFile());
    EXPECT_TRUE(written.ok()) << qPrintable(written.errorString);
    EXPECT_EQ(readFile(p), patternedFile());
}

TEST_F(NpcFileOnDisk, AFailedWriteReportsAndLeavesTheOldFileWhole)
{
    // Root ignores file modes, so make the write impossible by the shape of the path.
    const QString regular = path(u"plain.npc"_s);
    ASSERT_TRUE(writeFile(regular, patternedFile()));
    const QString underAFile = regular + u"/inside.npc"_s;
    const QString aDirectory = path(u"folder.npc"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.npc"_s));

    // The first target needs a regular file to act as a folder, the second is itself a folder.
    // Both must fail with a message and leave what was there in place.
    for (const QString& target : {underAFile, aDirectory}) {
        const WriteResult written = writeNpcFile(target, bukaFile());
        EXPECT_FALSE(written.ok()) << qPrintable(target);
        EXPECT_FALSE(written.errorString.isEmpty());
    }
    EXPECT_EQ(readFile(regular), patternedFile());
    EXPECT_TRUE(QFileInfo(aDirectory).isDir());
    // A buffer of the wrong size is never written.
    EXPECT_FALSE(writeNpcFile(regular, QByteArray(10, 'x')).ok());
    EXPECT_EQ(readFile(regular), patternedFile());
}

} // namespace
