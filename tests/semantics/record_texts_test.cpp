// The core texts that the tool prints beside the window: the file report, a record's
// bytes as the cells show them, and the record check.

#include "document/file_info.h"
#include "document/hex.h"
#include "semantics/field_table.h"
#include "semantics/record_check.h"
#include "semantics/record_text.h"

#include "support/npc_bytes.h"

#include "support/qstring_print.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Compares the file report, the text and number of single fields, and the findings of the record
// check with hand-written expectations. File report cases patch whole-file byte arrays with
// withBytes, at offsets counted from 0, and turn them into documents with documentOf. Record cases
// work on Cells, whose bytes are numbered from 1. For the record check, cellsWith alters a clean
// record, unusableFields returns field indexes and headingsOf turns these into the headings that
// are compared.
QByteArray withBytes(QByteArray bytes, std::initializer_list<std::pair<int, int>> offsetsAndValues)
{
    // The array was passed by value, so zero and bukaZero stay unchanged for the next case. Each
    // offset must already lie inside the array, because indexing does not extend it.
    for (const auto& [offset, value] : offsetsAndValues)
        bytes[offset] = static_cast<char>(value);
    return bytes;
}

TEST(FileInfoText, CountsRecordsWithDataAndNotesABukaShortRecord)
{
    // Without a header, record n starts at offset (n - 1) * 32, so record 50 starts at 49 * 32 =
    // 1568 and ends with the file's last byte, 1599.
    const QByteArray zero(npc::FileSize, '\0');
    // The zeros are four fewer to leave room for the header. Records then start at offset 4, and
    // 49 full ones end before 4 + 49 * 32 = 1572. The 28 bytes left, 1572 to 1599, are the short
    // record.
    const QByteArray bukaZero = BukaHeader + QByteArray(npc::FileSize - 4, '\0');
    NpcDocument fresh;
    fresh.makeNew();

    const struct {
        const char* name;
        NpcDocument doc;
        // Compared exactly, including the space after the count, which stays even when no note
        // about the last record follows.
        QString text;
    } cases[] = {
        {"new document", fresh, u"Type: JA2-eng. & UB-any ver. Records exist: 0 "_s},
        // A single non-zero byte is enough; record 50 counts in a Ja2Ub file.
        {"ja2ub first and last byte", documentOf(withBytes(zero, {{0, 1}, {1599, 1}})),
         u"Type: JA2-eng. & UB-any ver. Records exist: 2 "_s},
        {"ja2ub record 50 alone", documentOf(withBytes(zero, {{1568, 1}})),
         u"Type: JA2-eng. & UB-any ver. Records exist: 1 "_s},
        {"buka empty", documentOf(bukaZero), u"Type: Агония Власти. Records exist: 0 "_s},
        // Record 1 of a Buka file starts after the header; record 49 ends at byte 1571.
        {"buka records 1 and 49", documentOf(withBytes(bukaZero, {{4, 1}, {1571, 1}})),
         u"Type: Агония Власти. Records exist: 2 "_s},
        // The short record is never counted, only noted.
        {"buka short record", documentOf(withBytes(bukaZero, {{1599, 1}})),
         u"Type: Агония Власти. Records exist: 0 Bad last record"_s},
        {"buka patterned", documentOf(bukaFile()), u"Type: Агония Власти. Records exist: 49 Bad last record"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileInfoText(c.doc), c.text) << c.name;
}

TEST(RecordText, FieldsAsTheCellsShowThemAndTheirNumbers)
{
    const NpcDocument doc =
        documentOf(fileWithRecord(2, {{3, 0x5E}, {4, 0x01}, {9, 0xFF}, {25, 0x00}, {26, 0x02}, {31, 0x01}}));
    const Cells cells = doc.cellsOfRecord(2);
    const struct {
        // An index into Fields, counted from 0, unlike the byte numbers from 1 passed to
        // fileWithRecord: field 1 covers bytes 3-4 and field 4 is byte 9.
        int field;
        QString bytes;
        std::optional<int> number;
    } cases[] = {
        {1, u"5E 01"_s, 350},  // little-endian: first byte + 256 * second
        {18, u"00 02"_s, 512}, // bytes 25-26
        {4, u"FF"_s, 255},     // byte 9
        {0, u"00 00"_s, 0},
        {20, u"00 00 01 00"_s, std::nullopt}, // bytes 29-32 are never a number
    };
    for (const auto& c : cases) {
        const Field& field = Fields[static_cast<size_t>(c.field)];
        EXPECT_EQ(fieldBytesText(field, cells), c.bytes) << c.field;
        // No number is a different result from zero: field 0 holds 00 00 and gives 0, while the
        // four reserved bytes give nullopt.
        EXPECT_EQ(fieldNumber(field, cells), c.number) << c.field;
    }
    // Two digits for each of 32 cells and 31 separators between them: 64 + 31 = 95, with no
    // separator at the end.
    EXPECT_EQ(joinedCells(cells, 1, 32).size(), 32 * 3 - 1);
}

// The order of the three steps matters: changes overwrite the clean values, and the cells past
// byteCount are emptied last, so a change to one of those bytes would be lost.
Cells cellsWith(const std::vector<std::pair<int, int>>& changes, int byteCount = 32)
{
    Cells cells;
    for (const auto& [b, v] : cleanRecord())
        cells[static_cast<size_t>(b - 1)] = Position::byteHex(v);
    for (const auto& [b, v] : changes)
        cells[static_cast<size_t>(b - 1)] = Position::byteHex(v);
    // An empty cell means that the byte is absent, which differs from "00". With byteCount 28,
    // bytes 29-32 are emptied as in the short Buka record; with 32 the loop does nothing.
    for (int b = byteCount + 1; b <= 32; ++b)
        cells[static_cast<size_t>(b - 1)].clear();
    return cells;
}

// Keeps the order of the indexes, so the comparisons also check the order in which fields are
// reported.
QStringList headingsOf(const QList<int>& fields)
{
    QStringList headings;
    for (const int i : fields)
        headings.append(Fields[static_cast<size_t>(i)].headingText());
    return headings;
}

// Most limits are tested from both sides, such as leadership 100 and 101. FF needs its own rows:
// leadership 254 is flagged but FF is not. Limits also differ between fields of the same kind:
// fact 499 (F3 01 = 243 + 256) is flagged in bytes 05-06 and 07-08 but accepted in 21-22.
TEST(RecordCheck, FlagsValuesTheGameCannotUseAtTheirLimits)
{
    const struct {
        const char* name;
        // Byte number and value, applied to a clean record. The "clean" row shows that this record
        // has no findings itself, so any heading in another row comes from its changes.
        std::vector<std::pair<int, int>> changes;
        QStringList found;
    } cases[] = {
        {"clean", {}, {}},
        {"fire mode 02 00", {{1, 0x02}}, {}},
        {"fire mode 04 00", {{1, 0x04}}, {}},
        {"fire mode 01 00", {{1, 0x01}}, {u"Bytes 01-02"_s}},
        {"fire mode 00 02", {{2, 0x02}}, {u"Bytes 01-02"_s}},
        {"item codes are not judged", {{3, 0xFF}, {4, 0xFF}, {23, 0xFF}, {24, 0xFF}}, {}},
        // a condition fact above 368 is dropped at load (ExtractNPCQuoteInfoArrayFromFile); a set one is kept
        {"fact 368", {{5, 0x70}, {6, 0x01}, {7, 0x70}, {8, 0x01}}, {}},
        {"fact 369", {{5, 0x71}, {6, 0x01}}, {u"Bytes 05-06"_s}},
        {"fact 499", {{5, 0xF3}, {6, 0x01}, {7, 0xF3}, {8, 0x01}, {21, 0xF3}, {22, 0x01}}, {u"Bytes 05-06"_s, u"Bytes 07-08"_s}},
        {"fact 500", {{5, 0xF4}, {6, 0x01}}, {u"Bytes 05-06"_s}},
        {"fact FF 01", {{7, 0xFF}, {8, 0x01}}, {u"Bytes 07-08"_s}},
        {"fact 65534", {{21, 0xFE}, {22, 0xFF}}, {u"Bytes 21-22"_s}},
        {"quest received 29", {{9, 29}}, {}},
        {"quest received 30", {{9, 30}}, {u"Byte 09"_s}},
        {"quest received 99", {{9, 99}}, {u"Byte 09"_s}},
        // 100 and 200 read quest 100 (NPCConsiderQuote)
        {"quest not started 100", {{9, 100}}, {u"Byte 09"_s}},
        {"quest not started 101", {{9, 101}}, {}},
        {"quest not started 129", {{9, 129}}, {}},
        {"quest received 130", {{9, 130}}, {u"Byte 09"_s}},
        {"quest received 199", {{9, 199}}, {u"Byte 09"_s}},
        {"quest done 200", {{9, 200}}, {u"Byte 09"_s}},
        {"quest done 201", {{9, 201}}, {}},
        {"quest done 229", {{9, 229}}, {}},
        {"quest received 230", {{9, 230}}, {u"Byte 09"_s}},
        {"quest received 254", {{9, 254}}, {u"Byte 09"_s}},
        {"first day FF", {{10, 0xFF}}, {u"Byte 10"_s}},
        {"first day FE", {{10, 0xFE}}, {}},
        {"last day 00", {{11, 0x00}}, {u"Byte 11"_s}},
        {"last day 01", {{11, 0x01}}, {}},
        {"approach code without a row", {{12, 0x05}, {27, 0x02}}, {}},
        {"leadership 100", {{13, 100}}, {}},
        {"leadership 101", {{13, 101}}, {u"Byte 13"_s}},
        {"leadership 254", {{13, 254}}, {u"Byte 13"_s}},
        {"leadership FF", {{13, 0xFF}}, {}},
        {"says nothing once", {{14, 0xFF}, {15, 0x01}}, {}},
        // with byte 14 FF ConverseFull reads no byte 15 (FF is the engine's own default there)
        {"says nothing twice", {{14, 0xFF}, {15, 0x02}}, {}},
        {"says nothing zero times", {{14, 0xFF}, {15, 0x00}}, {}},
        {"says nothing FF times", {{14, 0xFF}, {15, 0xFF}}, {}},
        {"says zero phrases", {{15, 0x00}}, {u"Byte 15"_s}},
        {"says five phrases", {{15, 0x05}}, {}},
        {"quests 29", {{16, 29}, {17, 29}}, {}},
        {"quest given 30", {{16, 30}}, {u"Byte 16"_s}},
        {"quest taken 254", {{17, 254}}, {u"Byte 17"_s}},
        {"npc 169", {{18, 169}}, {}},
        {"npc 170", {{18, 170}}, {u"Byte 18"_s}},
        {"npc 254", {{18, 254}}, {u"Byte 18"_s}},
        {"next record 49", {{19, 49}}, {}},
        {"next record 50", {{19, 50}}, {u"Byte 19"_s}},
        {"next record 254", {{19, 254}}, {u"Byte 19"_s}},
        {"byte 20", {{20, 0x01}}, {u"Byte 20"_s}},
        {"reserved", {{31, 0x01}}, {u"Bytes 29-32"_s}},
        {"several, in record order", {{32, 0x01}, {11, 0x00}, {1, 0x01}},
         {u"Bytes 01-02"_s, u"Byte 11"_s, u"Bytes 29-32"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headingsOf(unusableFields(cellsWith(c.changes), FileKind::Ja2Ub)), c.found) << c.name;
}

TEST(RecordCheck, EmptyRecordsAndTheBukaLayout)
{
    Cells zero;
    zero.fill(u"00"_s);
    // An empty record never fires (its byte 11 is 00) but is not a finding.
    EXPECT_TRUE(unusableFields(zero, FileKind::Ja2Ub).isEmpty());

    // In a Buka file bytes 29-32 hold the next record's first bytes.
    EXPECT_TRUE(unusableFields(cellsWith({{29, 0x02}, {31, 0x5E}}), FileKind::Buka).isEmpty());

    // The short record: empty when its 28 bytes are, judged on them otherwise.
    Cells shortZero = zero;
    // Cleared, not left at "00", because the short record has no such bytes.
    for (int b = 29; b <= 32; ++b)
        shortZero[static_cast<size_t>(b - 1)].clear();
    EXPECT_TRUE(unusableFields(shortZero, FileKind::Buka).isEmpty());
    // Byte 11 at 00 is a finding here, though not in the all-zero record, because other bytes hold
    // data. The absent bytes 29-32 add no finding. The parentheses around the expected list keep
    // the macro from splitting it at its comma.
    EXPECT_EQ(headingsOf(unusableFields(cellsWith({{11, 0x00}, {20, 0x07}}, 28), FileKind::Buka)),
              (QStringList{u"Byte 11"_s, u"Byte 20"_s}));
}

} // namespace
