// Hover, click and double-click over the 32 byte cells, driven by the field table.

#include "editor/corvane.h"

#include "semantics/field_table.h"
#include "semantics/readings.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int Byte14Field = fieldIndexOfCell(14);

} // namespace

// With a field click-selected, moving over another field changes only the hint line, so the
// selected field's heading and reading stay up. Over the selected field itself the reading is made
// again.
void Corvane::cellMouseMove(int cell)
{
    if (!Move_L() || grid.cell(cell).text.isEmpty()) // cells 29..32 of the short record
        return;
    showHint(Hint::Cell);
    const int f = fieldIndexOfCell(cell);
    const Field& field = Fields[static_cast<size_t>(f)];
    // The colour of a field's first cell is taken as the state of the whole field.
    if (grid.cell(field.firstCell).color == CellColor::ColorSelected) {
        showFieldReading(f);
        return;
    }
    if (grid.SelectionFlag == SelectionFlag::Set)
        return;
    grid.All_L_Color_Back();
    grid.colorField(field, CellColor::ColorHover);
    grid.showHeading(field);
    showFieldReading(f);
}

// Works as a toggle: a second click on the selected field returns it to the hover colour and
// clears the flag, which lets cellMouseMove highlight other fields again.
void Corvane::cellClick(int cell)
{
    if (!Move_L() || grid.cell(cell).text.isEmpty())
        return;
    const int f = fieldIndexOfCell(cell);
    const Field& field = Fields[static_cast<size_t>(f)];
    if (grid.cell(field.firstCell).color != CellColor::ColorSelected) {
        grid.All_L_Color_Back();
        grid.colorField(field, CellColor::ColorSelected);
        grid.showHeading(field);
        showFieldReading(f);
        grid.SelectionFlag = SelectionFlag::Set;
    } else {
        grid.colorField(field, CellColor::ColorHover);
        grid.SelectionFlag = SelectionFlag::Clear;
    }
}

void Corvane::cellDblClick(int cell)
{
    if (grid.cell(cell).text.isEmpty())
        return;
    Dbl_Click_All_L();
}

void Corvane::Dbl_Click_All_L()
{
    if (!Move_L())
        return;
    // Form_Unload refuses to close the window while this is false.
    Enabled = false;
    windows_.showByteEditor();
}

void Corvane::showFieldReading(int fieldIndex)
{
    // The source takes its own copy of the cell texts, so the reading can be made again later from
    // the cells as they were now.
    showReading({ReadingSource::Kind::Field, fieldIndex, cellTexts()});
    if (fieldIndex == Byte14Field)
        speechStepOfByte14();
}

void Corvane::markField(int fieldIndex)
{
    if (!Move_L() || fieldIndex < 0 || fieldIndex >= FieldCount)
        return;
    const Field& field = Fields[static_cast<size_t>(fieldIndex)];
    grid.All_L_Color_Back();
    // The colour has to agree with SelectionFlag, because cellMouseMove and cellClick decide by
    // both.
    grid.colorField(field, grid.SelectionFlag == SelectionFlag::Set ? CellColor::ColorSelected : CellColor::ColorHover);
    grid.showHeading(field);
    showFieldReading(fieldIndex);
}

void Corvane::showMarkedField()
{
    if (!Move_L())
        return;
    if (const int marked = grid.markedField(); marked >= 0) {
        grid.showHeading(Fields[static_cast<size_t>(marked)]);
        showFieldReading(marked);
    }
}

void Corvane::speechStepOfByte14()
{
    const Cells texts = cellTexts();
    // Tested before Check_Value, so an all-zero record empties the viewer even with speech
    // switched off.
    if (isAllZero(texts)) {
        speech.showText({});
        return;
    }
    if (!speech.Check_Value)
        return;
    // Values 0 to 254 are message numbers: cell text "0A" gives message 10. "FF" gives 255, which
    // means no message and is stored as -1.
    const int v = byteAt(texts, 14);
    if (v != 255) {
        speech.message = v;
        Read_EDT();
    } else {
        speech.showIgnored();
        speech.message = -1;
    }
}
