#include "document/open_document.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

const QString OpenDocument::UntitledPath = u"...\\new.npc"_s;

QString OpenDocument::pathText() const
{
    return isUntitled() ? UntitledPath : QDir::toNativeSeparators(path_);
}

QString OpenDocument::fileName() const
{
    if (isUntitled())
        return u"new.npc"_s;
    return path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
}

OpenDocument::FileState OpenDocument::fileState() const
{
    if (!path_.isEmpty())
        return QFileInfo(path_).isFile() ? FileState::Exists : FileState::Gone;
    return isLoaded() ? FileState::Untitled : FileState::Gone;
}

QString OpenDocument::folder() const
{
    if (!isLoaded() || path_.isEmpty())
        return {};
    const QFileInfo file(path_);
    return file.absoluteDir().exists() ? file.absolutePath() : QString();
}

bool OpenDocument::isOwnFile(const QString& path) const
{
    if (!isLoaded() || fileState() != FileState::Exists || path.isEmpty() || path == UntitledPath
        || !QFileInfo(path).isFile())
        return false;
    // Canonical paths resolve symbolic links and relative parts, so two spellings of one file
    // compare equal. The result is empty if the file has vanished since the test above, and two
    // empty texts must not count as a match.
    const QString own = QFileInfo(path_).canonicalFilePath();
    return !own.isEmpty() && own == QFileInfo(path).canonicalFilePath();
}

NpcReadResult OpenDocument::open(const QString& path)
{
    NpcReadResult read = readNpcFile(path);
    if (read.status != ReadStatus::Ok)
        return read;
    loadBytes(read.bytes); // no record shown
    path_ = path;
    stamp_ = read.stamp;
    history_.reset(read.bytes);
    ++revision_;
    return read;
}

void OpenDocument::create()
{
    makeNew();
    path_.clear();
    stamp_ = {}; // no file behind it
    history_.reset(bytes());
    ++revision_;
}

void OpenDocument::createWith(QByteArrayView bytes)
{
    create();
    const QString untouched = NpcFile;
    loadBytes(bytes);
    // loadBytes has just marked the new bytes as saved. Putting the all-zero text back as the
    // saved copy makes hasUnsavedChanges true unless the bytes are all zero too.
    SavedNpcFile = untouched;
    history_.reset(this->bytes());
    // create() has moved the revision on for the new document already.
}

WriteResult OpenDocument::saveTo(const QString& path)
{
    if (!isLoaded())
        return {};
    WriteResult written = writeNpcFile(path, bytes());
    if (!written.ok())
        return written; // the file on disk is as it was, and so is the document
    if (path != path_)
        ++revision_; // it belongs to another file now
    path_ = path;
    stamp_ = written.stamp;
    markSaved();
    return written;
}

void OpenDocument::commitCells(const Cells& cells)
{
    const QString before = NpcFile;
    const int committed = ShownRecord;
    New_Data(cells);
    if (NpcFile == before)
        return;
    history_.record(bytes(), committed);
    ++revision_;
}

bool OpenDocument::applyText(const QString& hex, int record)
{
    ShownRecord = 0; // the cells' texts are no record's now
    if (!isLoaded() || hex.size() != npc::HexLength || record < 1 || record > npc::RecordCount)
        return false;
    // The kind stays the document's, and so does a Buka header.
    QString text = hex;
    if (Kind == FileKind::Buka)
        text.replace(0, HeaderText.size(), HeaderText);
    if (text == NpcFile)
        return false;
    NpcFile = std::move(text);
    Old_Data();
    history_.record(bytes(), record);
    ++revision_;
    return true;
}

std::optional<int> OpenDocument::undo()
{
    const auto step = history_.undo();
    if (!step)
        return std::nullopt;
    restore(*step);
    return step->record;
}

std::optional<int> OpenDocument::redo()
{
    const auto step = history_.redo();
    if (!step)
        return std::nullopt;
    restore(*step);
    return step->record;
}

void OpenDocument::restore(const UndoHistory::Restore& restore)
{
    // The kind stays the document's: a step never touches a Buka header.
    NpcFile = bytesToHex(restore.bytes);
    Old_Data();
    // The cells still show the record as it was before: nothing of theirs goes back into
    // the document.
    ShownRecord = 0;
    ++revision_;
}
