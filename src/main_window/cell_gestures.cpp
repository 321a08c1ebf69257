// Hover, click and double-click over the 32 byte cells, driven by the field table.

#include "main_window/corvane.h"

#include "document/hex.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int Byte14Field = fieldIndexOfCell(14);

// Cells are numbered from 1 and the array from 0, hence the c - 1.
void colorField(std::array<ByteCell, npc::RecordBytes>& cells, const Field& field, CellColor color)
{
    for (int c = field.firstCell; c <= field.lastCell(); ++c)
        cells[static_cast<size_t>(c - 1)].color = color;
}

} // namespace

// Hovering marks the whole field under the pointer. While SelectionFlag is set the marking stays
// put, and only the selected field still shows its reading.
void Corvane::cellMouseMove(int cell)
{
    if (!Move_L())
        return;
    L_Info_Line = CellHint;
    const int f = fieldIndexOfCell(cell);
    const Field& field = Fields[static_cast<size_t>(f)];
    // colorField paints a field's cells together, so the first cell's colour answers for the whole
    // field.
    if (cells[static_cast<size_t>(field.firstCell - 1)].color == CellColor::ColorSelected) {
        showFieldReading(f);
        return;
    }
    if (!SelectionFlag.isEmpty())
        return;
    All_L_Color_Back();
    colorField(cells, field, CellColor::ColorHover);
    L_NByte = field.headingText();
    Help = Position::fieldHelpText(L_NByte);
    showFieldReading(f);
}

void Corvane::cellClick(int cell)
{
    if (!Move_L())
        return;
    const int f = fieldIndexOfCell(cell);
    const Field& field = Fields[static_cast<size_t>(f)];
    if (cells[static_cast<size_t>(field.firstCell - 1)].color != CellColor::ColorSelected) {
        All_L_Color_Back();
        colorField(cells, field, CellColor::ColorSelected);
        L_NByte = field.headingText();
        Help = Position::fieldHelpText(L_NByte);
        showFieldReading(f);
        SelectionFlag = u"1"_s;
    } else {
        // A click on the selected field releases it to the hover colour, and clearing the flag
        // lets hovering mark other fields again.
        colorField(cells, field, CellColor::ColorHover);
        SelectionFlag.clear();
    }
}

void Corvane::cellDblClick(int /*cell*/)
{
    Dbl_Click_All_L();
}

void Corvane::Dbl_Click_All_L()
{
    if (!Move_L())
        return;
    // Cleared before the editor shows; FolderLists::activate, for one, refuses to open a result
    // while it is false.
    Enabled = false;
    windows_.showByteEditor();
}

void Corvane::showFieldReading(int fieldIndex)
{
    const Cells texts = cellTexts();
    L_Info_User = fieldReading(fieldIndex, texts);
    if (fieldIndex == Byte14Field)
        speechStepOfByte14();
}

void Corvane::speechStepOfByte14()
{
    // Record_Exsist is true when the cells are all zero, so this branch is the empty record.
    if (Record_Exsist()) {
        L_Edt.clear();
        return;
    }
    if (!Check_Value)
        return;
    const int v = byteAt(cellTexts(), 14);
    // A value of 12 puts "12" in L_Message and calls Read_EDT; 255 skips that call and leaves
    // "-1".
    if (v != 255) {
        L_Message = QString::number(v);
        Read_EDT();
    } else {
        L_Edt = u"Игнорируетя"_s;
        L_Message = u"-1"_s;
    }
}
