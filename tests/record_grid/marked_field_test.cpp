// The marked field of the main window after the shown record's bytes change from elsewhere (the
// byte editor's Apply, a paste or an edit in the records table): its reading and byte 14's
// speech step describe the new bytes, and the reading, heading, help and marked cells are all
// of one field.

#include "support/byte_editor_fixture.h"

#include "records_table/record_edits.h"
#include "records_table/record_units.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "support/language_scope.h"
#include "support/qstring_print.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

constexpr int Byte14 = fieldIndexOfCell(14);
constexpr int Byte14Row = 9; // "Byte 14" in the byte editor's list

// A .edt file of `messages` messages "Message n", each of 480 bytes.
QByteArray edtFile(int messages)
{
    QByteArray f;
    for (int n = 0; n < messages; ++n) {
        QByteArray m;
        const QString text = u"Message "_s + QString::number(n);
        for (const QChar c : text) {
            m.append(static_cast<char>(c.unicode() + 1));
            m.append('\0');
        }
        f += m + QByteArray(480 - m.size(), '\0');
    }
    return f;
}

class MarkedField : public ByteEditorFixture {
protected:
    void SetUp() override
    {
        // Record 2 says message 16 (byte 14); record 3 says message 2.
        QByteArray npc = fileWithRecord(2, {{1, 1}, {14, 16}, {15, 1}});
        npc[2 * 32 + 0] = 1;
        npc[2 * 32 + 13] = 2;
        npc[2 * 32 + 14] = 1;
        open(writeNpc(u"057.npc"_s, npc));
        platform.openAnswers.push_back(FakePlatform::chosen(writeNpc(u"057.edt"_s, edtFile(20)), 1));
        corvane.setCheck(true);
        ASSERT_TRUE(corvane.speech.Check_Value);
        corvane.setSlider(2);
    }

    // The marked field, its heading, its help and the reading all name field `f`, and the
    // reading is of the cells shown now.
    void expectAllOf(int f) const
    {
        const Field& field = Fields[static_cast<size_t>(f)];
        EXPECT_EQ(corvane.grid.markedField(), f);
        EXPECT_EQ(corvane.grid.L_NByte, field.headingText());
        EXPECT_EQ(corvane.grid.Help, Position::fieldHelpText(field.headingText()));
        EXPECT_EQ(corvane.grid.L_Info_User, fieldReading(f, corvane.cellTexts()));
        EXPECT_EQ(corvane.cellTexts(), corvane.Document.cellsOfRecord(corvane.Slider));
    }
};

TEST_F(MarkedField, TheReadingAndTheSpeechFollowBytesChangedUnderTheMarkedField)
{
    struct Case {
        const char* how;
        bool select; // the field click-selected, else only hovered
        std::function<void()> change; // byte 14 of record 2 becomes 02
    };
    const Case cases[] = {
        {"byte editor's Apply", true,
         [this] {
             corvane.nEdit_Click();
             ASSERT_TRUE(edit);
             edit->List_Click(Byte14Row);
             edit->Txt_1_Change(u"2"_s);
             edit->O_1_Click();
             edit->ComApply_Click();
             edit->ComOK_Click();
         }},
        {"paste of record 3 over record 2", false,
         [this] {
             platform.messageAnswers.push_back(MessageAnswer::No); // the hand-overs stay
             ASSERT_EQ(pasteRecordRows(corvane, platform, 2, recordRowsCsv(corvane.Document.content(), {3})), QString());
         }},
        {"records table edit", true,
         [this] { ASSERT_EQ(commitCellEdit(corvane, 2, Byte14, u"2"_s), QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        corvane.setSlider(1);
        corvane.setSlider(2);
        c.select ? corvane.cellClick(14) : corvane.cellMouseMove(14);
        const QString before = corvane.grid.L_Info_User;
        ASSERT_EQ(corvane.speech.message, 16);
        ASSERT_EQ(corvane.speech.L_Edt, u"Message 16"_s);

        c.change();

        ASSERT_EQ(byteAt(corvane.Document.cellsOfRecord(2), 14), 2);
        expectAllOf(Byte14);
        EXPECT_NE(corvane.grid.L_Info_User, before);
        EXPECT_EQ(corvane.speech.message, 2);
        EXPECT_EQ(corvane.speech.L_Edt, u"Message 2"_s);
        corvane.nUndo_Click();
        ASSERT_EQ(byteAt(corvane.Document.cellsOfRecord(2), 14), 16);
    }
}

TEST_F(MarkedField, AnEditInTheRecordsTableMarksTheEditedField)
{
    const LanguageScope english(u"en"_s);
    const int item = fieldIndexOfCell(3); // the item asked for
    struct Case {
        const char* before;
        std::function<void()> mark; // what is marked before the edit
        bool selected;              // the edited field ends click-selected
    };
    const QString file = corvane.Document.path();
    const Case cases[] = {
        {"nothing marked", [] {}, false},
        {"another field hovered", [this] { corvane.cellMouseMove(1); }, false},
        {"another field selected", [this] { corvane.cellClick(14); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ASSERT_TRUE(corvane.openPath(file));
        corvane.setSlider(2);
        c.mark();
        ASSERT_EQ(commitCellEdit(corvane, 2, item, u"2"_s), QString());
        expectAllOf(item);
        EXPECT_EQ(corvane.grid.SelectionFlag == SelectionFlag::Set, c.selected);
        // The next hover keeps it all of one field, as it did before the edit.
        corvane.cellMouseMove(5);
        expectAllOf(c.selected ? item : fieldIndexOfCell(5));
        corvane.nUndo_Click();
    }

    // The edit of a record not shown moves there first.
    ASSERT_TRUE(corvane.openPath(file));
    corvane.setSlider(3);
    corvane.cellMouseMove(14);
    ASSERT_EQ(commitCellEdit(corvane, 2, item, u"3"_s), QString());
    EXPECT_EQ(corvane.Slider, 2);
    expectAllOf(item);
}

} // namespace
