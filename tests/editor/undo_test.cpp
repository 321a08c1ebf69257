// Undo and Redo: the document's history of byte changes, through the byte editor's Apply and
// through committed cells, over real files and a scripted platform.

#include "support/byte_editor_fixture.h"
#include "support/matchers.h"


#include <memory>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class UndoStories : public ByteEditorFixture {
protected:
    QString file;

    void SetUp() override
    {
        file = writeNpc(u"a.npc"_s, patternedFile());
        open(file);
    }

    // Byte 9 of `record` becomes `value` through the byte editor: row "Byte 09", the number
    // encoded as a byte, Overwrite, Apply.
    void applyByte9(int record, int value)
    {
        corvane.setSlider(record);
        edit.reset();
        corvane.cellDblClick(9);
        ASSERT_TRUE(edit);
        ASSERT_EQ(edit->List[4], u"Byte 09"_s);
        edit->List_Click(4);
        edit->Txt_1_Change(QString::number(value));
        edit->O_1_Click();
        edit->ComApply_Click();
        edit->ComOK_Click();
        ASSERT_TRUE(corvane.Enabled);
    }

    // The file's bytes with byte 9 of the given records set.
    static QByteArray patternedWith(std::initializer_list<std::pair<int, int>> byte9OfRecord)
    {
        QByteArray bytes = patternedFile();
        for (const auto& [record, value] : byte9OfRecord)
            bytes[(record - 1) * 32 + 8] = static_cast<char>(value);
        return bytes;
    }

    QByteArray documentBytes() const { return corvane.Document.bytes(); }
};

TEST_F(UndoStories, StepsGoBackAndForthShowingTheRecordTheyChanged)
{
    EXPECT_FALSE(corvane.nUndo_Enabled());
    EXPECT_FALSE(corvane.nRedo_Enabled());

    applyByte9(3, 200);
    applyByte9(5, 100);
    corvane.setSlider(10);
    EXPECT_TRUE(corvane.nUndo_Enabled());
    EXPECT_FALSE(corvane.nRedo_Enabled());
    EXPECT_EQ(documentBytes(), patternedWith({{3, 200}, {5, 100}}));

    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Slider, 5);
    EXPECT_EQ(corvane.L_NLine, u"Record #5"_s);
    EXPECT_EQ(cellText(9), u"2C"_s); // 5 * 7 + 9, as in the file
    EXPECT_EQ(documentBytes(), patternedWith({{3, 200}}));
    EXPECT_TRUE(corvane.nRedo_Enabled());

    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Slider, 3);
    EXPECT_EQ(cellText(9), u"1E"_s);
    EXPECT_EQ(documentBytes(), patternedFile());
    EXPECT_FALSE(corvane.nUndo_Enabled());
    EXPECT_TRUE(corvane.nEdit_Enabled);

    corvane.nUndo_Click(); // nothing left: nothing changes
    EXPECT_EQ(corvane.Slider, 3);
    EXPECT_EQ(documentBytes(), patternedFile());

    corvane.nRedo_Click();
    EXPECT_EQ(corvane.Slider, 3);
    EXPECT_EQ(cellText(9), u"C8"_s);
    corvane.nRedo_Click();
    EXPECT_EQ(corvane.Slider, 5);
    EXPECT_EQ(cellText(9), u"64"_s);
    EXPECT_EQ(documentBytes(), patternedWith({{3, 200}, {5, 100}}));
    EXPECT_FALSE(corvane.nRedo_Enabled());
    corvane.nRedo_Click();
    EXPECT_EQ(documentBytes(), patternedWith({{3, 200}, {5, 100}}));

    // Moving on after Undo takes nothing stale into the document.
    corvane.nUndo_Click();
    corvane.setSlider(6);
    corvane.setSlider(5);
    EXPECT_EQ(documentBytes(), patternedWith({{3, 200}}));
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(UndoStories, UndoOnTheShownRecordRefillsItsCellsAndKeepsTheSelectedField)
{
    corvane.setSlider(4);
    corvane.cellClick(9);
    ASSERT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Set);
    const QString readingBefore = corvane.grid.L_Info_User;
    applyByte9(4, 0);
    ASSERT_EQ(cellText(9), u"00"_s);

    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Slider, 4);
    EXPECT_EQ(cellText(9), u"25"_s); // 4 * 7 + 9
    EXPECT_EQ(cellColor(9), CellColor::ColorSelected);
    EXPECT_EQ(corvane.grid.L_Info_User, readingBefore); // the reading describes the restored byte
}

TEST_F(UndoStories, OnlyChangesOfTheBytesAreSteps)
{
    corvane.setSlider(2);
    corvane.setSlider(8);
    corvane.setSlider(0);
    EXPECT_FALSE(corvane.nUndo_Enabled());

    // Apply after no Overwrite writes the same bytes back.
    corvane.setSlider(2);
    corvane.cellDblClick(1);
    ASSERT_TRUE(edit);
    edit->ComOK_Click();
    EXPECT_FALSE(corvane.nUndo_Enabled());

    // Cells changed and committed by a move are a step of their own.
    corvane.grid.cell(1).text = u"EE"_s;
    corvane.setSlider(3);
    ASSERT_TRUE(corvane.nUndo_Enabled());
    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Slider, 2);
    EXPECT_EQ(cellText(1), u"0F"_s);
    EXPECT_EQ(documentBytes(), patternedFile());
}

TEST_F(UndoStories, BackAtTheSavedBytesTheDocumentIsUnchanged)
{
    applyByte9(3, 200);
    ASSERT_TRUE(corvane.Document.hasUnsavedChanges());

    corvane.nUndo_Click();
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
    EXPECT_FALSE(corvane.Form_Unload()); // Exit closes without asking
    EXPECT_TRUE(platform.messages.isEmpty());

    corvane.nRedo_Click();
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    corvane.nSave_Click();
    ASSERT_EQ(readFile(file), patternedWith({{3, 200}}));
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());

    // The saved bytes are now the edited ones: undoing the edit is a change again, and
    // neither Undo nor Redo writes the file.
    corvane.nUndo_Click();
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    EXPECT_EQ(readFile(file), patternedWith({{3, 200}}));
    corvane.nRedo_Click();
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
    EXPECT_TRUE(platform.saveRequests.isEmpty());
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(UndoStories, ANewEditDropsTheStepsThatCouldBeRedone)
{
    applyByte9(3, 1);
    applyByte9(3, 2);
    applyByte9(3, 3);
    corvane.nUndo_Click();
    corvane.nUndo_Click();
    ASSERT_TRUE(corvane.nRedo_Enabled());
    ASSERT_EQ(documentBytes(), patternedWith({{3, 1}}));

    applyByte9(7, 77);
    EXPECT_FALSE(corvane.nRedo_Enabled());
    corvane.nRedo_Click();
    EXPECT_EQ(documentBytes(), patternedWith({{3, 1}, {7, 77}}));

    corvane.nUndo_Click();
    EXPECT_EQ(documentBytes(), patternedWith({{3, 1}}));
    corvane.nUndo_Click();
    EXPECT_EQ(documentBytes(), patternedFile());
    EXPECT_FALSE(corvane.nUndo_Enabled());
}

TEST_F(UndoStories, EveryStepIsKept)
{
    for (int i = 1; i <= 600; ++i) {
        const int record = 1 + i % 49;
        corvane.setSlider(record);
        applyByte9(record, byteAt(corvane.cellTexts(), 9) ^ 0xFF); // always a change
    }
    int undone = 0;
    while (corvane.nUndo_Enabled()) {
        corvane.nUndo_Click();
        ++undone;
    }
    EXPECT_EQ(undone, 600);
    EXPECT_EQ(documentBytes(), patternedFile());
}

TEST_F(UndoStories, ABukaDocumentKeepsItsKindAndHeader)
{
    open(writeNpc(u"buka.npc"_s, bukaFile()));
    applyByte9(1, 0xAB);
    corvane.nUndo_Click();
    EXPECT_EQ(corvane.Document.kind(), FileKind::Buka);
    EXPECT_EQ(documentBytes(), bukaFile());
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
    corvane.nRedo_Click();
    EXPECT_EQ(documentBytes().left(4), BukaHeader);
    EXPECT_EQ(cellText(9), u"AB"_s);
}

// Open and New start a new history, after undos too; a cancelled Open keeps the old one.
TEST_F(UndoStories, OpenAndNewStartANewHistory)
{
    const QString other = writeNpc(u"b.npc"_s, bukaFile());
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"Open", [&] { open(other); }},
        {"New", [&] { corvane.nNew_Click(); }},
    };
    for (const auto& [name, replace] : replacements) {
        SCOPED_TRACE(name);
        applyByte9(3, 9);
        applyByte9(4, 9);
        corvane.nUndo_Click();
        ASSERT_TRUE(corvane.nUndo_Enabled());
        ASSERT_TRUE(corvane.nRedo_Enabled());

        // No in the save prompt, then the dialog cancelled: the document and its history stay.
        platform.messageAnswers.push_back(MessageAnswer::No);
        platform.openAnswers.push_back(FakePlatform::cancelled());
        corvane.nOpen_Click();
        EXPECT_TRUE(corvane.nUndo_Enabled());
        EXPECT_TRUE(corvane.nRedo_Enabled());

        platform.messageAnswers.push_back(MessageAnswer::No);
        replace();
        EXPECT_FALSE(corvane.nUndo_Enabled());
        EXPECT_FALSE(corvane.nRedo_Enabled());
        const QByteArray replaced = documentBytes();
        corvane.nUndo_Click();
        EXPECT_EQ(documentBytes(), replaced);

        applyByte9(2, 5);
        corvane.nUndo_Click();
        EXPECT_EQ(documentBytes(), replaced);
        EXPECT_FALSE(corvane.nUndo_Enabled());
        open(file);
    }
    EXPECT_TRUE(platform.allAnswersUsed());
}

} // namespace
