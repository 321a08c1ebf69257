/*
 * Moves the window from record to record by slider, buttons and keys, and checks what reaches the
 * cells, labels, marking and document. Position 0 shows no record; record n of a whole file starts
 * at byte (n - 1) * 32. Leaving a record puts its cells into the document, then the next one is
 * loaded and a marked or hovered field is read from the new cells, so the order of the setSlider
 * calls matters. In colors() a cell is '.' when plain, 's' when marked and 'h' when hovered.
 */
#include "support/corvane_fixture.h"

#include "document/hex.h"
#include "semantics/readings.h"

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

using Navigation = CorvaneFixture;

TEST_F(Navigation, BeforeAnyDocumentOnlyTheRecordNumberChanges)
{
    corvane.setSlider(5);
    EXPECT_EQ(corvane.L_NLine, u"Record #5"_s);
    EXPECT_TRUE(cellText(1).isEmpty());
    corvane.Slider_MouseMove();
    EXPECT_TRUE(corvane.L_Info_Line.isEmpty());
    // No record stands behind the cell, so hover, click and double-click must leave colours,
    // labels and byte editor alone.
    corvane.cellMouseMove(1);
    corvane.cellClick(1);
    corvane.cellDblClick(1);
    EXPECT_EQ(colors(), QString(32, u'.'));
    EXPECT_EQ(corvane.grid.L_NByte, u"Byte 0"_s);
    EXPECT_TRUE(corvane.grid.Help.isEmpty());
    EXPECT_EQ(windows.byteEditorShown, 0);
}

TEST_F(Navigation, NextAndBackStopAtTheEndsWithABeep)
{
    open(writeNpc(u"a.npc"_s, patternedFile()));
    corvane.Slider_MouseMove();
    EXPECT_EQ(corvane.L_Info_Line, u"Choose record (50 lines X 32 bytes)"_s);

    corvane.nBack_Click();
    // Key 109 steps back like nBack_Click; at position 0 both beep and leave the slider where it
    // is.
    corvane.Form_KeyUp(109);
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_EQ(corvane.Slider, 0);

    corvane.Form_KeyUp(107);
    corvane.nNext_Click();
    EXPECT_EQ(corvane.Slider, 2);
    EXPECT_EQ(corvane.L_NLine, u"Record #2"_s);
    EXPECT_EQ(cellText(1), u"0F"_s); // 2 * 7 + 1
    EXPECT_TRUE(corvane.nEdit_Enabled);

    corvane.Form_KeyUp(65); // other keys are ignored
    EXPECT_EQ(corvane.Slider, 2);

    corvane.setSlider(50);
    corvane.nNext_Click();
    corvane.Form_KeyUp(107);
    // The beep counter runs on through the test: two from position 0 and two from here make 4.
    EXPECT_EQ(platform.beeps, 4);
    EXPECT_EQ(corvane.Slider, 50);
    EXPECT_EQ(cellText(32), Position::byteHex((50 * 7 + 32) & 0xFF)); // a Ja2Ub record 50 is whole
    EXPECT_TRUE(corvane.nEdit_Enabled);
}

TEST_F(Navigation, AnEditedRecordIsInTheDocumentBeforeTheNextOneIsShown)
{
    open(writeNpc(u"a.npc"_s, patternedFile()));
    corvane.setSlider(3);
    corvane.grid.cells[2].text = u"2C"_s;
    corvane.grid.cells[3].text = u"01"_s;
    corvane.setSlider(4);
    // byteCharPosition counts hex digits from 1 and mid() from 0, hence the - 1. The cells array
    // starts at 0, so cells[2] and cells[3] are bytes 3 and 4: four digits in a row.
    const int at = byteCharPosition(FileKind::Ja2Ub, 3, 3) - 1;
    EXPECT_EQ(corvane.Document.hex().mid(at, 4), u"2C01"_s);
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    corvane.setSlider(3);
    EXPECT_EQ(cellText(3), u"2C"_s);
}

TEST_F(Navigation, TheShortLastRecordOfABukaFileIsReadAsTheGamesFiftiethRecord)
{
    // Record 50 of a Buka file is the game's whole 50th record: its 28 bytes are fields
    // 01-28; bytes 29-32 are not there.
    open(writeNpc(u"buka.npc"_s, bukaFile()));
    corvane.setSlider(49);
    corvane.cellClick(9); // Byte 09 marked
    corvane.setSlider(50);
    // Byte 28 is the file's last, at offset 1599, so this record starts at 1572, four bytes later
    // than the 49 * 32 = 1568 of a whole file.
    EXPECT_EQ(cellText(28), bytesToHex(bukaFile().mid(1599, 1)));
    for (int c = 29; c <= 32; ++c)
        EXPECT_TRUE(cellText(c).isEmpty());
    EXPECT_TRUE(corvane.Move_L());
    EXPECT_TRUE(corvane.nEdit_Enabled);
    const Cells cells = corvane.cellTexts();
    EXPECT_EQ(corvane.grid.L_Info_User, fieldReading(4, cells)); // the marked field, read anew
    EXPECT_NE(corvane.grid.L_Info_User, u"Record no exist"_s);
    EXPECT_EQ(colors(), u"........s......................."_s);

    // The missing cells take no gesture.
    corvane.cellClick(9); // unmarked
    // The mark on cell 9 is gone by now, so a Set flag below could come only from these gestures.
    corvane.cellMouseMove(30);
    corvane.cellClick(31);
    corvane.cellDblClick(29);
    EXPECT_EQ(windows.byteEditorShown, 0);
    EXPECT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Clear);

    // The others are read like any record's.
    corvane.cellMouseMove(27);
    EXPECT_EQ(colors(), u"..........................hh...."_s);
    EXPECT_EQ(corvane.grid.L_NByte, u"Bytes 27-28"_s);
    EXPECT_EQ(corvane.grid.L_Info_User, fieldReading(19, cells));
    corvane.nEdit_Click();
    EXPECT_EQ(windows.byteEditorShown, 1);

    // Leaving it keeps the document whole.
    corvane.Enabled = true;
    corvane.setSlider(1);
    // 3200 digits are 1600 bytes: the four empty cells were not written back as padding.
    EXPECT_EQ(corvane.Document.hex().size(), 3200);
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
}

TEST_F(Navigation, AnAllZeroRecordIsLiveAndReadsBadRecord)
{
    corvane.nNew_Click();
    corvane.setSlider(1);
    EXPECT_TRUE(corvane.Move_L());
    EXPECT_TRUE(corvane.nEdit_Enabled);
    EXPECT_TRUE(corvane.Record_Exsist());
    corvane.cellMouseMove(14);
    EXPECT_EQ(corvane.grid.L_Info_User, u"Bad record"_s);
}

TEST_F(Navigation, PositionZeroClearsTheCellsAndTheMarking)
{
    open(writeNpc(u"a.npc"_s, patternedFile()));
    corvane.setSlider(5);
    corvane.cellClick(4);
    corvane.setSlider(0);
    for (int c = 1; c <= 32; ++c)
        EXPECT_TRUE(cellText(c).isEmpty());
    EXPECT_EQ(colors(), QString(32, u'.'));
    EXPECT_EQ(corvane.grid.L_NByte, u"Byte 0"_s);
    EXPECT_TRUE(corvane.grid.L_Info_User.isEmpty());
    EXPECT_FALSE(corvane.nEdit_Enabled);
    // Passing through position 0 drops the mark for good; coming back to record 5 does not restore
    // it.
    corvane.setSlider(5);
    EXPECT_EQ(colors(), QString(32, u'.'));
    EXPECT_TRUE(corvane.nEdit_Enabled);
}

TEST_F(Navigation, TheMarkedFieldIsReadAgainForTheNewRecord)
{
    QByteArray bytes = fileWithRecord(5, {{3, 0x01}, {1, 0x02}});
    // The low byte comes first: 5E 01 is 0x015E = 350.
    bytes[5 * 32 + 2] = 0x5E; // record 6, bytes 3-4 = 5E 01 (item 350)
    bytes[5 * 32 + 3] = 0x01;
    open(writeNpc(u"a.npc"_s, bytes));
    corvane.setSlider(5);
    corvane.cellClick(4);
    EXPECT_EQ(colors(), u"..ss"_s + QString(28, u'.'));
    EXPECT_EQ(corvane.grid.L_Info_User, Info_For_Bytes_3_4(corvane.cellTexts()));
    corvane.setSlider(6);
    EXPECT_EQ(colors(), u"..ss"_s + QString(28, u'.'));
    EXPECT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Set);
    EXPECT_EQ(corvane.grid.L_Info_User, u"Предмет №_350 <Имячко> должен быть у НПЦ"_s);

    // A hovered field is read again too.
    corvane.cellClick(4);
    // The click before took the mark off, so what follows the record change now is the hover
    // alone.
    corvane.cellMouseMove(4);
    corvane.setSlider(5);
    EXPECT_EQ(corvane.grid.L_Info_User, Info_For_Bytes_3_4(corvane.cellTexts()));
    EXPECT_NE(corvane.grid.L_Info_User, u"Предмет №_350 <Имячко> должен быть у НПЦ"_s);
}

} // namespace
