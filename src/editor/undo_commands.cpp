// Tools > Undo and Redo over the document's history.

#include "editor/corvane.h"

void Corvane::nUndo_Click()
{
    if (const auto record = Document.undo())
        showRestoredRecord(*record);
}

void Corvane::nRedo_Click()
{
    if (const auto record = Document.redo())
        showRestoredRecord(*record);
}

void Corvane::showRestoredRecord(int record)
{
    // The cells still show the record as it was before: nothing of theirs went back into the
    // document. Showing the changed record fills them from the restored bytes.
    if (Slider == record)
        Slider_Change();
    else
        setSlider(record);
}
