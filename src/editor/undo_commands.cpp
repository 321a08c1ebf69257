// Tools > Undo and Redo over the document's history.

#include "editor/corvane.h"

void Corvane::nUndo_Click()
{
    if (const auto restore = history.undo())
        restoreFromHistory(*restore);
}

void Corvane::nRedo_Click()
{
    if (const auto restore = history.redo())
        restoreFromHistory(*restore);
}

void Corvane::restoreFromHistory(const UndoHistory::Restore& restore)
{
    // The kind stays the document's: a step never touches a Buka header.
    Document.NpcFile = bytesToHex(restore.bytes);
    Document.Old_Data();
    // The cells still show the record as it was before: nothing of theirs goes back into
    // the document. Showing the changed record fills them from the restored bytes.
    Document.ShownRecord = 0;
    if (Slider == restore.record)
        Slider_Change();
    else
        setSlider(restore.record);
}
