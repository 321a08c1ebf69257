// Editing a cell of the records table in place: the value read from the editor's text, the
// commit as one step of the document, the refusals that write nothing.

#include "records_table/record_edits.h"

#include "records_table/records_table_model.h"
#include "semantics/readings.h"
#include "support/corvane_fixture.h"
#include "support/language_scope.h"
#include "support/matchers.h"

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class RecordEdits : public CorvaneFixture {
protected:
    void SetUp() override
    {
        std::vector<std::pair<int, int>> bytes = cleanRecord();
        QByteArray file(npc::FileSize, '\0');
        for (const auto& [b, v] : bytes)
            file[(Record - 1) * 32 + (b - 1)] = static_cast<char>(v);
        open(writeNpc(u"075.npc"_s, file));
        ASSERT_TRUE(corvane.hasDocument());
    }

    // Byte b of record r as the document holds it.
    int byteOf(int record, int b) const { return byteAt(corvane.Document.cellsOfRecord(record), b); }

    static constexpr int Record = 5;
};

struct EditCase {
    int field;
    QString text;
    std::vector<std::pair<int, int>> bytes; // (byte, value) expected afterwards
};

TEST_F(RecordEdits, EachKindOfFieldTakesItsTextAsOneStepThatUndoes)
{
    const std::vector<EditCase> cases = {
        // choices, by line, by name (case aside), by the game's name, by number
        {1, u"1  Глок 17"_s, {{3, 1}, {4, 0}}},
        {1, u"глок 18"_s, {{3, 2}, {4, 0}}},
        {17, u"GLOCK_18"_s, {{23, 2}, {24, 0}}},
        {17, u"65001"_s, {{23, 0xE9}, {24, 0xFD}}},
        {13, u"75"_s, {{18, 75}}},
        {19, u"24"_s, {{27, 24}, {28, 0}}},
        // numbers in their range
        {5, u"200"_s, {{10, 200}}},
        {18, u"1000"_s, {{25, 0xE8}, {26, 0x03}}},
        {14, u"0"_s, {{19, 0}}},
        // hex lines
        {15, u"a5"_s, {{20, 0xA5}}},
        {20, u"01 02 0304"_s, {{29, 1}, {30, 2}, {31, 3}, {32, 4}}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString before = corvane.Document.hex();
        const int steps = corvane.Document.history().undoCount();

        EXPECT_EQ(commitCellEdit(corvane, Record, c.field, c.text), QString());
        for (const auto& [b, v] : c.bytes)
            EXPECT_EQ(byteOf(Record, b), v) << "byte " << b;
        EXPECT_EQ(corvane.Document.history().undoCount(), steps + 1);
        // The main window shows the record and reads the edited field.
        EXPECT_EQ(corvane.Slider, Record);
        EXPECT_EQ(corvane.grid.L_Info_User, fieldReading(c.field, corvane.Document.cellsOfRecord(Record)));

        corvane.nUndo_Click();
        EXPECT_EQ(corvane.Document.hex(), before);
        EXPECT_EQ(corvane.Document.history().undoCount(), steps);
        corvane.nRedo_Click();
        for (const auto& [b, v] : c.bytes)
            EXPECT_EQ(byteOf(Record, b), v) << "byte " << b << " after redo";
    }
    // The same value again changes nothing and makes no step.
    const int steps = corvane.Document.history().undoCount();
    EXPECT_EQ(commitCellEdit(corvane, Record, 5, u"200"_s), QString());
    EXPECT_EQ(corvane.Document.history().undoCount(), steps);
}

TEST_F(RecordEdits, RefusedTextsWriteNothingAndSayWhy)
{
    struct Refusal {
        int field;
        QString text;
        QString reason;  // the reason in Russian
        QString english; // a part of the English one
    };
    const std::vector<Refusal> cases = {
        {5, u"256"_s, u"256 вне диапазона: поле принимает числа от 0 до 255"_s, u"0 to 255"_s},
        {18, u"65536"_s, u"65536 вне диапазона: поле принимает числа от 0 до 65535"_s, u"0 to 65535"_s},
        {5, u"-1"_s, u"«-1» - не число (только цифры, без нуля в начале)"_s, u"not a number"_s},
        {5, u"012"_s, u"«012» - не число (только цифры, без нуля в начале)"_s, u"not a number"_s},
        {5, u"１２"_s, u"«１２» - не число (только цифры, без нуля в начале)"_s, u"not a number"_s}, // full-width digits
        {5, u""_s, u"Нет значения: введите его или нажмите Esc"_s, u"No value"_s},
        {1, u"99999"_s, u"99999 вне диапазона: поле принимает числа от 0 до 65535"_s, u"0 to 65535"_s},
        {13, u"256  x"_s, u"256 вне диапазона: поле принимает числа от 0 до 255"_s, u"0 to 255"_s},
        {1, u"no such gun"_s, u"В этом поле нет кода с именем «no such gun»"_s, u"named"_s},
        // two Glocks: which one?
        {1, u"глок"_s, u"Имени «глок» отвечают 2 кода: выберите один из списка"_s, u"named"_s},
        {15, u"G0"_s, u"«G0» - не шестнадцатеричное число: допустимы только цифры 0-9 и A-F"_s, u"not hexadecimal"_s},
        {15, u"1"_s, u"Нужны 2 шестнадцатеричные цифры, по две на байт"_s, u"2 hex digits wanted"_s},
        {20, u"01 02 03"_s, u"Нужно 8 шестнадцатеричных цифр, по две на байт"_s, u"8 hex digits wanted"_s},
    };
    const QString before = corvane.Document.hex();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString why = commitCellEdit(corvane, Record, c.field, c.text);
        EXPECT_EQ(why, c.reason);
        EXPECT_EQ(readCellEdit(c.field, c.text).refusal, why);
        EXPECT_EQ(corvane.Document.hex(), before);
        EXPECT_FALSE(corvane.Document.canUndo());
    }
    const LanguageScope english(u"en"_s);
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString why = commitCellEdit(corvane, Record, c.field, c.text);
        EXPECT_TRUE(why.contains(c.english)) << why.toStdString();
        EXPECT_FALSE(hasCyrillic(QString(why).remove(c.text))) << why.toStdString();
        EXPECT_EQ(corvane.Document.hex(), before);
    }
}

// The short record 50 of a Buka file is the game's whole 50th record: edited in place in its
// bytes 01-28 as the byte editor edits it, with the same document afterwards; it has no bytes
// 29-32 to edit.
TEST_F(RecordEdits, TheShortRecordOfABukaFileIsEditedAsInTheByteEditor)
{
    open(writeNpc(u"buka.npc"_s, bukaFile()));
    ASSERT_EQ(corvane.Document.kind(), FileKind::Buka);
    const QString before = corvane.Document.hex();
    EXPECT_THAT(commitCellEdit(corvane, 50, 20, u"01 02 03 04"_s).toStdString(), testing::HasSubstr("Buka"));
    EXPECT_EQ(corvane.Document.hex(), before);
    EXPECT_FALSE(corvane.Document.canUndo());

    // The two fields in place, two steps of the document's history.
    EXPECT_EQ(commitCellEdit(corvane, 50, 5, u"7"_s), QString());
    EXPECT_EQ(commitCellEdit(corvane, 50, 19, u"42"_s), QString());
    EXPECT_EQ(byteOf(50, 10), 7);
    EXPECT_EQ(byteOf(50, 27), 42);
    EXPECT_EQ(corvane.Document.bytes().size(), npc::FileSize);
    const QString inPlace = corvane.Document.hex();
    ASSERT_NE(inPlace, before);

    // The byte editor's way on the file opened again (the changes not saved): the cells of
    // record 50 changed and applied.
    platform.messageAnswers.push_back(MessageAnswer::No);
    open(writeNpc(u"buka.npc"_s, bukaFile()));
    ASSERT_EQ(corvane.Document.hex(), before);
    corvane.setSlider(50);
    ASSERT_TRUE(corvane.Move_L());
    corvane.grid.cell(10).text = u"07"_s;
    corvane.grid.cell(27).text = u"2A"_s;
    corvane.grid.cell(28).text = u"00"_s;
    corvane.Read_From_File();
    EXPECT_EQ(byteOf(50, 10), 7);
    EXPECT_EQ(byteOf(50, 27), 42);
    EXPECT_EQ(corvane.Document.hex(), inPlace);
    platform.messageAnswers.push_back(MessageAnswer::No);
    open(writeNpc(u"buka.npc"_s, bukaFile()));
    EXPECT_EQ(corvane.Document.hex(), before);
    // Record 49 of the same file takes an edit, and the header stays.
    EXPECT_EQ(commitCellEdit(corvane, 49, 5, u"1"_s), QString());
    EXPECT_EQ(byteOf(49, 10), 1);
    EXPECT_TRUE(corvane.Document.hex().startsWith(HeaderText));
}

TEST_F(RecordEdits, AnEditWaitsWhileTheByteEditorHasTheWindow)
{
    corvane.Enabled = false;
    EXPECT_FALSE(commitCellEdit(corvane, Record, 5, u"1"_s).isEmpty());
    EXPECT_FALSE(corvane.Document.canUndo());
}

TEST_F(RecordEdits, TheRowsRuleFollowsAnEdit)
{
    RecordsTableModel model;
    model.refresh(corvane.Document);
    const QString rule = model.cellText(RecordsTableModel::rowOfRecord(Record), RecordsTableModel::RuleColumn);
    ASSERT_EQ(commitCellEdit(corvane, Record, 17, u"2"_s), QString());
    model.refresh(corvane.Document);
    const QString after = model.cellText(RecordsTableModel::rowOfRecord(Record), RecordsTableModel::RuleColumn);
    EXPECT_NE(after, rule);
    EXPECT_EQ(model.cellText(RecordsTableModel::rowOfRecord(Record), RecordsTableModel::columnOfField(17)).left(5),
              u"02 00"_s);
}

TEST(RecordChoices, TheLinesFilterByNameAndByNumber)
{
    // Every field with a table gets lines, the rest none; the lines are "code  name".
    for (int f = 0; f < FieldCount; ++f) {
        SCOPED_TRACE(f);
        const auto& choices = codeChoices(f);
        EXPECT_EQ(choices.empty(), cellEditorKind(f) != CellEditorKind::Choice);
        for (const CodeChoice& c : choices) {
            EXPECT_TRUE(c.line.startsWith(QString::number(c.code) + u"  "_s)) << c.line.toStdString();
            EXPECT_LE(c.code, fieldLimit(f));
        }
    }
    const auto matching = [](int field, const QString& typed) {
        QList<int> codes;
        for (const CodeChoice& c : codeChoices(field))
            if (choiceMatches(c, typed))
                codes << c.code;
        return codes;
    };
    // "glock" finds both Glocks by the game's names, and nothing else.
    EXPECT_EQ(matching(1, u"glock"_s), (QList<int>{1, 2}));
    // A number finds the codes that start with it.
    const QList<int> from35 = matching(1, u"35"_s);
    EXPECT_TRUE(from35.contains(35));
    EXPECT_TRUE(from35.contains(350));
    // The list's own lines come first, then the game's further codes.
    const auto& actions = codeChoices(19);
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front().code, 0);
    EXPECT_GT(actions.size(), 100u);
    // The starting text is the line of the field's code.
    Cells cells;
    cells.fill(u"00"_s);
    cellAt(cells, 3) = u"01"_s;
    EXPECT_EQ(cellEditText(1, cells), u"1  Глок 17"_s);
    EXPECT_EQ(cellEditText(20, cells), u"00 00 00 00"_s);
    EXPECT_EQ(cellEditText(5, cells), u"0"_s);
}

} // namespace
