#pragma once

// The main window's logic with its byte editor: a double-click on a cell (Tools > Edit, a
// cell of the records table) opens the editor's logic on the window's cells, as the main
// window opens its dialog, with the records table's field chosen.

#include "editor/corvane_host.h"
#include "record_grid/edit.h"
#include "support/corvane_fixture.h"

#include <memory>

class ByteEditorFixture : public CorvaneFixture {
protected:
    CorvaneHost host{corvane, platform};
    std::unique_ptr<Edit> edit; // the editor opened last; null before
    int editorRowAtOpening = -2; // the window's EditorStartRow when it opened; -2 before

    ByteEditorFixture()
    {
        windows.onShowByteEditor = [this] {
            editorRowAtOpening = corvane.EditorStartRow;
            edit = std::make_unique<Edit>(host, platform);
            edit->Form_Load();
            if (corvane.EditorStartRow >= 0)
                edit->List_Click(corvane.EditorStartRow);
        };
    }
};
