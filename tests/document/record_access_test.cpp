// Reading bytes and words from the cells, bytes counted from 1.

#include "document/npc_file.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Cells zeroCells()
{
    Cells cells;
    cells.fill(u"00"_s);
    return cells;
}

TEST(RecordAccess, BytesAndWordsCountFromOneAndWordsAreLowByteFirst)
{
    Cells cells = zeroCells();
    cellAt(cells, 1) = u"2C"_s;
    cellAt(cells, 2) = u"01"_s;
    cellAt(cells, 32) = u"FF"_s;
    EXPECT_EQ(cells[0], u"2C"_s);
    EXPECT_EQ(byteAt(cells, 1), 0x2C);
    EXPECT_EQ(byteAt(cells, 2), 1);
    EXPECT_EQ(wordAt(cells, 1), 300);
    EXPECT_EQ(wordAt(cells, 2), 1);
    EXPECT_EQ(byteAt(cells, 32), 255);
    EXPECT_EQ(wordAt(cells, 31), 0xFF00);
}

TEST(RecordAccess, AllZeroLooksAtTheGivenCellsOnly)
{
    Cells cells = zeroCells();
    EXPECT_TRUE(isAllZero(cells));
    for (int b = 1; b <= npc::RecordBytes; ++b) {
        Cells one = cells;
        cellAt(one, b) = u"10"_s;
        EXPECT_FALSE(isAllZero(one)) << b;
    }
    // The short record: four empty cells at the end.
    for (int b = npc::ShortRecordBytes + 1; b <= npc::RecordBytes; ++b)
        cellAt(cells, b).clear();
    // The short record of a Buka file is empty on its 28 bytes; part of bytes 29-32 is not.
    EXPECT_TRUE(isAllZero(cells));
    cellAt(cells, 30) = u"00"_s;
    EXPECT_FALSE(isAllZero(cells));
    cellAt(cells, 30).clear();
    EXPECT_FALSE(isAllZero(Cells{})); // no record shown
    EXPECT_TRUE(isAllZero(cells, npc::ShortRecordBytes));
    cellAt(cells, npc::ShortRecordBytes) = u"01"_s;
    EXPECT_FALSE(isAllZero(cells, npc::ShortRecordBytes));
}

TEST(RecordAccess, OnlyTheLastRecordOfABukaFileIsShort)
{
    EXPECT_TRUE(isShortRecord(FileKind::Buka, npc::RecordCount));
    EXPECT_EQ(recordByteCount(FileKind::Buka, npc::RecordCount), npc::ShortRecordBytes);
    for (const int record : {1, 25, 49}) {
        EXPECT_FALSE(isShortRecord(FileKind::Buka, record)) << record;
        EXPECT_EQ(recordByteCount(FileKind::Buka, record), npc::RecordBytes) << record;
    }
    EXPECT_FALSE(isShortRecord(FileKind::Ja2Ub, npc::RecordCount));
    EXPECT_EQ(recordByteCount(FileKind::Ja2Ub, npc::RecordCount), npc::RecordBytes);
}

} // namespace
