#include "editor/corvane.h"

#include "document/error_text.h"
#include "document/file_access.h"
#include "document/fatal.h"
#include "language/language.h"
#include "tables/npc_names.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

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
// The name pane: the file's name, and after the name of a character's own file (057 to
// 169) that character's name.
QString namePaneText(const QString& name)
{
    const QString head = name.left(3);
    bool isNumber = false;
    const double value = head.trimmed().toDouble(&isNumber);
    if (!isNumber || head.trimmed().isEmpty())
        return name;
    const long number = std::lround(value);
    if (number >= 57 && number < 170)
        return name + u" - "_s + Position::npcNameOf(static_cast<int>(number));
    return name;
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

bool Corvane::mayReplaceDocumentFile(const QString& path)
{
    if (!Document.changedOnDiskSince(path))
        return true;
    const MessageAnswer answer = platform_.message(
        MessageIcon::Question, corvaneTitle(),
        language::translate("Corvane", "Файл %1 изменён на диске после открытия или сохранения.\r\nЗаменить его?")
            .arg(QDir::toNativeSeparators(path)),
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
        if (openChosenFile(chosen.path) != OpenOutcome::WrongSize)
            return;
    }
}

Corvane::OpenOutcome Corvane::openChosenFile(const QString& path)
{
    const NpcReadResult read = loadDocument(path);
    if (read.status == ReadStatus::WrongSize) {
        showWrongSize(path, read);
        return OpenOutcome::WrongSize;
    }
    if (read.status != ReadStatus::Ok) {
        // The file vanished or cannot be read after the dialog: the open document, its
        // view and its panes stay as they were.
        showError(MessageIcon::Exclamation, Position::ErrorCode::ReadFailed);
        return OpenOutcome::Failed;
    }
    return OpenOutcome::Opened;
}

NpcReadResult Corvane::loadDocument(const QString& path)
{
    NpcReadResult read = Document.open(path); // no record is shown before the slider moves
    if (read.status != ReadStatus::Ok)
        return read;
    namePanes();
    setSlider(0);
    resetViewForNewDocument();
    return read;
}

void Corvane::namePanes()
{
    SBar_1 = hasDocument() ? sizePaneText() : QString();
    SBar_2 = Document.pathText();
    SBar_3 = namePane();
}

QString Corvane::namePane() const
{
    return namePaneText(Document.fileName().toUpper());
}

void Corvane::resetViewForNewDocument()
{
    // Every way a new document comes into the window ends here.
    suggestedName_.clear();
    speech.Check_Enabled = true;
    grid.All_L_Color_Back();
    speech.showText({});
    showReading({});
    grid.SelectionFlag = SelectionFlag::Clear;
    nEdit_Enabled = false;
    nSave_Enabled = true;
    nSaveas_Enabled = true;
    nameTip_ = false;
    SBar_3_ToolTip.clear();
    grid.showHelpOf({});
}

void Corvane::nNew_Click()
{
    saveStepThen(PendingAction::New, &Corvane::GreatNewFile);
}

void Corvane::GreatNewFile()
{
    Document.create();
    setSlider(0);
    namePanes();
    resetViewForNewDocument();
}

void Corvane::nSave_Click()
{
    saveStepThen(PendingAction::Save, &Corvane::namePanes);
}

void Corvane::nSaveas_Click()
{
    saveStepThen(PendingAction::SaveAs, &Corvane::namePanes);
}

void Corvane::FileSave()
{
    // Where the document belongs decides, as it is before the question is asked.
    const OpenDocument::FileState where = Document.fileState();
    ForSave(where);
    if (PendingAction == PendingAction::Ok || PendingAction == PendingAction::Error)
        return;
    if (!Document.hasUnsavedChanges())
        return;

    const MessageAnswer answer = platform_.message(MessageIcon::Question, corvaneTitle(),
                                                   language::translate("Corvane", "Сохранить %1?").arg(Document.pathText()),
                                                   MessageButtons::YesNoCancel);
    switch (answer) {
    case MessageAnswer::Yes:
        if (!(where == OpenDocument::FileState::Exists ? Save(Document.path()) : SaveAs())) {
            PendingAction = PendingAction::Error;
            return;
        }
        // Saved: the waiting command replaces the document or ends the program. Until it
        // does, the document stays whole and counts as saved.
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

void Corvane::ForSave(OpenDocument::FileState where)
{
    if (PendingAction == PendingAction::New || PendingAction == PendingAction::Open || PendingAction == PendingAction::Exit
        || PendingAction == PendingAction::Change)
        return;

    if (PendingAction == PendingAction::Save) {
        if (where == OpenDocument::FileState::Exists) {
            settleSave(Save(Document.path()));
            return;
        }
        if (where == OpenDocument::FileState::Gone) {
            // Something that is there but is no file (a folder, a FIFO) is named as what it is.
            const PathCheck there = checkRegularFile(Document.path());
            if (there.type == PathType::Missing)
                platform_.message(MessageIcon::Critical, ErrorTitle(),
                                  language::translate("Corvane", "Файл %1 не найден!\r\nВозможно он был удален или перемещен")
                                      .arg(Document.pathText()));
            else
                platform_.message(MessageIcon::Critical, ErrorTitle(), Position::saveFailedText(there.errorString));
        }
        settleSave(SaveAs());
        return;
    }
    if (PendingAction == PendingAction::SaveAs) {
        settleSave(SaveAs());
        return;
    }
    Position::fatal(Position::errorText(Position::ErrorCode::MemoryFault));
}

void Corvane::settleSave(bool saved)
{
    PendingAction = saved ? PendingAction::Ok : PendingAction::Error;
}

bool Corvane::SaveAs()
{
    FileDialogRequest request;
    request.title = language::translate("Corvane", "CORVANE - SAVE AS...");
    request.filter = npcFilter();
    request.selectedEntry = 1;
    request.folder = Document.folder();
    if (Document.isUntitled())
        request.fileName = suggestedName_;
    request.confirmReplace = true;
    request.hideReadOnly = true;
    const FileDialogResult chosen = platform_.saveFileDialog(request);
    return chosen.accepted && Save(chosen.path);
}

bool Corvane::Save(const QString& path)
{
    // The document's own file, written by another program since: replaced only when the
    // user says so; No ends the save as a cancelled one.
    if (Document.isOwnFile(path) && !mayReplaceDocumentFile(path))
        return false;
    const WriteResult written = Document.saveTo(path);
    if (!written.ok()) {
        // A failed write leaves the file on disk as it was. The document stays open and
        // unsaved, and the command that asked for the save stops.
        platform_.message(MessageIcon::Critical, ErrorTitle(), Position::saveFailedText(written.errorString));
        return false;
    }
    // From now on the document is the file just written, whichever command saved it.
    nameTip_ = false;
    SBar_3_ToolTip.clear();
    namePanes();
    reportWritten(path);
    return true;
}
