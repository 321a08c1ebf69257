/*
 * Runs the New, Open, Save and Save As commands on the one open document. They talk through two
 * text members: PendingAction carries the command's name into FileSave and is overwritten with OK$
 * or ERROR$ by the outcome, while SaveState first tells how the path in SBar_2 stands against the
 * disk and then whether the write succeeded. New and Open replace a changed document only after
 * OK$. Save writes to FilePath, which the step before it must have set.
 */
#include "main_window/corvane.h"

#include "document/error_text.h"
#include "document/fatal.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString NpcFilter = u"*.npc|*.npc|все файлы (*.*)|*.*"_s;
// The path shown for a document that has no file yet. ForSave compares against it to tell a new
// document from a file that has vanished.
const QString NewDocumentPath = u"...\\new.npc"_s;

bool fileExists(const QString& path)
{
    return !path.isEmpty() && path != NewDocumentPath && QFileInfo(path).isFile();
}

} // namespace

void Corvane::nOpen_Click()
{
    if (Document.hasUnsavedChanges()) {
        platform_.focusSlider();
        PendingAction = u"open"_s;
        FileSave();
        // A successful save and the answer No both end in OK$. Cancel, a cancelled save dialog or
        // a failed write ends in ERROR$, and the command stops here with the document still open.
        if (PendingAction != u"OK$"_s)
            return;
    }
    FileOpen();
}

FileDialogRequest Corvane::npcOpenRequest(const QString& title)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = NpcFilter;
    request.selectedEntry = 1;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    return request;
}

void Corvane::FileOpen()
{
    const FileDialogRequest request = npcOpenRequest(u"CORVANE - OPEN FILE..."_s);

    NpcReadResult read;
    FileDialogResult chosen;
    // Only a file of the wrong size brings the dialog back after its message; cancelling leaves
    // the method, and any other status ends the loop.
    for (;;) {
        chosen = platform_.openFileDialog(request);
        if (!chosen.accepted)
            return;
        // Set even when the file is then rejected. The save steps below set FilePath again, from
        // SBar_2 or from their dialog, before they write.
        FilePath = chosen.path;
        read = readNpcFile(FilePath);
        if (read.status != ReadStatus::WrongSize)
            break;
        showError(MessageIcon::Exclamation, 3);
    }
    if (read.status != ReadStatus::Ok) {
        // The file vanished or cannot be read after the dialog: the open document, its
        // view and its panes stay as they were.
        showError(MessageIcon::Exclamation, 6);
        return;
    }

    SBar_1 = u"1600 bytes"_s;
    // Filled before the slider moves, because Slider_Change stops early while SBar_2 is empty.
    SBar_2 = FilePath;
    SBar_3 = chosen.fileName.toUpper();
    Document.loadBytes(read.bytes); // ShownRecord becomes 0 before the slider moves
    CorrectBar();
    // Does nothing when the slider already stands at 0, so the view is reset separately below.
    setSlider(0);
    resetViewForNewDocument();
}

void Corvane::resetViewForNewDocument()
{
    Check_Enabled = true;
    All_L_Color_Back();
    L_Edt.clear();
    L_Info_User.clear();
    SelectionFlag.clear();
    nEdit_Enabled = false;
    nSave_Enabled = true;
    nSaveas_Enabled = true;
    SBar_3_ToolTip.clear();
    Help.clear();
}

void Corvane::nNew_Click()
{
    if (Document.hasUnsavedChanges()) {
        platform_.focusSlider();
        PendingAction = u"new"_s;
        FileSave();
        if (PendingAction != u"OK$"_s)
            return;
    }
    GreatNewFile();
}

void Corvane::GreatNewFile()
{
    Document.makeNew();
    setSlider(0);
    SBar_1 = u"1600 bytes"_s;
    SBar_2 = NewDocumentPath;
    SBar_3 = u"NEW.NPC"_s;
    resetViewForNewDocument();
}

void Corvane::nSave_Click()
{
    platform_.focusSlider();
    PendingAction = u"save"_s;
    FileSave();
    if (PendingAction == u"OK$"_s)
        namePanesAfterSave();
}

void Corvane::nSaveas_Click()
{
    platform_.focusSlider();
    PendingAction = u"saveas"_s;
    FileSave();
    if (PendingAction == u"OK$"_s)
        namePanesAfterSave();
}

// Copies the written path into SBar_2, from which ForSave takes the target: after a Save As, the
// next plain save goes to the new file.
void Corvane::namePanesAfterSave()
{
    SBar_2 = FilePath;
    SBar_3 = QFileInfo(FilePath).fileName().toUpper();
    SBar_3_ToolTip.clear();
    CorrectBar();
}

// For save and saveas ForSave does all the work and leaves OK$ or ERROR$. For new, open and exit
// it only sets SaveState, and the question below decides.
void Corvane::FileSave()
{
    ForSave();
    if (PendingAction == u"OK$"_s || PendingAction == u"ERROR$"_s)
        return;
    if (!Document.hasUnsavedChanges())
        return;

    const MessageAnswer answer =
        platform_.message(MessageIcon::Question, u"CORVANE"_s, u"Сохранить "_s + SBar_2 + u'?',
                          MessageButtons::YesNoCancel);
    switch (answer) {
    case MessageAnswer::Yes:
        // "old" means that SBar_2 names a file on disk, which is overwritten. Both other states
        // need a path from the dialog.
        if (SaveState == u"old"_s) {
            FilePath = SBar_2;
            if (!Save()) {
                PendingAction = u"ERROR$"_s;
                return;
            }
        } else {
            SaveAs();
            // Save sets SAVE$ only after a successful write; a cancelled dialog and a failed write
            // both leave NOSAVE$.
            if (SaveState != u"SAVE$"_s) {
                PendingAction = u"ERROR$"_s;
                return;
            }
        }
        // Saved: the waiting command replaces the document or ends the program. Until it
        // does, the document stays whole and now counts as saved.
        Document.SavedNpcFile = Document.NpcFile;
        PendingAction = u"OK$"_s;
        return;
    case MessageAnswer::No:
        // Not saved: the waiting command replaces the document; if it does not (a cancelled
        // dialog), the document stays open with its changes.
        PendingAction = u"OK$"_s;
        return;
    // Cancel, like any answer other than Yes and No, stops the waiting command.
    default:
        PendingAction = u"ERROR$"_s;
        return;
    }
}

// Sorts the document's path into three states: a file that exists is "old", NewDocumentPath is
// "new", and a path whose file was deleted or moved is "!new!".
void Corvane::ForSave()
{
    const QString path = SBar_2;
    if (fileExists(path))
        SaveState = u"old"_s;
    else if (path == NewDocumentPath)
        SaveState = u"new"_s;
    else
        SaveState = u"!new!"_s;

    if (PendingAction == u"new"_s || PendingAction == u"open"_s || PendingAction == u"exit"_s)
        return;

    const auto finishSaveAs = [this] {
        SaveAs();
        settleSave(SaveState == u"SAVE$"_s);
    };

    if (PendingAction == u"save"_s) {
        if (SaveState == u"old"_s) {
            FilePath = path;
            settleSave(Save());
            return;
        }
        if (SaveState == u"!new!"_s) {
            platform_.message(MessageIcon::Critical, ErrorTitle,
                              u"Файл "_s + path + u" не найден!\r\nВозможно он был удален или перемещен"_s);
        }
        // A new document comes straight here; for a vanished file the message above has told why a
        // path is asked for.
        finishSaveAs();
        return;
    }
    if (PendingAction == u"saveas"_s) {
        finishSaveAs();
        return;
    }
    // Reached only when PendingAction is none of new, open, exit, save and saveas.
    Position::fatal(Position::errorText(2));
}

void Corvane::settleSave(bool saved)
{
    if (saved) {
        Document.SavedNpcFile = Document.NpcFile;
        PendingAction = u"OK$"_s;
    } else {
        PendingAction = u"ERROR$"_s;
    }
}

void Corvane::SaveAs()
{
    FileDialogRequest request;
    request.title = u"CORVANE - SAVE AS..."_s;
    request.filter = NpcFilter;
    request.selectedEntry = 1;
    request.confirmReplace = true;
    request.hideReadOnly = true;
    const FileDialogResult chosen = platform_.saveFileDialog(request);
    if (!chosen.accepted) {
        SaveState = u"NOSAVE$"_s;
        return;
    }
    FilePath = chosen.path;
    // The result can be dropped because Save also records it in SaveState, which the callers read.
    Save();
}

bool Corvane::Save()
{
    if (!Document.isLoaded() || !writeNpcFile(FilePath, Document.bytes()).ok()) {
        // A failed write leaves the file on disk as it was. The document stays open and
        // unsaved, and the command that asked for the save stops.
        SaveState = u"NOSAVE$"_s;
        showError(MessageIcon::Critical, 8);
        return false;
    }
    SaveState = u"SAVE$"_s;
    return true;
}
