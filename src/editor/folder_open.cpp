// The folder window's way into the main window: a result opens its file at its field.

#include "editor/corvane.h"

#include "semantics/field_table.h"

bool Corvane::openAtField(const QString& path, int record, int fieldIndex)
{
    if (!saveStep(PendingAction::Open) || !openPath(path))
        return false;
    setSlider(record);
    // The click of the user on the field's first cell; it does nothing where the cells are
    // not live.
    if (fieldIndex >= 0 && fieldIndex < FieldCount)
        cellClick(Fields[static_cast<size_t>(fieldIndex)].firstCell);
    return true;
}

void Corvane::reportWritten(const QString& path)
{
    fileWritten.tell(path);
}
