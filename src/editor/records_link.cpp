// The main window's side of the records table: a cell there opens the byte editor.

#include "editor/corvane.h"

#include "semantics/field_table.h"

void Corvane::editRecordField(int record, int fieldIndex)
{
    if (!hasDocument() || record < 1 || record > npc::RecordCount || fieldIndex < 0 || fieldIndex >= FieldCount)
        return;
    setSlider(record);
    // Bytes 29-32 of the short record are not there to edit.
    const Field& field = Fields[static_cast<size_t>(fieldIndex)];
    if (!Move_L() || field.firstCell > recordByteCount(Document.kind(), record)) {
        platform_.beep();
        return;
    }
    // The editor lists the fields in field-table order, bytes 29-32 from their first byte on,
    // so field f is row f.
    EditorStartRow = fieldIndex;
    Dbl_Click_All_L();
    EditorStartRow = -1;
}
