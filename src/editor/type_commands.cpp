// Tools > Type: converting a file on disk between the two kinds, and the kind of the
// open document.

#include "editor/corvane.h"

#include "document/error_text.h"
#include "document/file_info.h"
#include "language/language.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

void Corvane::nCurrent_Click()
{
    if (!hasDocument()) {
        platform_.message(MessageIcon::Information, language::translate("Corvane", "CORVANE"),
                          Position::errorText(Position::ErrorCode::OpenFirst));
        return;
    }
    platform_.message(MessageIcon::Information, language::translate("Corvane", "FILE INFO:"), fileInfoText(Document));
}

void Corvane::nChaing_Click()
{
    FileDialogRequest open = npcOpenRequest(language::translate("Corvane", "CORVANE - OPEN FILE FOR CHANGE"));
    open.folder = documentFolder();
    const FileDialogResult source = platform_.openFileDialog(open);
    if (!source.accepted)
        return;
    FilePath = source.path;
    NpcReadResult read = readNpcFile(FilePath);
    if (read.status == ReadStatus::WrongSize) {
        showError(MessageIcon::Exclamation, Position::ErrorCode::WrongSize);
        return;
    }
    if (read.status != ReadStatus::Ok)
        return;
    FileKind kind = kindOfBytes(read.bytes);

    FileDialogRequest target;
    target.title = kind == FileKind::Buka
                       ? language::translate("Corvane", "CORVANE - CURRENT TYPE: BUKA: АВ. SAVE AS...")
                       : language::translate("Corvane", "CORVANE - CURRENT TYPE: JA2:ENG.,UB:ENG.&RUS. SAVE AS...");
    // The entries' descriptions in the language in use, their patterns as they are.
    target.filter = language::translate("Corvane", "Buka:АВ") + u"|*.npc|"_s
                    + language::translate("Corvane", "Ja2:eng.,UB:eng.&rus.") + u"|*.npc"_s;
    target.selectedEntry = kind == FileKind::Ja2Ub ? 1 : 2;
    target.fileName = FilePath;
    target.folder = documentFolder();
    target.confirmReplace = true;
    target.hideReadOnly = true;
    const FileDialogResult chosen = platform_.saveFileDialog(target);
    if (!chosen.accepted)
        return;

    FileKind to;
    if (chosen.entry == 1) {
        to = FileKind::Buka;
    } else if (chosen.entry == 2) {
        to = FileKind::Ja2Ub;
    } else {
        platform_.message(MessageIcon::Critical, ErrorTitle(), Position::errorText(Position::ErrorCode::NotSaved));
        return;
    }
    if (to == kind)
        return;

    // The converted content goes to the file named in the second dialog: the opened file
    // itself unless the user named another one there.
    const QString destination = chosen.path.isEmpty() ? source.path : chosen.path;

    // Converting the open document's own file: the document is read again from it
    // afterwards, so its unsaved changes are offered for saving first, as before Open.
    const bool ownFile = isDocumentFile(destination);
    if (ownFile && Document.hasUnsavedChanges()) {
        platform_.focusSlider();
        PendingAction = PendingAction::Change;
        FileSave();
        if (PendingAction != PendingAction::Ok)
            return;
        // The save may have written the very file to convert: convert what it holds now.
        read = readNpcFile(source.path);
        if (read.status != ReadStatus::Ok)
            return;
        kind = kindOfBytes(read.bytes);
        if (to == kind)
            return;
    }

    if (const WriteResult written = writeNpcFile(destination, convertBytes(read.bytes, to)); !written.ok()) {
        platform_.message(MessageIcon::Critical, ErrorTitle(), Position::saveFailedText(written.errorString));
        return;
    }
    reportWritten(destination);
    if (!ownFile)
        return;
    const QString documentPath = SBar_2;
    const NpcReadResult converted = readNpcFile(documentPath);
    if (converted.status != ReadStatus::Ok) {
        // The document stays as it was; its file no longer matches it, so a later Save
        // asks before replacing the conversion.
        showError(MessageIcon::Exclamation, Position::ErrorCode::ReadFailed);
        return;
    }
    loadDocument(documentPath, QFileInfo(documentPath).fileName(), converted);
}
