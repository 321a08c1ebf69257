/*
 * Moves between records and keeps the cells in step with the slider. setSlider clamps and stores
 * the position, then Slider_Change passes the texts on screen to the document, loads the new
 * record and settles what stays marked. Position 0 shows no record; records start at 1.
 */
#include "main_window/corvane.h"

#include "semantics/field_table.h"
#include "semantics/record_text.h"

using namespace Qt::StringLiterals;

void Corvane::setSlider(int position)
{
    position = std::clamp(position, 0, npc::RecordCount);
    // Asking for the present position runs nothing, so this cannot be used to reload a record.
    if (position == Slider)
        return;
    Slider = position;
    Slider_Change();
}

void Corvane::Slider_Change()
{
    const int p = Slider;
    L_NLine = u"Record #"_s + QString::number(p);
    // With no document named, only the record label follows the slider.
    if (SBar_2.isEmpty())
        return;
    // Must run before ShownRecord changes: New_Data gets the texts of the record being left while
    // ShownRecord still names it.
    Read_From_File();
    Document.ShownRecord = p;
    const bool complete = Record_Exsist_1();

    if (p == 0) {
        All_L_Color_Back();
        // Read_From_File loads nothing at position 0, so the old record's texts would otherwise
        // stay in the cells.
        L_All_Cls();
        nEdit_Enabled = false;
        L_Info_User.clear();
        L_NByte = u"Byte 0"_s;
        SelectionFlag.clear();
        return;
    }
    if (!complete) {
        nEdit_Enabled = false;
        L_Info_User = NoRecordText;
        L_NByte = u"Byte 0"_s;
        SelectionFlag.clear();
        All_L_Color_Back();
        return;
    }
    // A marked field keeps its marking across the change; its reading now describes the
    // new record. A field is marked when its first cell is highlighted or its second cell
    // (the same cell for a single byte) is selected.
    for (int f = 0; f < FieldCount; ++f) {
        const Field& field = Fields[static_cast<size_t>(f)];
        const int secondCell = field.cellCount > 1 ? field.firstCell + 1 : field.firstCell;
        if (cells[static_cast<size_t>(field.firstCell - 1)].color == CellColor::ColorHover
            || cells[static_cast<size_t>(secondCell - 1)].color == CellColor::ColorSelected) {
            showFieldReading(f);
            return;
        }
    }
    nEdit_Enabled = true;
}

void Corvane::nNext_Click()
{
    if (Slider < npc::RecordCount)
        setSlider(Slider + 1);
    else
        platform_.beep();
}

void Corvane::nBack_Click()
{
    if (Slider > 0)
        setSlider(Slider - 1);
    else
        platform_.beep();
}

void Corvane::Form_KeyUp(int keyCode)
{
    if (keyCode == 107)
        nNext_Click();
    else if (keyCode == 109)
        nBack_Click();
}

Cells Corvane::cellTexts() const
{
    Cells texts;
    for (size_t b = 0; b < cells.size(); ++b)
        texts[b] = cells[b].text;
    return texts;
}

void Corvane::Read_From_File()
{
    Document.New_Data(cellTexts());
    if (Slider == 0)
        return;
    const Cells record = Document.cellsOfRecord(Slider);
    for (size_t b = 0; b < cells.size(); ++b)
        cells[b].text = record[b];
}

// Tells whether the cells are all zero, not whether there is a record; Record_Exsist_1 tests that
// the cells are filled.
bool Corvane::Record_Exsist() const
{
    return isAllZero(cellTexts());
}

// One empty cell is enough to make the record incomplete, which Slider_Change answers with
// NoRecordText.
bool Corvane::Record_Exsist_1() const
{
    for (const ByteCell& cell : cells)
        if (cell.text.isEmpty())
            return false;
    return true;
}

// The gate for the cell gestures: a document in the panes, a position other than 0 and text in
// each cell.
bool Corvane::Move_L() const
{
    return !SBar_1.isEmpty() && Slider != 0 && Record_Exsist_1();
}

void Corvane::L_All_Cls()
{
    for (ByteCell& cell : cells)
        cell.text.clear();
}

// Resets colours only. SelectionFlag is separate, so a caller that ends a selection must clear it
// as well, or hovering stays blocked.
void Corvane::All_L_Color_Back()
{
    for (ByteCell& cell : cells)
        cell.color = CellColor::ColorNormal;
}
