// Whole records in the records table: copied as rows of the CSV dump and pasted back, duplicated,
// cleared and moved, each as one step, with the hand-overs to the moved records on offer.

#include "records_table/record_units.h"

#include "formats/script_text.h"
#include "records_table/records_table_model.h"
#include "support/corvane_fixture.h"
#include "support/matchers.h"

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// (record, byte, value) triples over an all-zero Ja2Ub file.
QByteArray fileOf(std::initializer_list<std::tuple<int, int, int>> bytes)
{
    QByteArray file(npc::FileSize, '\0');
    for (const auto& [r, b, v] : bytes)
        file[(r - 1) * 32 + (b - 1)] = static_cast<char>(v);
    return file;
}

class RecordUnits : public CorvaneFixture {
protected:
    // The file of character 75: record 2 hands over to record 3 (byte 18 = 01, the character
    // itself), record 4 to record 4 by the file's own number, record 6 to record 3 of another
    // character's file; records 3 and 4 are told apart by byte 12.
    void SetUp() override
    {
        open(writeNpc(u"075.npc"_s, fileOf({{2, 12, 1}, {2, 18, 1}, {2, 19, 2},
                                           {3, 12, 3},
                                           {4, 12, 4}, {4, 18, 75}, {4, 19, 3},
                                           {6, 12, 6}, {6, 18, 76}, {6, 19, 2}})));
        ASSERT_TRUE(corvane.hasDocument());
    }

    int byteOf(int record, int b) const { return byteAt(corvane.Document.cellsOfRecord(record), b); }
    int steps() const { return corvane.Document.history().undoCount(); }

    // The main window shows `record` with the document's bytes.
    void expectShown(int record) const
    {
        EXPECT_EQ(corvane.Slider, record);
        EXPECT_EQ(corvane.cellTexts(), corvane.Document.cellsOfRecord(record));
    }
};

TEST_F(RecordUnits, CopiedRowsAreTheDumpsRowsAndPasteBackAsOneStep)
{
    const QStringList dump = recordsCsvLines(corvane.Document.content());
    const QString copied = recordRowsCsv(corvane.Document.content(), {4, 3});
    EXPECT_EQ(copied, dump[0] + u'\n' + dump[3] + u'\n' + dump[4] + u'\n');

    // Pasted over records 10 and 11: their bytes are those of 3 and 4. The rows came from
    // elsewhere, so the hand-overs to 3 and 4 are offered; No keeps them.
    const QString before = corvane.Document.hex();
    platform.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_EQ(pasteRecordRows(corvane, platform, 10, copied), QString());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(corvane.Document.slot(10), corvane.Document.slot(3));
    EXPECT_EQ(corvane.Document.slot(11), corvane.Document.slot(4));
    EXPECT_EQ(byteOf(2, 19), 2);
    EXPECT_EQ(steps(), 1);
    expectShown(10);
    // The table's rows follow.
    RecordsTableModel model;
    model.refresh(corvane.Document);
    EXPECT_EQ(model.cellText(9, RecordsTableModel::RuleColumn), model.cellText(2, RecordsTableModel::RuleColumn));

    // And the dump of the document has the copied rows in their new places.
    const QStringList after = recordsCsvLines(corvane.Document.content());
    EXPECT_EQ(after[10].section(u',', 1), dump[3].section(u',', 1));
    EXPECT_EQ(after[11].section(u',', 1), dump[4].section(u',', 1));

    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Document.hex(), before);

    // Rows without the header, pasted where they came from: nothing moves, nothing is asked.
    platform.messages.clear();
    EXPECT_EQ(pasteRecordRows(corvane, platform, 3, dump[3] + u"\r\n"_s), QString());
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(corvane.Document.hex(), before);
}

TEST_F(RecordUnits, APasteThatMovesARecordOffersToFollowItsHandOvers)
{
    const QString copied = recordRowsCsv(corvane.Document.content(), {3});
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(pasteRecordRows(corvane, platform, 7, copied), QString());
    // Record 2 now hands over to record 7 (counted from 0: 6); record 6 is another character's.
    EXPECT_EQ(byteOf(2, 19), 6);
    EXPECT_EQ(byteOf(6, 19), 2);
    EXPECT_EQ(byteOf(7, 12), 3);
    EXPECT_EQ(steps(), 1);
    corvane.nUndo_Click();
    EXPECT_EQ(byteOf(2, 19), 2);
    EXPECT_EQ(byteOf(7, 12), 0);
}

TEST_F(RecordUnits, RefusedPastesChangeNothing)
{
    const QString before = corvane.Document.hex();
    const QStringList dump = recordsCsvLines(corvane.Document.content());
    QString outOfRange = dump[3];
    outOfRange.replace(u",3,"_s, u",300,"_s); // byte 12, the approach
    const struct {
        int first;
        QString text;
        QString reason;
    } cases[] = {
        {1, u""_s, u"В буфере обмена нет записей (строк выгрузки CSV)"_s},
        {1, csvHeaderLine(), u"В буфере обмена нет записей (строк выгрузки CSV)"_s},
        {1, u"\"open quote"_s, u"В буфере обмена нет записей: строка 1"_s},
        {50, recordRowsCsv(corvane.Document.content(), {3, 4}), u"2 записи, начиная с записи 50, выходят за запись 50"_s},
        {5, outOfRange, u"Record #5: Byte 12"_s},
        {5, u"5,1,2"_s, u"Record #5: Bytes 05-06"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString why = pasteRecordRows(corvane, platform, c.first, c.text);
        EXPECT_TRUE(why.contains(c.reason, Qt::CaseInsensitive)) << why.toStdString();
        EXPECT_EQ(corvane.Document.hex(), before);
    }
    EXPECT_FALSE(corvane.Document.canUndo());
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(RecordUnits, AMoveSwapsWithTheNeighbourAndTheHandOversFollowOnlyOnYes)
{
    const QString slot3 = corvane.Document.slot(3);
    const QString slot4 = corvane.Document.slot(4);

    // No: the records swap, every hand-over keeps its bytes.
    platform.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_EQ(moveRecord(corvane, platform, 3, +1), QString());
    EXPECT_EQ(corvane.Document.slot(3), slot4);
    EXPECT_EQ(corvane.Document.slot(4), slot3);
    EXPECT_EQ(byteOf(2, 19), 2);
    EXPECT_EQ(byteOf(3, 19), 3);
    EXPECT_EQ(steps(), 1);
    expectShown(4);
    EXPECT_THAT(platform.messages.value(0).text.toStdString(), testing::HasSubstr("2 передачи управления (байты 18-19) в этом файле указывают на записи"));
    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Document.slot(3), slot3);

    // Yes: record 2 follows record 3 to 4, and the old record 4 (by the file's own number)
    // follows itself to 3; another character's hand-over stays.
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(moveRecord(corvane, platform, 4, -1), QString());
    EXPECT_EQ(byteOf(3, 12), 4);
    EXPECT_EQ(byteOf(2, 19), 3);
    EXPECT_EQ(byteOf(3, 19), 2);
    EXPECT_EQ(byteOf(6, 19), 2);
    EXPECT_EQ(steps(), 1);
    expectShown(3);
    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Document.slot(3), slot3);
    EXPECT_EQ(corvane.Document.slot(4), slot4);
    EXPECT_EQ(byteOf(2, 19), 2);

    // Nothing points at records 8 and 9: no question.
    platform.messages.clear();
    EXPECT_EQ(moveRecord(corvane, platform, 8, +1), QString());
    EXPECT_TRUE(platform.messages.isEmpty());
    // Off the ends: refused.
    EXPECT_FALSE(moveRecord(corvane, platform, 1, -1).isEmpty());
    EXPECT_FALSE(moveRecord(corvane, platform, 50, +1).isEmpty());
}

// A change from the table is handed to the document, which makes it one step: the cells of
// the record shown before are not written back over it, one undo puts back every record it
// touched, and the document's revision moves on once for the change and once for each undo
// and redo.
TEST_F(RecordUnits, AChangeFromTheTableIsOneStepThatTheDocumentMakes)
{
    corvane.setSlider(3); // the cells hold record 3 as it is before the move
    const QString before = corvane.Document.hex();
    const quint64 revision = corvane.Document.revision();

    platform.messageAnswers.push_back(MessageAnswer::Yes);
    ASSERT_EQ(moveRecord(corvane, platform, 3, +1), QString());
    const QString after = corvane.Document.hex();
    // Records 2, 3 and 4 changed in the one step.
    EXPECT_EQ(byteOf(3, 12), 4);
    EXPECT_EQ(byteOf(4, 12), 3);
    EXPECT_EQ(byteOf(2, 19), 3);
    EXPECT_EQ(byteOf(3, 19), 2);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(corvane.Document.revision(), revision + 1);
    expectShown(4);
    // Going back to record 3 commits nothing more.
    corvane.setSlider(3);
    EXPECT_EQ(corvane.Document.hex(), after);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(corvane.Document.revision(), revision + 1);

    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Document.hex(), before);
    EXPECT_FALSE(corvane.Document.canUndo());
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
    EXPECT_EQ(corvane.Document.revision(), revision + 2);
    expectShown(4);
    corvane.nRedo_Click();
    EXPECT_EQ(corvane.Document.hex(), after);
    EXPECT_EQ(corvane.Document.revision(), revision + 3);
    expectShown(4);
}

TEST_F(RecordUnits, DuplicateAndClear)
{
    // Records 4 and 6 are in use: the copy of 3 goes to 5, the next empty one.
    EXPECT_EQ(duplicateRecord(corvane, 3), QString());
    EXPECT_EQ(corvane.Document.slot(5), corvane.Document.slot(3));
    expectShown(5);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(clearRecords(corvane, {3}), QString());
    EXPECT_EQ(corvane.Document.slot(3), QString(64, u'0'));
    EXPECT_EQ(steps(), 2);
    corvane.nUndo_Click();
    EXPECT_EQ(byteOf(3, 12), 3);

    // No empty record after the last: refused.
    QByteArray full(npc::FileSize, '\x01');
    platform.messageAnswers.push_back(MessageAnswer::No); // the changes are not saved
    open(writeNpc(u"full.npc"_s, full));
    ASSERT_EQ(corvane.Document.fileName(), u"full.npc"_s);
    EXPECT_THAT(duplicateRecord(corvane, 1).toStdString(), testing::HasSubstr("После записи 1 нет пустой записи"));
    EXPECT_FALSE(corvane.Document.canUndo());
}

TEST_F(RecordUnits, CutTakesTheRowsAndClearsThemInOneStep)
{
    const QString rows = recordRowsCsv(corvane.Document.content(), {3, 4});
    const QString slot3 = corvane.Document.slot(3);
    QString cut;
    EXPECT_EQ(cutRecords(corvane, {3, 4}, cut), QString());
    EXPECT_EQ(cut, rows);
    EXPECT_EQ(corvane.Document.slot(3), QString(64, u'0'));
    EXPECT_EQ(corvane.Document.slot(4), QString(64, u'0'));
    EXPECT_EQ(steps(), 1);
    // Pasted back where they stood: the records as they were, nothing to ask.
    EXPECT_EQ(pasteRecordRows(corvane, platform, 3, cut), QString());
    EXPECT_EQ(corvane.Document.slot(3), slot3);
    corvane.nUndo_Click();
    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Document.slot(3), slot3);
    EXPECT_FALSE(corvane.Document.canUndo());

    // A refused cut leaves the rows it was given alone.
    QString kept = u"kept"_s;
    EXPECT_FALSE(cutRecords(corvane, {3, 51}, kept).isEmpty());
    EXPECT_EQ(corvane.Document.slot(3), slot3);
    EXPECT_EQ(kept, u"kept"_s);
}

TEST_F(RecordUnits, TheShortRecordOfABukaFileStaysAsItIs)
{
    open(writeNpc(u"buka.npc"_s, bukaFile()));
    const QString before = corvane.Document.hex();
    EXPECT_FALSE(moveRecord(corvane, platform, 49, +1).isEmpty());
    EXPECT_FALSE(clearRecords(corvane, {49, 50}).isEmpty());
    // A whole row does not fit the short record; the short record's own row does.
    const QString row49 = recordRowsCsv(corvane.Document.content(), {49});
    EXPECT_THAT(pasteRecordRows(corvane, platform, 50, row49).toStdString(), testing::HasSubstr("28 байтов"));
    EXPECT_EQ(corvane.Document.hex(), before);
    const QString row50 = recordRowsCsv(corvane.Document.content(), {50});
    EXPECT_EQ(pasteRecordRows(corvane, platform, 50, row50), QString());
    EXPECT_EQ(corvane.Document.hex(), before);
    // Record 49 copied to 48: the header stays.
    platform.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_EQ(pasteRecordRows(corvane, platform, 48, row49), QString());
    EXPECT_EQ(corvane.Document.slot(48), corvane.Document.slot(49));
    EXPECT_TRUE(corvane.Document.hex().startsWith(HeaderText));
}

TEST(RecordHandOvers, OwnCharacterAndOwnHandOvers)
{
    EXPECT_EQ(ownCharacterOf(u"075.npc"_s), 75);
    EXPECT_EQ(ownCharacterOf(u"/x/y/7.NPC"_s), 7);
    EXPECT_EQ(ownCharacterOf(u"new.npc"_s), -1);
    EXPECT_EQ(ownCharacterOf(u"300.npc"_s), -1);
    EXPECT_EQ(ownCharacterOf(u"075.edt"_s), -1);
    Cells cells;
    cells.fill(u"00"_s);
    const auto at = [&](const char* b18, const char* b19) {
        cellAt(cells, 18) = QString::fromLatin1(b18);
        cellAt(cells, 19) = QString::fromLatin1(b19);
        return ownHandOverOf(cells, 75);
    };
    EXPECT_EQ(at("01", "00"), 1);
    EXPECT_EQ(at("4B", "31"), 50);
    EXPECT_EQ(at("4B", "32"), 0); // no record 51
    EXPECT_EQ(at("4C", "02"), 0); // another character
    EXPECT_EQ(at("00", "02"), 0);
    EXPECT_EQ(at("FF", "FF"), 0);
}

} // namespace
