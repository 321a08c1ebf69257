// The byte editor's stories, on its logic over the main window's logic and a scripted platform.

#include "support/byte_editor_fixture.h"
#include "support/matchers.h"

#include "document/error_text.h"
#include "semantics/field_table.h"

#include "support/language_scope.h"

#include <memory>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using namespace testing_npc;

namespace {

// Each test starts with the main window on record 7 of a newly written file. The values set in
// that record are 5E 01 in bytes 3-4, FF in byte 9 and 42 in byte 31. Words are stored low byte
// first, so bytes 3-4 read 0x015E = 350.
class EditStories : public ByteEditorFixture {
protected:
    QString file;

    void SetUp() override
    {
        file = writeNpc(u"e.npc"_s, fileWithRecord(7, {{3, 0x5E}, {4, 0x01}, {9, 0xFF}, {31, 0x42}}));
        open(file);
        corvane.setSlider(7);
    }

    // Opens the editor as a double-click on a cell does.
    void openEditor()
    {
        // The old editor is dropped first, so the assertion below proves that this double-click
        // made a new one.
        edit.reset();
        corvane.cellDblClick(5);
        ASSERT_TRUE(edit);
    }

    // Chooses a row, types a number, encodes it and overwrites the row with it.
    void overwrite(int row, const QString& number, bool asWord)
    {
        // The order matters: the number goes to Txt_1, a type button encodes it into Txt_4, and
        // ComApply_Click puts Txt_4 into the chosen row. The helper checks nothing, so callers can
        // use it for refused overwrites too.
        edit->List_Click(row);
        edit->Txt_1_Change(number);
        asWord ? edit->O_2_Click() : edit->O_1_Click();
        edit->ComApply_Click();
    }

    // Takes the byte number as the record counts it, from 1; WorkBytes counts from 0, so byte 3 is
    // element 2.
    QString work(int b) const { return edit->WorkBytes[static_cast<size_t>(b - 1)]; }
};

TEST_F(EditStories, OpensOnTheWholeRecordWithNothingChosen)
{
    const Cells before = corvane.cellTexts();
    openEditor();
    EXPECT_FALSE(corvane.Enabled);
    EXPECT_TRUE(edit->Shown);
    EXPECT_EQ(edit->Caption, u"EDIT Record #7"_s);
    // Row numbers used in the other tests come from this list: rows 0-3 are the words of bytes
    // 1-8, rows 4-15 the single bytes 9-20, rows 16-19 the words of bytes 21-28 and rows 20-23 the
    // single bytes 29-32.
    const QStringList rows = {
        u"Bytes 01-02"_s, u"Bytes 03-04"_s, u"Bytes 05-06"_s, u"Bytes 07-08"_s, u"Byte 09"_s,     u"Byte 10"_s,
        u"Byte 11"_s,     u"Byte 12"_s,     u"Byte 13"_s,     u"Byte 14"_s,     u"Byte 15"_s,     u"Byte 16"_s,
        u"Byte 17"_s,     u"Byte 18"_s,     u"Byte 19"_s,     u"Byte 20"_s,     u"Bytes 21-22"_s, u"Bytes 23-24"_s,
        u"Bytes 25-26"_s, u"Bytes 27-28"_s, u"Byte 29"_s,     u"Byte 30"_s,     u"Byte 31"_s,     u"Byte 32"_s,
    };
    EXPECT_EQ(edit->List, rows);
    EXPECT_EQ(edit->ListIndex, -1);
    EXPECT_TRUE(edit->L_H.isEmpty());
    EXPECT_TRUE(edit->L_D.isEmpty());
    EXPECT_TRUE(edit->Txt_1.isEmpty());
    EXPECT_TRUE(edit->Txt_4.isEmpty());
    EXPECT_EQ(edit->OldBytes, before);
    EXPECT_EQ(edit->WorkBytes, before);

    // Tools > Edit opens it the same way.
    edit->ComCl_Click();
    edit.reset();
    corvane.nEdit_Click();
    ASSERT_TRUE(edit);
    EXPECT_FALSE(corvane.Enabled);
    EXPECT_EQ(edit->Caption, u"EDIT Record #7"_s);
}

TEST_F(EditStories, ChoosingARowShowsItsWorkingValueAndItsHelpInTheMainWindow)
{
    openEditor();
    struct Case { int row; QString hex; QString dec; QString helpOf; };
    // Bytes 29 to 32 have a row each but share one help text, so rows 20 and 22 show their own
    // values and the help of Bytes 29-32.
    const Case cases[] = {
        {1, u"5E 01"_s, u"350"_s, u"Bytes 03-04"_s}, {4, u"FF"_s, u"255"_s, u"Byte 09"_s},
        {0, u"00 00"_s, u"0"_s, u"Bytes 01-02"_s},   {22, u"42"_s, u"66"_s, u"Bytes 29-32"_s},
        {20, u"00"_s, u"0"_s, u"Bytes 29-32"_s},     {19, u"00 00"_s, u"0"_s, u"Bytes 27-28"_s},
    };
    for (const Case& c : cases) {
        edit->O_1_Value = true; // as the widget leaves it when the row is chosen right after a press
        edit->List_Click(c.row);
        EXPECT_EQ(edit->ListIndex, c.row);
        EXPECT_EQ(edit->L_H, c.hex) << c.row;
        EXPECT_EQ(edit->L_D, c.dec) << c.row;
        EXPECT_EQ(corvane.grid.Help, Position::fieldHelpText(c.helpOf)) << c.row;
        EXPECT_NE(corvane.grid.Help, c.helpOf);
        EXPECT_FALSE(edit->O_1_Value);
    }
}

TEST_F(EditStories, TheNumberBoxAdmitsDigitsOnly)
{
    for (int code = 0; code < 128; ++code) {
        // Code 8 is backspace and has to pass, or typed digits could not be deleted. A refused key
        // comes back as 0.
        const bool passes = (code >= '0' && code <= '9') || code == 8;
        EXPECT_EQ(Edit::Only_Num(code), passes ? code : 0) << code;
    }
    EXPECT_EQ(Edit::Only_Num(0x0660), 0); // a digit of another script

    openEditor();
    struct Case { QString arrives; QString kept; };
    // Text can also arrive whole, past the key filter, as when pasted. Non-digits are dropped and
    // the digits close up, so -3 4.5 becomes 345; leading zeros stay.
    const Case cases[] = {
        {u"12x"_s, u"12"_s}, {u"-3 4.5"_s, u"345"_s}, {u"0300"_s, u"0300"_s}, {u"abc"_s, u""_s}, {u"٣7"_s, u"7"_s},
    };
    for (const Case& c : cases) {
        edit->Txt_1_Change(c.arrives);
        EXPECT_EQ(edit->Txt_1, c.kept) << c.arrives.toStdString();
    }
}

TEST_F(EditStories, EncodingAsByteAndAsWord)
{
    openEditor();
    struct Case { QString number; QString asByte; bool byteBeeps; QString asWord; };
    // A byte takes up to 255 and a word up to 65535, written low byte first: 300 is 0x012C, so 2C
    // 01. A number too large empties the result, with a beep from the byte button but silently
    // from the word button. The twenty nines exceed even 64 bits and must end the same way.
    const Case cases[] = {
        {u"255"_s, u"FF"_s, false, u"FF 00"_s},   {u"256"_s, u""_s, true, u"00 01"_s},
        {u"0"_s, u"00"_s, false, u"00 00"_s},     {u"65535"_s, u""_s, true, u"FF FF"_s},
        {u"65536"_s, u""_s, true, u""_s},         {u"7"_s, u"07"_s, false, u"07 00"_s},
        {u"200"_s, u"C8"_s, false, u"C8 00"_s},   {u"300"_s, u""_s, true, u"2C 01"_s},
        {u"0300"_s, u""_s, true, u"2C 01"_s},     {u"99999999999999999999"_s, u""_s, true, u""_s},
    };
    for (const Case& c : cases) {
        edit->Txt_1_Change(c.number);
        for (bool word : {false, true}) {
            // The old result AA tells an emptied box from one left untouched.
            edit->Txt_4 = u"AA"_s;
            edit->O_1_Value = !word;
            edit->O_2_Value = word;
            const int beeps = platform.beeps;
            word ? edit->O_2_Click() : edit->O_1_Click();
            EXPECT_EQ(edit->Txt_4, word ? c.asWord : c.asByte) << c.number.toStdString() << " word " << word;
            EXPECT_EQ(platform.beeps - beeps, !word && c.byteBeeps ? 1 : 0) << c.number.toStdString();
            EXPECT_FALSE(edit->O_1_Value);
            EXPECT_FALSE(edit->O_2_Value);
        }
    }
    EXPECT_TRUE(platform.messages.isEmpty());

    // An empty number box beeps and changes nothing.
    edit->Txt_1_Change({});
    for (bool word : {false, true}) {
        edit->Txt_4 = u"AA"_s;
        const int beeps = platform.beeps;
        word ? edit->O_2_Click() : edit->O_1_Click();
        // Here the word button beeps as well and AA survives, unlike a number too large, which
        // clears the result.
        EXPECT_EQ(platform.beeps - beeps, 1);
        EXPECT_EQ(edit->Txt_4, u"AA"_s);
    }
}

TEST_F(EditStories, ANumberBoxThatHoldsNoNumberIsReportedAndTheWorkIsKept)
{
    openEditor();
    overwrite(1, u"300"_s, true);
    ASSERT_EQ(work(3), u"2C"_s);

    for (bool word : {false, true}) {
        platform.messages.clear();
        // Assigned directly because Txt_1_Change would filter this to 12 and no error would arise.
        edit->Txt_1 = u"12x"_s; // text that got past the box
        word ? edit->O_2_Click() : edit->O_1_Click();
        EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Critical, u"ERROR"_s, u"Недопустимый ввод данных"_s)));
        EXPECT_TRUE(edit->Shown);
        EXPECT_FALSE(corvane.Enabled);
        EXPECT_EQ(work(3), u"2C"_s);
        EXPECT_EQ(work(4), u"01"_s);
    }
}

TEST_F(EditStories, OverwriteFollowsTheSizeRule)
{
    struct Case { int row; QString number; bool asWord; QString message; int firstByte; QString written; };
    // The size of the encoded result decides, not the size of the number: 7 encoded as a word is
    // 07 00 and is refused for a single byte, and 7 encoded as a byte is refused for a word row.
    const Case cases[] = {
        {4, u"300"_s, true, u"Can`t overwrite current Byte as Word"_s, 9, {}},
        {4, u"7"_s, true, u"Can`t overwrite current Byte as Word"_s, 9, {}},
        {22, u"7"_s, true, u"Can`t overwrite current Byte as Word"_s, 31, {}},
        {16, u"7"_s, false, u"Can`t overwrite current Word as Byte"_s, 21, {}},
        {1, u"7"_s, false, u"Can`t overwrite current Word as Byte"_s, 3, {}},
        {1, u"300"_s, true, {}, 3, u"2C 01"_s},
        {16, u"7"_s, true, {}, 21, u"07 00"_s},
        {4, u"7"_s, false, {}, 9, u"07"_s},
        {23, u"200"_s, false, {}, 32, u"C8"_s},
    };
    for (const Case& c : cases) {
        openEditor();
        const Cells before = edit->WorkBytes;
        platform.messages.clear();
        overwrite(c.row, c.number, c.asWord);
        if (!c.message.isEmpty()) {
            EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Exclamation, u"EDIT"_s, c.message))) << c.row;
            EXPECT_EQ(edit->WorkBytes, before) << c.row;
        } else {
            EXPECT_TRUE(platform.messages.isEmpty()) << c.row;
            // Two hex pairs and a space make 5 characters, so this tells a word from a byte. A
            // word's second pair goes to the following byte: for row 1, 2C into element 2 and 01
            // into element 3.
            const bool word = c.written.size() == 5;
            Cells expected = before;
            expected[static_cast<size_t>(c.firstByte - 1)] = c.written.left(2);
            if (word)
                expected[static_cast<size_t>(c.firstByte)] = c.written.right(2);
            EXPECT_EQ(edit->WorkBytes, expected) << c.row;
            EXPECT_EQ(edit->L_H, c.written);
            EXPECT_EQ(edit->L_D, QString::number(c.number.toInt()));
            // Only the working copy changed; the number, the result and the row stay for reuse.
            EXPECT_EQ(corvane.cellTexts(), before);
            EXPECT_EQ(edit->ListIndex, c.row);
            EXPECT_EQ(edit->Txt_1, c.number);
            EXPECT_EQ(edit->Txt_4, c.written);
        }
        EXPECT_TRUE(edit->Shown);
        edit->ComCl_Click();
    }
}

TEST_F(EditStories, OverwriteWithAnEmptyResultBeepsAndWithNoRowDoesNothing)
{
    openEditor();
    const Cells before = edit->WorkBytes;
    edit->ComApply_Click();
    // No row is chosen either, yet it beeps: the empty result is noticed before the missing row,
    // which alone passes silently below.
    EXPECT_EQ(platform.beeps, 1);

    edit->Txt_1_Change(u"7"_s);
    edit->O_1_Click();
    ASSERT_EQ(edit->Txt_4, u"07"_s);
    edit->ComApply_Click();
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(edit->WorkBytes, before);
    EXPECT_TRUE(edit->L_H.isEmpty());

    // With a row but an emptied result box it beeps again.
    edit->List_Click(5);
    edit->Txt_1_Change(u"256"_s);
    edit->O_1_Click();
    edit->ComApply_Click();
    // One beep from the start, one for 256 not fitting a byte, one for applying the emptied
    // result. Had 256 left the old 07 in place, byte 10 would have been overwritten.
    EXPECT_EQ(platform.beeps, 3);
    EXPECT_EQ(edit->WorkBytes, before);
}

TEST_F(EditStories, SeveralOverwritesThenCancelLeaveTheDocumentAsItWas)
{
    const QString document = corvane.Document.hex();
    const Cells before = corvane.cellTexts();
    openEditor();
    overwrite(1, u"300"_s, true);
    overwrite(5, u"7"_s, false);
    overwrite(22, u"9"_s, false);
    ASSERT_NE(edit->WorkBytes, before);
    edit->ComCl_Click();

    EXPECT_FALSE(edit->Shown);
    EXPECT_TRUE(corvane.Enabled);
    EXPECT_EQ(platform.sliderFocus, 1);
    EXPECT_EQ(corvane.cellTexts(), before);
    EXPECT_EQ(corvane.Document.hex(), document);
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
    EXPECT_EQ(corvane.grid.Help, Position::fieldHelpText(u"Bytes 29-32"_s)); // the last row's help stays

    openEditor();
    // Bytes 3-4 read 350 again and not the discarded 300: a new editor takes its bytes from the
    // record.
    edit->List_Click(1);
    EXPECT_EQ(edit->L_H, u"5E 01"_s);
    EXPECT_EQ(edit->L_D, u"350"_s);
}

TEST_F(EditStories, ClosingWithoutApplyGivesTheMainWindowBackUnchanged)
{
    const QString document = corvane.Document.hex();
    openEditor();
    overwrite(1, u"300"_s, true);
    edit->Form_Unload(); // the close box, Alt+F4, Esc
    EXPECT_TRUE(corvane.Enabled);
    EXPECT_EQ(platform.sliderFocus, 1);
    EXPECT_EQ(corvane.grid.cells[2].text, u"5E"_s);
    EXPECT_EQ(corvane.Document.hex(), document);
    // Unloading again must not hand the focus to the slider a second time, so the count stays 1.
    edit->Form_Unload();
    EXPECT_EQ(platform.sliderFocus, 1);
}

TEST_F(EditStories, ApplyCommitsAtOnceKeepsTheMarkingAndSavingWritesTheBytes)
{
    corvane.cellClick(9); // a selected field in the grid
    const QString marking = colors();
    corvane.nEdit_Click();
    ASSERT_TRUE(edit);
    overwrite(1, u"300"_s, true);
    for (int row : {5, 6, 7}) {
        edit->List_Click(row);
        edit->Txt_1_Change(u"7"_s);
        edit->O_1_Click();
        edit->ComApply_Click();
    }
    edit->ComOK_Click();

    EXPECT_FALSE(edit->Shown);
    EXPECT_TRUE(corvane.Enabled);
    EXPECT_EQ(platform.sliderFocus, 1);
    EXPECT_EQ(colors(), marking);
    // Byte 4 was 01 already and 300 keeps it, so bytes 3, 10, 11 and 12 are the ones that differ
    // from the file as it was opened.
    QByteArray expected = fileWithRecord(7, {{3, 0x2C}, {4, 0x01}, {9, 0xFF}, {10, 7}, {11, 7}, {12, 7}, {31, 0x42}});
    EXPECT_EQ(corvane.Document.hex(), bytesToHex(expected));
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    for (int cell : {3, 4, 10, 11, 12})
        EXPECT_EQ(cellText(cell), bytesToHex(expected.mid((7 - 1) * 32 + cell - 1, 1))) << cell;

    // Leaving the record and coming back fills the cells again, so the new byte must come from the
    // document and not from what the grid still showed.
    corvane.setSlider(8);
    corvane.setSlider(7);
    EXPECT_EQ(cellText(3), u"2C"_s);
    corvane.setSlider(8);
    // Saved while record 8 is shown: the edit to record 7 must be written all the same.
    corvane.nSave_Click();
    EXPECT_EQ(readFile(file), expected);
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
}

TEST_F(EditStories, ApplyWithoutOverwriteChangesNothing)
{
    const QString document = corvane.Document.hex();
    openEditor();
    edit->ComOK_Click();
    EXPECT_TRUE(corvane.Enabled);
    EXPECT_EQ(corvane.Document.hex(), document);
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
}

TEST_F(EditStories, TheReadingShowsTheMeaningOfTheNumberBeingTyped)
{
    openEditor();
    EXPECT_TRUE(edit->Reading.isEmpty()); // no row chosen yet
    constexpr int Byte18 = 13, Bytes27_28 = 19;
    edit->List_Click(Byte18);
    const QString held = u"Случайный наемник в секторе, который видит НПЦ, скажет свою фразу (байт 19), окно разговора закроется (№_#0)"_s;
    EXPECT_EQ(edit->Reading, held);
    edit->Txt_1_Change(u"5"_s);
    EXPECT_EQ(edit->Reading, u"Управление передается Тревер (№_#5)"_s);
    edit->Txt_1_Change(u"59"_s);
    EXPECT_EQ(edit->Reading, u"Управление передается Айра|Бычок (№_#59)"_s);
    // Nothing is written by typing: the working copy still holds the byte.
    EXPECT_EQ(work(18), u"00"_s);
    // A number too large for the field, and no number, read the value the record holds.
    edit->Txt_1_Change(u"256"_s);
    EXPECT_EQ(edit->Reading, held);
    edit->Txt_1_Change(u""_s);
    EXPECT_EQ(edit->Reading, held);
    // Overwritten, the byte reads so, and the number box is emptied.
    overwrite(Byte18, u"1"_s, false);
    // While the box holds a number that fits, the reading follows that number; emptied, it has to
    // show the 1 now in the working copy.
    edit->Txt_1_Change(u""_s);
    EXPECT_EQ(edit->Reading, u"Управление передается самому НПЦ (№_#1)"_s);
    // A word: both bytes of the typed number.
    edit->List_Click(Bytes27_28);
    edit->Txt_1_Change(u"65419"_s);
    // 65419 is 0xFF8B, read as a signed word: 65419 - 65536 = -117. One byte alone would not give
    // it.
    EXPECT_EQ(edit->Reading, u"№_-117 <Перед перемещением: Дети освобождены>"_s);
    {
        const LanguageScope english(u"en"_s);
        // The row is chosen and the number typed again inside the scope, so the reading is
        // composed while English is in force.
        edit->List_Click(Byte18);
        edit->Txt_1_Change(u"59"_s);
        EXPECT_EQ(edit->Reading, u"Control passes to Ira|Stogie (№_#59)"_s);
    }
}

} // namespace
