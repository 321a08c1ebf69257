// Tools > Type: converting a file on disk between the two kinds, and the kind of the
// open document.

#include "editor/corvane.h"

#include "document/error_text.h"
#include "document/file_info.h"
#include "language/language.h"

using namespace Qt::StringLiterals;

void Corvane::nCurrent_Click()
{
    if (!hasDocument()) {
        platform_.message(MessageIcon::Information, language::translate("Corvane", "CORVANE"),
                          Position::errorText(Position::ErrorCode::OpenFirst));
        return;
    }
    platform_.message(MessageIcon::Information, language::translate("Corvane", "FILE INFO:"), fileInfoText(Document.content()));
}

void Corvane::nChaing_Click()
{
    FileDialogRequest open = npcOpenRequest(language::translate("Corvane", "CORVANE - OPEN FILE FOR CHANGE"));
    open.folder = Document.folder();
    const FileDialogResult source = platform_.openFileDialog(open);
    if (!source.accepted)
        return;
    NpcReadResult read = readNpcFile(source.path);
    if (read.status == ReadStatus::WrongSize) {
        showWrongSize(source.path, read);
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
    target.fileName = source.path;
    target.folder = Document.folder();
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
    const bool ownFile = Document.isOwnFile(destination);
    if (ownFile && Document.hasUnsavedChanges()) {
        if (!saveStep(PendingAction::Change))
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
    if (loadDocument(Document.path()).status != ReadStatus::Ok) {
        // The document stays as it was; its file no longer matches it, so a later Save
        // asks before replacing the conversion.
        showError(MessageIcon::Exclamation, Position::ErrorCode::ReadFailed);
    }
}
