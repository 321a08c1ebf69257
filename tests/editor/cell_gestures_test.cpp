/*
 * Plays mouse gestures on the 32 cells of a record and checks what the window shows for them. A
 * gesture on one cell acts on its whole field, so the results are a 32-character colour string,
 * the field's heading and its reading. The selection flag separates two modes: while it is Clear
 * the highlight follows the mouse, while it is Set moves over other fields change nothing. State
 * carries over from one gesture to the next within a test, so their order matters.
 */
#include "support/corvane_fixture.h"

#include "semantics/field_table.h"
#include "semantics/readings.h"

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class CellGestures : public CorvaneFixture {
protected:
    void SetUp() override
    {
        open(writeNpc(u"a.npc"_s, patternedFile()));
        // Has to follow the opening, which leaves the slider at 0, where no record is shown and a
        // double-click opens no editor.
        corvane.setSlider(4);
    }
    // Builds the string expected from colors(): cell c stands at index c - 1 and a dot is an
    // unmarked cell. marked(3, 4, u's') is two dots, "ss" and 28 dots. Both ends must lie in
    // 1..32.
    static QString marked(int first, int last, QChar mark)
    {
        QString s(32, u'.');
        for (int c = first; c <= last; ++c)
            s[c - 1] = mark;
        return s;
    }
};

TEST_F(CellGestures, HoverHighlightsTheWholeFieldAndExplainsIt)
{
    struct Case { int cell; int first; int last; QString heading; };
    const Case cases[] = {
        {2, 1, 2, u"Bytes 01-02"_s},  {1, 1, 2, u"Bytes 01-02"_s},  {9, 9, 9, u"Byte 09"_s},
        {20, 20, 20, u"Byte 20"_s},   {22, 21, 22, u"Bytes 21-22"_s}, {31, 29, 32, u"Bytes 29-32"_s},
        {32, 29, 32, u"Bytes 29-32"_s},
    };
    for (const Case& c : cases) {
        corvane.cellMouseMove(c.cell);
        // Compares all 32 cells, so a highlight left over from the previous case fails here too.
        EXPECT_EQ(colors(), marked(c.first, c.last, u'h')) << c.cell;
        EXPECT_EQ(corvane.grid.L_NByte, c.heading);
        EXPECT_EQ(corvane.grid.Help, Position::fieldHelpText(c.heading));
        // The check above would also pass if the lookup merely returned the heading it was given.
        EXPECT_NE(corvane.grid.Help, c.heading);
        EXPECT_EQ(corvane.grid.L_Info_User, fieldReading(fieldIndexOfCell(c.cell), corvane.cellTexts()));
        EXPECT_EQ(corvane.L_Info_Line, u"Click-select / Dbl. Click-edit"_s);
    }
    // Leaving the cells for the bare window clears only the hint line.
    corvane.clearHint();
    EXPECT_TRUE(corvane.L_Info_Line.isEmpty());
    EXPECT_EQ(colors(), marked(29, 32, u'h'));
}

TEST_F(CellGestures, ASelectionIsNotDisturbedByHovering)
{
    corvane.cellClick(9);
    EXPECT_EQ(colors(), marked(9, 9, u's'));
    EXPECT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Set);
    const QString help = corvane.grid.Help;
    for (int c = 1; c <= 8; ++c)
        corvane.cellMouseMove(c);
    EXPECT_EQ(colors(), marked(9, 9, u's'));
    EXPECT_EQ(corvane.grid.L_NByte, u"Byte 09"_s);
    EXPECT_EQ(corvane.grid.Help, help);
    EXPECT_EQ(corvane.grid.L_Info_User, Info_For_Byte_9(corvane.cellTexts()));
    EXPECT_EQ(corvane.L_Info_Line, u"Click-select / Dbl. Click-edit"_s);

    // Hovering the selected field reads it again (here after the record changed under it).
    corvane.grid.cells[8].text = u"FF"_s;
    // cells counts from 0, so index 8 is cell 9. The text was set directly in the grid; this move
    // makes the new reading, in which FF counts as -1.
    corvane.cellMouseMove(9);
    EXPECT_EQ(corvane.grid.L_Info_User, u"№_-1 Запись не проверяет получение квеста игроком"_s);
    EXPECT_EQ(colors(), marked(9, 9, u's'));
}

TEST_F(CellGestures, ClickingTheSelectedFieldAgainLeavesItHighlighted)
{
    corvane.cellClick(9);
    corvane.cellClick(9);
    // The second click drops the selection, but the field keeps the hover colour. With the flag
    // Clear, the move to cell 10 below takes the highlight along.
    EXPECT_EQ(colors(), marked(9, 9, u'h'));
    EXPECT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Clear);
    EXPECT_EQ(corvane.grid.L_NByte, u"Byte 09"_s);
    corvane.cellMouseMove(10);
    EXPECT_EQ(colors(), marked(10, 10, u'h'));
    EXPECT_EQ(corvane.grid.L_NByte, u"Byte 10"_s);
}

TEST_F(CellGestures, ClickingAnotherFieldMovesTheSelectionInOneStep)
{
    corvane.cellClick(9);
    corvane.cellClick(4);
    EXPECT_EQ(colors(), marked(3, 4, u's'));
    EXPECT_EQ(corvane.grid.L_NByte, u"Bytes 03-04"_s);
    EXPECT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Set);
    corvane.cellClick(30);
    EXPECT_EQ(colors(), marked(29, 32, u's'));
}

TEST_F(CellGestures, DoubleClickOpensTheEditorOnTheRecord)
{
    // A double-click comes after the click of its first press.
    corvane.cellClick(5);
    corvane.cellDblClick(5);
    EXPECT_EQ(windows.byteEditorShown, 1);
    EXPECT_FALSE(corvane.Enabled);
    EXPECT_EQ(colors(), marked(5, 6, u's'));

    // Opening the editor disabled the window and nothing in this test closes it, so the window is
    // enabled by hand before the menu command.
    corvane.Enabled = true;
    corvane.nEdit_Click();
    EXPECT_EQ(windows.byteEditorShown, 2);
}

TEST_F(CellGestures, ToolsEditDoesNothingWithoutAShownRecord)
{
    corvane.setSlider(0);
    corvane.nEdit_Click();
    corvane.cellDblClick(3);
    EXPECT_EQ(windows.byteEditorShown, 0);
    EXPECT_TRUE(corvane.Enabled);
}

TEST_F(CellGestures, ReadingTooltipAndNamePaneTooltip)
{
    corvane.L_Info_User_MouseMove();
    EXPECT_TRUE(corvane.grid.L_Info_User_ToolTip.isEmpty());
    corvane.cellMouseMove(3);
    corvane.L_Info_User_MouseMove();
    EXPECT_EQ(corvane.grid.L_Info_User_ToolTip, corvane.grid.L_Info_User);

    corvane.SBar_3_MouseMove(); // "A.NPC": too short for a tooltip
    EXPECT_TRUE(corvane.SBar_3_ToolTip.isEmpty());
    open(writeNpc(u"a_rather_long_file_name.npc"_s, patternedFile())); // 27 characters
    EXPECT_EQ(corvane.SBar_3.size(), 27);
    corvane.SBar_3_MouseMove();
    EXPECT_EQ(corvane.SBar_3_ToolTip, u"A_RATHER_LONG_FILE_NAME.NPC"_s);
    corvane.nNew_Click();
    EXPECT_TRUE(corvane.SBar_3_ToolTip.isEmpty());
}

} // namespace
