#include "editor/corvane.h"

#include "document/error_text.h"
#include "document/file_access.h"
#include "document/fatal.h"
#include "language/language.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The two entries of the NPC file dialogs; the second one's description in the language in use.
QString npcFilter()
{
    return u"*.npc|*.npc|"_s + language::translate("Corvane", "все файлы (*.*)") + u"|*.*"_s;
}

QString corvaneTitle()
{
    return language::translate("Corvane", "CORVANE");
}
const QString NewDocumentPath = u"...\\new.npc"_s;

bool fileExists(const QString& path)
{
    return !path.isEmpty() && path != NewDocumentPath && QFileInfo(path).isFile();
}

} // namespace

bool Corvane::saveStep(::PendingAction action)
{
    const bool offers = action == PendingAction::Save || action == PendingAction::SaveAs;
    if (offers || Document.hasUnsavedChanges()) {
        platform_.focusSlider();
        PendingAction = action;
        FileSave();
        if (PendingAction != PendingAction::Ok)
            return false;
    }
    return true;
}

void Corvane::saveStepThen(::PendingAction action, void (Corvane::*command)())
{
    if (saveStep(action))
        (this->*command)();
}

void Corvane::nOpen_Click()
{
    saveStepThen(PendingAction::Open, &Corvane::FileOpen);
}

QString Corvane::documentFolder() const
{
    if (!hasDocument() || SBar_2.isEmpty() || SBar_2 == NewDocumentPath)
        return {};
    const QFileInfo file(SBar_2);
    return file.absoluteDir().exists() ? file.absolutePath() : QString();
}

bool Corvane::isDocumentFile(const QString& path) const
{
    if (!hasDocument() || !fileExists(SBar_2) || !fileExists(path))
        return false;
    const QString own = QFileInfo(SBar_2).canonicalFilePath();
    return !own.isEmpty() && own == QFileInfo(path).canonicalFilePath();
}

bool Corvane::mayReplaceDocumentFile(const QString& path)
{
    if (!changedOnDisk(path, DocumentStamp))
        return true;
    const MessageAnswer answer = platform_.message(
        MessageIcon::Question, corvaneTitle(),
        language::translate("Corvane", "Файл %1 изменён на диске после открытия или сохранения.\r\nЗаменить его?")
            .arg(path),
        MessageButtons::YesNo);
    return answer == MessageAnswer::Yes;
}

FileDialogRequest Corvane::npcOpenRequest(const QString& title)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = npcFilter();
    request.selectedEntry = 1;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    return request;
}

void Corvane::FileOpen()
{
    const FileDialogRequest request = npcOpenRequest(language::translate("Corvane", "CORVANE - OPEN FILE..."));
    for (;;) {
        const FileDialogResult chosen = platform_.openFileDialog(request);
        if (!chosen.accepted)
            return;
        if (openChosenFile(chosen.path, chosen.fileName) != OpenOutcome::WrongSize)
            return;
    }
}

Corvane::OpenOutcome Corvane::openChosenFile(const QString& path, const QString& fileName)
{
    FilePath = path;
    const NpcReadResult read = readNpcFile(FilePath);
    if (read.status == ReadStatus::WrongSize) {
        showError(MessageIcon::Exclamation, Position::ErrorCode::WrongSize);
        return OpenOutcome::WrongSize;
    }
    if (read.status != ReadStatus::Ok) {
        // The file vanished or cannot be read after the dialog: the open document, its
        // view and its panes stay as they were.
        showError(MessageIcon::Exclamation, Position::ErrorCode::ReadFailed);
        return OpenOutcome::Failed;
    }

    loadDocument(FilePath, fileName, read);
    return OpenOutcome::Opened;
}

void Corvane::loadDocument(const QString& path, const QString& fileName, const NpcReadResult& read)
{
    SBar_1 = sizePaneText();
    SBar_2 = path;
    SBar_3 = fileName.toUpper();
    Document.loadBytes(read.bytes); // ShownRecord becomes 0 before the slider moves
    DocumentStamp = read.stamp;
    CorrectBar();
    setSlider(0);
    resetViewForNewDocument();
}

void Corvane::resetViewForNewDocument()
{
    // Every way a new document comes into the window ends here: its history starts anew.
    history.reset(Document.bytes());
    speech.Check_Enabled = true;
    grid.All_L_Color_Back();
    speech.L_Edt.clear();
    grid.L_Info_User.clear();
    grid.SelectionFlag = SelectionFlag::Clear;
    nEdit_Enabled = false;
    nSave_Enabled = true;
    nSaveas_Enabled = true;
    SBar_3_ToolTip.clear();
    grid.Help.clear();
}

void Corvane::nNew_Click()
{
    saveStepThen(PendingAction::New, &Corvane::GreatNewFile);
}

void Corvane::GreatNewFile()
{
    Document.makeNew();
    DocumentStamp = {}; // no file behind it
    setSlider(0);
    SBar_1 = sizePaneText();
    SBar_2 = NewDocumentPath;
    SBar_3 = u"NEW.NPC"_s;
    resetViewForNewDocument();
}

void Corvane::nSave_Click()
{
    saveStepThen(PendingAction::Save, &Corvane::namePanesAfterSave);
}

void Corvane::nSaveas_Click()
{
    saveStepThen(PendingAction::SaveAs, &Corvane::namePanesAfterSave);
}

void Corvane::namePanesAfterSave()
{
    SBar_2 = FilePath;
    SBar_3 = QFileInfo(FilePath).fileName().toUpper();
    SBar_3_ToolTip.clear();
    CorrectBar();
}

void Corvane::FileSave()
{
    ForSave();
    if (PendingAction == PendingAction::Ok || PendingAction == PendingAction::Error)
        return;
    if (!Document.hasUnsavedChanges())
        return;

    const MessageAnswer answer =
        platform_.message(MessageIcon::Question, corvaneTitle(),
                          language::translate("Corvane", "Сохранить %1?").arg(SBar_2), MessageButtons::YesNoCancel);
    switch (answer) {
    case MessageAnswer::Yes:
        if (SaveState == SaveState::Old) {
            FilePath = SBar_2;
            if (!Save()) {
                PendingAction = PendingAction::Error;
                return;
            }
        } else {
            SaveAs();
            if (SaveState != SaveState::Saved) {
                PendingAction = PendingAction::Error;
                return;
            }
        }
        // Saved: the waiting command replaces the document or ends the program. Until it
        // does, the document stays whole and now counts as saved.
        Document.SavedNpcFile = Document.NpcFile;
        PendingAction = PendingAction::Ok;
        return;
    case MessageAnswer::No:
        // Not saved: the waiting command replaces the document; if it does not (a cancelled
        // dialog), the document stays open with its changes.
        PendingAction = PendingAction::Ok;
        return;
    default:
        PendingAction = PendingAction::Error;
        return;
    }
}

void Corvane::ForSave()
{
    const QString path = SBar_2;
    if (fileExists(path))
        SaveState = SaveState::Old;
    else if (path == NewDocumentPath)
        SaveState = SaveState::New;
    else
        SaveState = SaveState::NotFound;

    if (PendingAction == PendingAction::New || PendingAction == PendingAction::Open || PendingAction == PendingAction::Exit
        || PendingAction == PendingAction::Change)
        return;

    const auto finishSaveAs = [this] {
        SaveAs();
        settleSave(SaveState == SaveState::Saved);
    };

    if (PendingAction == PendingAction::Save) {
        if (SaveState == SaveState::Old) {
            FilePath = path;
            settleSave(Save());
            return;
        }
        if (SaveState == SaveState::NotFound) {
            // Something that is there but is no file (a folder, a FIFO) is named as what it is.
            const PathCheck there = checkRegularFile(path);
            if (there.type == PathType::Missing)
                platform_.message(MessageIcon::Critical, ErrorTitle(),
                                  language::translate("Corvane", "Файл %1 не найден!\r\nВозможно он был удален или перемещен")
                                      .arg(path));
            else
                platform_.message(MessageIcon::Critical, ErrorTitle(), Position::saveFailedText(there.errorString));
        }
        finishSaveAs();
        return;
    }
    if (PendingAction == PendingAction::SaveAs) {
        finishSaveAs();
        return;
    }
    Position::fatal(Position::errorText(Position::ErrorCode::MemoryFault));
}

void Corvane::settleSave(bool saved)
{
    if (saved) {
        Document.SavedNpcFile = Document.NpcFile;
        PendingAction = PendingAction::Ok;
    } else {
        PendingAction = PendingAction::Error;
    }
}

void Corvane::SaveAs()
{
    FileDialogRequest request;
    request.title = language::translate("Corvane", "CORVANE - SAVE AS...");
    request.filter = npcFilter();
    request.selectedEntry = 1;
    request.folder = documentFolder();
    request.confirmReplace = true;
    request.hideReadOnly = true;
    const FileDialogResult chosen = platform_.saveFileDialog(request);
    if (!chosen.accepted) {
        SaveState = SaveState::NotSaved;
        return;
    }
    FilePath = chosen.path;
    Save();
}

bool Corvane::Save()
{
    // The document's own file, written by another program since: replaced only when the
    // user says so; No ends the save as a cancelled one.
    if (isDocumentFile(FilePath) && !mayReplaceDocumentFile(FilePath)) {
        SaveState = SaveState::NotSaved;
        return false;
    }
    WriteResult written;
    if (Document.isLoaded())
        written = writeNpcFile(FilePath, Document.bytes());
    if (!written.ok()) {
        // A failed write leaves the file on disk as it was. The document stays open and
        // unsaved, and the command that asked for the save stops.
        SaveState = SaveState::NotSaved;
        platform_.message(MessageIcon::Critical, ErrorTitle(), Position::saveFailedText(written.errorString));
        return false;
    }
    SaveState = SaveState::Saved;
    // From now on the document is the file just written, whichever command saved it.
    DocumentStamp = written.stamp;
    namePanesAfterSave();
    reportWritten(FilePath);
    return true;
}
