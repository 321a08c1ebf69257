/*
 * Keeps the texts and colours of the byte cells and the help of the marked field. Which field is
 * marked is not stored as a number: it is read back from the colours, so colouring cells also
 * changes what counts as marked.
 */
#include "record_grid/record_grid.h"

Cells RecordGrid::texts() const
{
    Cells texts;
    for (int b = 1; b <= npc::RecordBytes; ++b)
        cellAt(texts, b) = cell(b).text;
    return texts;
}

void RecordGrid::setTexts(const Cells& texts)
{
    for (int b = 1; b <= npc::RecordBytes; ++b)
        cell(b).text = cellAt(texts, b);
}

void RecordGrid::All_L_Color_Back()
{
    for (ByteCell& c : cells)
        c.color = CellColor::ColorNormal;
}

void RecordGrid::L_All_Cls()
{
    for (ByteCell& c : cells)
        c.text.clear();
}

void RecordGrid::colorField(const Field& field, CellColor color)
{
    for (int b = field.firstCell; b <= field.lastCell(); ++b)
        cell(b).color = color;
}

// The first match in field order wins. In a two-cell field the hover colour counts on the first
// cell and the selected colour on the second.
int RecordGrid::markedField() const
{
    for (int f = 0; f < FieldCount; ++f) {
        const Field& field = Fields[static_cast<size_t>(f)];
        const int secondCell = field.cellCount > 1 ? field.firstCell + 1 : field.firstCell;
        if (cell(field.firstCell).color == CellColor::ColorHover
            || cell(secondCell).color == CellColor::ColorSelected)
            return f;
    }
    return -1;
}

void RecordGrid::showHeading(const Field& field)
{
    L_NByte = field.headingText();
    showHelpOf(L_NByte);
}

void RecordGrid::showHelpOf(const QString& heading)
{
    // The heading is kept so that renderHelp can make the text again later without being told the
    // field.
    HelpHeading = heading;
    renderHelp();
}

void RecordGrid::renderHelp()
{
    Help = HelpHeading.isEmpty() ? QString() : Position::fieldHelpText(HelpHeading);
}
