// The records table over the document: its shape, its texts, the empty and the short records,
// and how it follows the document through edits, Open and New.

#include "records_table/records_table_model.h"
#include "support/qstring_print.h"

#include "semantics/readings.h"
#include "semantics/record_rule.h"
#include "support/byte_editor_fixture.h"

#include <QAbstractItemModelTester>

#include <gmock/gmock.h>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Looks the name up in FieldNames by comparing whole strings, so tests name a field instead of
// relying on its index. An unknown name records a failure and returns 0, so the test goes on with
// field 0 and may report further mismatches that only follow from the wrong name.
int fieldOf(const char16_t* name)
{
    for (int f = 0; f < FieldCount; ++f)
        if (QStringView(FieldNames[static_cast<size_t>(f)]) == QStringView(name))
            return f;
    // ADD_FAILURE is used because gtest's fatal ASSERT macros need a function that returns void.
    ADD_FAILURE() << "no field " << QString::fromUtf16(name).toStdString();
    return 0;
}

// The table's column of the named field (the rule's column comes first).
int column(const char16_t* name)
{
    return RecordsTableModel::columnOfField(fieldOf(name));
}

// The rows that dataChanged reported, and the resets.
struct ChangeLog {
    // A set sorts the rows and drops repeats, so a test can compare the result without depending
    // on the order of the signals or on how rows were grouped into ranges.
    std::set<int> rows;
    int resets = 0;

    explicit ChangeLog(RecordsTableModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& from, const QModelIndex& to) {
            EXPECT_EQ(from.column(), 0);
            EXPECT_EQ(to.column(), RecordsTableModel::ColumnCount - 1);
            for (int r = from.row(); r <= to.row(); ++r)
                rows.insert(r);
        });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
};

TEST(RecordsTableModel, HasARowPerRecordAndAColumnPerFieldOnlyWithADocument)
{
    RecordsTableModel model;
    const QAbstractItemModelTester checks(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 23);

    model.refresh(documentOf(patternedFile()));
    ASSERT_EQ(model.rowCount(), 50);
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_EQ(model.headerData(49, Qt::Vertical).toInt(), 50);
    EXPECT_EQ(model.headerData(49, Qt::Vertical, Qt::ToolTipRole).toString(), u"Record #50"_s);
    EXPECT_FALSE(model.index(50, 0).isValid());
    EXPECT_FALSE(model.index(0, 23).isValid());
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));

    const QStringList headings = {
        u"Правило"_s,
        u"01-02 FireMode"_s,     u"03-04 RequiredItem"_s, u"05-06 TrueTrigger"_s,  u"07-08 FalseTrigger"_s,
        u"Byte 09 QuestReceived"_s, u"Byte 10 FirstDay"_s, u"Byte 11 LastDay"_s,   u"Byte 12 ApproachCode"_s,
        u"Byte 13 Leadership"_s, u"Byte 14 MessageNumber"_s, u"Byte 15 MessageCount"_s, u"Byte 16 QuestGiven"_s,
        u"Byte 17 QuestTaken"_s, u"Byte 18 NextNpc"_s,    u"Byte 19 NextRecord"_s, u"Byte 20 ZeroByte"_s,
        u"21-22 SetTrigger"_s,   u"23-24 HandedItem"_s,   u"25-26 MoveTarget"_s,   u"27-28 ActionCode"_s,
        u"29-32 Reserved"_s,      u"Фраза"_s,
    };
    QStringList shown;
    for (int c = 0; c < model.columnCount(); ++c)
        shown << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(shown, headings);
    // A heading's tooltip is its field's help.
    EXPECT_THAT(model.headerData(column(u"NextNpc"), Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(),
                testing::StartsWith("Byte 18 as BYTE\n\nНомер НПЦ."));

    model.refresh(NpcDocument{});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(RecordsTableModel, CellsShowTheBytesAndTheShortValueAndTipTheReading)
{
    // Record 3: item 350, no triggers, never fires, no day limit, any leadership, NPC 169
    // (no name), record 49, an action code, a move, a non-zero reserved byte.
    const QByteArray bytes = fileWithRecord(3, {{1, 0x02}, {3, 0x5E}, {4, 0x01}, {5, 0xFF}, {6, 0xFF},
                                                {7, 0x9D}, {10, 0xFF}, {11, 0xFF}, {12, 0x13}, {14, 0xFF},
                                                {15, 0x01}, {18, 0xA9}, {19, 0x31}, {21, 0xFF}, {22, 0x01},
                                                {25, 0xFF}, {26, 0xFF}, {27, 0xF8}, {28, 0xFF}, {31, 0x42}});
    RecordsTableModel model;
    const QAbstractItemModelTester checks(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.refresh(documentOf(bytes));
    const int row = RecordsTableModel::rowOfRecord(3);
    const struct {
        const char16_t* field;
        QString text;
    } cases[] = {
        {u"FireMode", u"02 00 = 2"_s},
        {u"RequiredItem", u"5E 01 = 350 Имячко"_s},
        {u"TrueTrigger", u"FF FF = нет"_s},
        {u"FalseTrigger", u"9D 00 = 157 Элгин жив"_s},
        {u"QuestReceived", u"00 = 0 Доставить письмо Мигелю"_s},
        {u"FirstDay", u"FF = никогда"_s},
        {u"LastDay", u"FF = любой"_s},
        {u"ApproachCode", u"13 = 19 Игрок пытается говорить с НПЦ (дружеским) во время боя"_s},
        {u"Leadership", u"00 = любой"_s},
        {u"MessageNumber", u"FF = нет"_s},
        {u"NextNpc", u"A9 = 169"_s},
        {u"NextRecord", u"31 = 49 (Record #50)"_s},
        {u"SetTrigger", u"FF 01 = 511"_s},
        {u"HandedItem", u"00 00 = нет"_s},
        {u"MoveTarget", u"FF FF = нет"_s},
        {u"ActionCode", u"F8 FF = -8 перед перемещением: НПЦ переходит на бег"_s},
        {u"Reserved", u"00 00 42 00"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.data(model.index(row, column(c.field))).toString(), c.text)
            << QString::fromUtf16(c.field).toStdString();

    // The tooltip is the main window's reading of the same bytes, for every field.
    const Cells cells = documentOf(bytes).cellsOfRecord(3);
    for (int f = 0; f < FieldCount; ++f)
        EXPECT_EQ(model.data(model.index(row, RecordsTableModel::columnOfField(f)), Qt::ToolTipRole).toString(),
                  fieldReading(f, cells))
            << f;
    EXPECT_EQ(model.data(model.index(row, column(u"NextNpc")), Qt::ToolTipRole).toString(),
              u"Управление передается  (№_#169)"_s);
}

TEST(RecordsTableModel, EmptyRecordsAreMarkedAndShowTheirBytesAlone)
{
    const QByteArray bytes = fileWithRecord(2, {{32, 0x01}});
    RecordsTableModel model;
    const QAbstractItemModelTester checks(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.refresh(documentOf(bytes));
    for (int row = 0; row < 50; ++row)
        EXPECT_EQ(model.data(model.index(row, 5), RecordsTableModel::EmptyRecordRole).toBool(), row != 1) << row;

    // An empty record: the bytes, no values, and "Bad record" as the main window says.
    EXPECT_EQ(model.data(model.index(0, column(u"FirstDay"))).toString(), u"00"_s);
    EXPECT_EQ(model.data(model.index(0, column(u"RequiredItem"))).toString(), u"00 00"_s);
    EXPECT_EQ(model.data(model.index(0, column(u"Reserved"))).toString(), u"00 00 00 00"_s);
    EXPECT_EQ(model.data(model.index(0, column(u"FirstDay")), Qt::ToolTipRole).toString(), BadRecordText);
    // One byte of 32 makes a record that is read: its zeros have values.
    EXPECT_EQ(model.data(model.index(1, column(u"FirstDay"))).toString(), u"00 = любой"_s);
    EXPECT_EQ(model.data(model.index(1, column(u"Reserved"))).toString(), u"00 00 00 01"_s);
}

TEST(RecordsTableModel, TheShortBukaRecordShowsItsTwentyEightBytesAndRecordNoExist)
{
    // The patterned Buka file: record 50 is bytes 1572..1599 of the file.
    RecordsTableModel model;
    const QAbstractItemModelTester checks(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The Buka layout puts 4 bytes before the records, so record 50 starts at 4 + 49 × 32 = 1572
    // and only 28 of its 32 bytes fit into the 1600 of the file.
    const NpcDocument buka = documentOf(bukaFile());
    model.refresh(buka);
    const int row = RecordsTableModel::rowOfRecord(50);
    const Cells cells = buka.cellsOfRecord(50);
    // The expected text is built from the cells, so the test does not depend on which bytes the
    // pattern puts there.
    EXPECT_EQ(model.data(model.index(row, column(u"FireMode"))).toString(),
              QString(cellAt(cells, 1) + u' ' + cellAt(cells, 2) + u" = "_s + QString::number(wordAt(cells, 1))));
    // Only the start is compared, because the value and a possible name after it depend on the
    // pattern's code.
    EXPECT_THAT(model.data(model.index(row, column(u"ActionCode"))).toString().toStdString(),
                testing::StartsWith(QString(cellAt(cells, 27) + u' ' + cellAt(cells, 28) + u" = "_s).toStdString()));
    EXPECT_EQ(model.data(model.index(row, column(u"Reserved"))).toString(), u"Record no exist"_s);
    // Its fields of bytes 01-28 are read as any record's; bytes 29-32 do not exist.
    for (int f = 0; f < FieldCount - 1; ++f)
        EXPECT_EQ(model.data(model.index(row, RecordsTableModel::columnOfField(f)), Qt::ToolTipRole).toString(),
                  fieldReading(f, cells))
            << f;
    EXPECT_EQ(model.data(model.index(row, column(u"Reserved")), Qt::ToolTipRole).toString(), u"Record no exist"_s);
    EXPECT_EQ(model.data(model.index(row, RecordsTableModel::RuleColumn)).toString(), recordRule(cells));
    // Without this check the comparison above would also pass if both rules were empty.
    EXPECT_FALSE(recordRule(cells).isEmpty());
    EXPECT_FALSE(model.isEmptyRecord(row));
    // Record 49 of the same file is whole.
    EXPECT_EQ(model.data(model.index(row - 1, column(u"Reserved"))).toString(),
              QString(cellAt(buka.cellsOfRecord(49), 29) + u' ' + cellAt(buka.cellsOfRecord(49), 30) + u' '
                      + cellAt(buka.cellsOfRecord(49), 31) + u' ' + cellAt(buka.cellsOfRecord(49), 32)));

    // An all-zero short record is empty on its 28 bytes.
    const NpcDocument zero = documentOf(BukaHeader + QByteArray(npc::FileSize - 4, '\0'));
    // The header stays and only the records are zero, so the file keeps its size and is still read
    // in the short layout.
    model.refresh(zero);
    EXPECT_TRUE(model.isEmptyRecord(row));
    EXPECT_EQ(model.data(model.index(row, column(u"ActionCode"))).toString(), u"00 00"_s);
    // Emptiness does not turn the missing bytes into zeros: Reserved keeps its own text while the
    // fields that exist show 00.
    EXPECT_EQ(model.data(model.index(row, column(u"Reserved"))).toString(), u"Record no exist"_s);
}

TEST(RecordsTableModel, TheFirstColumnIsEachRecordsRuleWholeInItsTooltip)
{
    // The FF bytes switch off conditions and actions that a zero would state, so the rule is left
    // with approach 01 and the phrase: byte 14 is 0C = 12, byte 15 is a count of 1.
    const QByteArray bytes = fileWithRecord(3, {{5, 0xFF}, {6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}, {11, 0xFF},
                                                {12, 0x01}, {13, 0xFF}, {14, 0x0C}, {15, 0x01}, {16, 0xFF},
                                                {17, 0xFF}, {18, 0xFF}, {21, 0xFF}, {22, 0xFF}, {25, 0xFF},
                                                {26, 0xFF}});
    RecordsTableModel model;
    model.refresh(documentOf(bytes));
    const QString rule = u"При воздействии 1 <Игрок говорит дружески>: говорит фразу 12."_s;
    // This index is used again after the second refresh. That works because a refresh in the same
    // layout neither resets the model nor moves rows.
    const QModelIndex three = model.index(RecordsTableModel::rowOfRecord(3), RecordsTableModel::RuleColumn);
    EXPECT_EQ(model.data(three).toString(), rule);
    EXPECT_EQ(model.data(three, Qt::ToolTipRole).toString(), rule);
    // The role marks the rule's cells and not the fields' cells; the copy test at the end expects
    // rule cells to be dropped from the text.
    EXPECT_TRUE(model.data(three, RecordsTableModel::LeftOutOfCopyRole).toBool());
    EXPECT_FALSE(model.data(model.index(0, column(u"FireMode")), RecordsTableModel::LeftOutOfCopyRole).toBool());
    // An empty record has no rule.
    EXPECT_EQ(model.data(model.index(0, RecordsTableModel::RuleColumn)).toString(), QString());
    EXPECT_EQ(model.headerData(RecordsTableModel::RuleColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
              u"Запись как одно правило: когда она срабатывает и что тогда делает игра, по порядку"_s);

    // An edit reads the rule again.
    NpcDocument doc = documentOf(bytes);
    Cells cells = doc.cellsOfRecord(3);
    // With a count of 2 the phrases run from 12 to 12 + 2 - 1 = 13, so the rule must change to the
    // plural and a range.
    cellAt(cells, 15) = u"02"_s;
    // The cells do not say which record they belong to, so ShownRecord must be set before New_Data
    // stores them.
    doc.ShownRecord = 3;
    doc.New_Data(cells);
    model.refresh(doc);
    EXPECT_EQ(model.data(three).toString(), u"При воздействии 1 <Игрок говорит дружески>: говорит фразы 12–13."_s);
}

TEST(RecordsTableModel, ARefreshReportsOnlyTheRowsThatChangedAndResetsOnAnotherLayout)
{
    RecordsTableModel model;
    const QAbstractItemModelTester checks(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ChangeLog log(model);
    NpcDocument doc = documentOf(patternedFile());
    model.refresh(doc);
    EXPECT_EQ(log.resets, 1);

    model.refresh(doc);
    EXPECT_EQ(log.resets, 1);
    EXPECT_TRUE(log.rows.empty());

    // Records 4 and 50 change.
    Cells four = doc.cellsOfRecord(4);
    cellAt(four, 18) = u"FF"_s;
    doc.ShownRecord = 4;
    doc.New_Data(four);
    Cells fifty = doc.cellsOfRecord(50);
    cellAt(fifty, 32) = u"00"_s;
    doc.ShownRecord = 50;
    doc.New_Data(fifty);
    model.refresh(doc);
    EXPECT_EQ(log.rows, (std::set<int>{3, 49}));
    EXPECT_EQ(log.resets, 1);
    EXPECT_EQ(model.data(model.index(3, column(u"NextNpc"))).toString(), u"FF = нет"_s);

    // The same bytes in the other layout: every row moves.
    log.rows.clear();
    model.refresh(documentOf(bukaFile()));
    EXPECT_EQ(log.resets, 2);
    EXPECT_EQ(model.data(model.index(49, column(u"Reserved"))).toString(), u"Record no exist"_s);
}

// ---- the table beside the main window's logic

class RecordsTableStories : public ByteEditorFixture {
protected:
    // The model is declared before its tester, so it is built first and destroyed last, and the
    // tester never outlives what it watches.
    RecordsTableModel model;
    // Qt's own checks of the model after every change it makes: a broken promise ends the
    // test program.
    QAbstractItemModelTester checks{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    // Takes a record number counted from 1 and reads through a fresh index each time, so a reset
    // between two calls does no harm.
    QString text(int record, const char16_t* field) const
    {
        return model.data(model.index(RecordsTableModel::rowOfRecord(record), column(field))).toString();
    }
};

// The table follows the open document by its revision: a change, an undo and a plain document
// shown in between are all brought in line, and only the changed rows are reported.
TEST_F(RecordsTableStories, FollowsTheOpenDocumentByItsRevision)
{
    open(writeNpc(u"075.npc"_s, fileWithRecord(7, {{3, 0x5E}, {4, 0x01}})));
    model.refresh(corvane.Document);
    const QString opened = corvane.Document.hex();
    ChangeLog log(model);

    QString changed = opened;
    for (int record : {2, 9})
        changed.replace(byteCharPosition(FileKind::Ja2Ub, record, 3) - 1, 4, u"5E01"_s);
    ASSERT_TRUE(corvane.Document.applyText(changed, 9));
    model.refresh(corvane.Document);
    EXPECT_EQ(log.rows, (std::set<int>{1, 8}));
    EXPECT_EQ(text(9, u"RequiredItem"), u"5E 01 = 350 Имячко"_s);
    log.rows.clear();
    model.refresh(corvane.Document);
    EXPECT_TRUE(log.rows.empty());

    // Another document shown in the table, then the open one again at the same revision: the
    // table shows the open one.
    model.refresh(documentOf(QByteArray(npc::FileSize, '\0')));
    EXPECT_EQ(text(7, u"RequiredItem"), u"00 00"_s);
    model.refresh(corvane.Document);
    EXPECT_EQ(text(7, u"RequiredItem"), u"5E 01 = 350 Имячко"_s);
    EXPECT_EQ(text(2, u"RequiredItem"), u"5E 01 = 350 Имячко"_s);

    log.rows.clear();
    corvane.nUndo_Click();
    model.refresh(corvane.Document);
    EXPECT_EQ(log.rows, (std::set<int>{1, 8}));
    EXPECT_EQ(text(9, u"RequiredItem"), u"00 00"_s);
    EXPECT_EQ(log.resets, 0);
}

// NPCConsiderReceivingItemFromMerc: Skyrider (097.npc) takes money handed over towards his debt;
// the rule of such a record says so in his file, and in no other character's.
TEST_F(RecordsTableStories, TheRulesEndInTheEnginesCasesOfTheFilesCharacter)
{
    const std::initializer_list<std::pair<int, int>> money = {{3, 219}, {5, 0xFF}, {6, 0xFF}, {7, 0xFF}, {8, 0xFF},
                                                              {9, 0xFF}, {11, 0xFF}, {12, 6},   {13, 0xFF}, {14, 2},
                                                              {15, 1},   {16, 0xFF}, {17, 0xFF}, {18, 0xFF}, {19, 0xFF},
                                                              {21, 0xFF}, {22, 0xFF}, {25, 0xFF}, {26, 0xFF}};
    const auto rule = [&] {
        return model.data(model.index(0, RecordsTableModel::RuleColumn), Qt::DisplayRole).toString();
    };
    open(writeNpc(u"097.npc"_s, fileWithRecord(1, money)));
    model.refresh(corvane.Document);
    EXPECT_TRUE(rule().contains(u"В игре: Небесному Всаднику передают деньги"_s)) << rule().toStdString();
    open(writeNpc(u"058.npc"_s, fileWithRecord(1, money)));
    model.refresh(corvane.Document);
    EXPECT_FALSE(rule().contains(u"В игре:"_s)) << rule().toStdString();
    EXPECT_FALSE(rule().isEmpty());
}

TEST_F(RecordsTableStories, FollowsTheDocumentThroughAnEditOpenAndNew)
{
    open(writeNpc(u"075.npc"_s, fileWithRecord(7, {{3, 0x5E}, {4, 0x01}, {18, 0x01}})));
    model.refresh(corvane.Document);
    EXPECT_EQ(text(7, u"RequiredItem"), u"5E 01 = 350 Имячко"_s);

    // A double-click on record 7's NextNpc cell: the record is shown, the editor opens on
    // that field; the new value applied reaches the table.
    corvane.editRecordField(7, fieldOf(u"NextNpc"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(corvane.Slider, 7);
    EXPECT_EQ(editorRowAtOpening, fieldOf(u"NextNpc"));
    EXPECT_EQ(corvane.EditorStartRow, -1);
    EXPECT_EQ(edit->ListIndex, fieldOf(u"NextNpc"));
    EXPECT_EQ(edit->L_H, u"01"_s);
    edit->Txt_1_Change(u"255"_s);
    edit->O_1_Click();
    edit->ComApply_Click();
    edit->ComOK_Click();
    model.refresh(corvane.Document);
    EXPECT_EQ(text(7, u"NextNpc"), u"FF = нет"_s);

    // Bytes 29-32 open on byte 29.
    edit.reset();
    corvane.Enabled = true;
    corvane.editRecordField(2, fieldOf(u"Reserved"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->List.value(edit->ListIndex), u"Byte 29"_s);
    edit->ComCl_Click();
    corvane.Enabled = true;

    // Another file.
    platform.messageAnswers.push_back(MessageAnswer::No); // the edit is not saved
    open(writeNpc(u"076.npc"_s, fileWithRecord(1, {{10, 0xFF}})));
    model.refresh(corvane.Document);
    EXPECT_EQ(text(1, u"FirstDay"), u"FF = никогда"_s);
    EXPECT_EQ(text(7, u"RequiredItem"), u"00 00"_s);
    EXPECT_TRUE(model.isEmptyRecord(6));

    // A new document: fifty empty records.
    corvane.nNew_Click();
    model.refresh(corvane.Document);
    ASSERT_EQ(model.rowCount(), 50);
    for (int row = 0; row < 50; ++row)
        EXPECT_TRUE(model.isEmptyRecord(row)) << row;
    EXPECT_TRUE(platform.allAnswersUsed());
}

TEST_F(RecordsTableStories, TheShortRecordIsEditedAndSavedButNotItsMissingBytesAndNothingWithoutADocument)
{
    corvane.editRecordField(1, 0);
    EXPECT_EQ(windows.byteEditorShown, 0);
    EXPECT_EQ(platform.beeps, 0);

    // Bytes 29-32 of Buka's record 50 are not there: a beep, no editor.
    const QString path = writeNpc(u"b.npc"_s, bukaFile());
    open(path);
    corvane.editRecordField(50, fieldOf(u"Reserved"));
    EXPECT_EQ(corvane.Slider, 50);
    EXPECT_EQ(windows.byteEditorShown, 0);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(corvane.Enabled);

    // Its other fields are edited as any record's: bytes 27-28, the file's last two bytes.
    corvane.editRecordField(50, fieldOf(u"ActionCode"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->List.value(edit->ListIndex), u"Bytes 27-28"_s);
    // The rows of bytes 29-32 cannot be chosen.
    edit->List_Click(static_cast<int>(edit->List.indexOf(u"Byte 30"_s)));
    EXPECT_EQ(edit->List.value(edit->ListIndex), u"Bytes 27-28"_s);
    EXPECT_EQ(platform.beeps, 2);
    edit->Txt_1_Change(u"4660"_s); // 0x1234
    edit->O_2_Click();
    edit->ComApply_Click();
    edit->ComOK_Click();
    model.refresh(corvane.Document);
    EXPECT_EQ(text(50, u"ActionCode"), u"34 12 = 4660"_s);
    EXPECT_EQ(corvane.Document.hex().size(), 3200);
    for (int c = 29; c <= 32; ++c)
        EXPECT_TRUE(corvane.grid.cell(c).text.isEmpty()) << c;

    corvane.nSave_Click();
    QByteArray expected = bukaFile();
    expected[1598] = '\x34';
    expected[1599] = '\x12';
    EXPECT_EQ(readFile(path), expected);
    edit.reset();

    // Out of range: nothing moves.
    const int shown = windows.byteEditorShown;
    corvane.editRecordField(51, 0);
    corvane.editRecordField(3, FieldCount);
    EXPECT_EQ(corvane.Slider, 50);
    EXPECT_EQ(windows.byteEditorShown, shown);
}

TEST_F(RecordsTableStories, ShowingAnotherRecordCommitsTheCellsFirst)
{
    open(writeNpc(u"c.npc"_s, fileWithRecord(5, {{14, 0x0C}})));
    // The record is shown before the cell is typed over, since the cell must belong to record 5
    // when it is changed.
    corvane.setSlider(5);
    corvane.grid.cell(14).text = u"0D"_s; // the cells are the editing buffer of record 5
    corvane.editRecordField(9, 0);
    model.refresh(corvane.Document);
    // No editor and no Apply took part: moving to record 9 alone stored 0D in record 5.
    EXPECT_EQ(text(5, u"MessageNumber"), u"0D = 13"_s);
}

TEST(CellsAsTsv, AHeaderRowAndTheSelectedCellsInTableOrder)
{
    RecordsTableModel model;
    const QAbstractItemModelTester checks(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.refresh(documentOf(fileWithRecord(2, {{18, 0x01}, {19, 0x00}})));
    // The rule's cells, selected with the others, are left out.
    const QModelIndexList cells = {model.index(1, column(u"NextRecord")), model.index(0, column(u"NextNpc")),
                                   model.index(1, RecordsTableModel::RuleColumn), model.index(1, column(u"NextNpc"))};
    // The selection is given out of order, yet rows and columns come out in table order.
    // NextRecord of record 1 was not selected, so its place stays empty after the tab and the
    // columns still line up. Record 1 is empty, hence the bare 00.
    EXPECT_EQ(cellsAsTsv(model, cells), u"Byte 18 NextNpc\tByte 19 NextRecord\n"
                                        u"00\t\n"
                                        u"01 = 1 сам НПЦ\t00 = 0 (Record #1)\n"_s);
    // With no cell left to copy the result is an empty string, not a header line alone. That holds
    // for rule cells only, for no cells and for an invalid index.
    EXPECT_EQ(cellsAsTsv(model, {model.index(1, RecordsTableModel::RuleColumn)}), QString());
    EXPECT_EQ(cellsAsTsv(model, {}), QString());
    EXPECT_EQ(cellsAsTsv(model, {QModelIndex()}), QString());
}

} // namespace

namespace {

TEST(RecordsTableModelPhrases, TheLastColumnIsTheFirstPhraseWithAllOfThemInItsTooltip)
{
    // Record 1 says phrases 1-2, record 2 phrase 4 (past the file's end), record 3 nothing
    // (byte 14 FF), record 4 is empty, record 5 names phrase 2 but says nothing (byte 15 = 00,
    // ConverseFull).
    QByteArray bytes = fileWithRecord(1, {{12, 0x01}, {14, 0x01}, {15, 0x02}});
    const auto setRecord = [&](int record, std::initializer_list<std::pair<int, int>> values) {
        for (const auto& [b, v] : values)
            bytes[(record - 1) * 32 + (b - 1)] = static_cast<char>(v);
    };
    setRecord(2, {{12, 0x02}, {14, 0x04}, {15, 0x01}});
    setRecord(3, {{12, 0x03}, {14, 0xFF}, {15, 0x01}});
    setRecord(5, {{12, 0x04}, {14, 0x02}, {15, 0x00}});
    RecordsTableModel model;
    const QAbstractItemModelTester checks(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.refresh(documentOf(bytes));
    const int column = RecordsTableModel::PhraseColumn;
    EXPECT_EQ(RecordsTableModel::fieldOfColumn(column), -1);
    EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), u"Фраза"_s);

    // No phrase file known: nothing to show.
    EXPECT_EQ(model.cellText(0, column), QString());
    EXPECT_EQ(model.phrasesOfRow(0), (QList<int>{1, 2}));

    // The phrase's column changes, and the rule's, which quotes the phrases.
    std::set<int> changedColumns;
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        EXPECT_EQ(from.column(), to.column());
        changedColumns.insert(from.column());
        ++changed;
    });
    model.setPhrases(QStringList{u"ноль"_s, u"один"_s, u"два"_s});
    EXPECT_EQ(changedColumns, (std::set<int>{RecordsTableModel::RuleColumn, column}));
    EXPECT_EQ(changed, 2);
    model.setPhrases(QStringList{u"ноль"_s, u"один"_s, u"два"_s});
    EXPECT_EQ(changed, 2); // the same texts: nothing to repaint

    const struct {
        int row;
        QString text;
        QString tip;
    } cases[] = {
        {0, u"один"_s, u"1: один\n2: два"_s},
        {1, u"(нет фразы 4 в файле)"_s, u"4: (нет фразы 4 в файле)"_s},
        {2, QString(), QString()},
        {3, QString(), QString()},
        {4, u"(байт 15 = 00: фразу 2 игра не говорит)"_s, u"(байт 15 = 00: фразу 2 игра не говорит)"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.cellText(c.row, column), c.text) << c.row;
        EXPECT_EQ(model.cellToolTip(c.row, column), c.tip) << c.row;
    }
    // Neither edited in place nor copied with the records' bytes.
    EXPECT_FALSE(model.flags(model.index(0, column)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model.index(0, column).data(RecordsTableModel::LeftOutOfCopyRole).toBool());
    EXPECT_FALSE(cellsAsTsv(model, {model.index(0, column), model.index(0, 1)}).contains(u"один"_s));
}

} // namespace
