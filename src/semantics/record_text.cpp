/*
 * Turns the cells a field covers into spaced text or into a number; the field's own first cell,
 * last cell and width decide which bytes are taken.
 */
#include "semantics/record_text.h"

QString joinedCells(const Cells& cells, int firstCell, int lastCell)
{
    QString text;
    // Both ends are included: cells 3 to 4 give "5E 01", and a last cell below the first gives the
    // empty text.
    for (int c = firstCell; c <= lastCell; ++c) {
        if (c > firstCell)
            text += u' ';
        text += cellAt(cells, c);
    }
    return text;
}

QString fieldBytesText(const Field& field, const Cells& cells)
{
    return joinedCells(cells, field.firstCell, field.lastCell());
}

std::optional<int> fieldNumber(const Field& field, const Cells& cells)
{
    switch (field.width) {
    case FieldWidth::Byte:
        return byteAt(cells, field.firstCell);
    case FieldWidth::Word:
        return wordAt(cells, field.firstCell);
    case FieldWidth::Bytes4:
        break;
    }
    return std::nullopt;
}
