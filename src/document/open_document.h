#pragma once

#include "document/file_access.h"
#include "document/file_stamp.h"
#include "document/npc_file.h"
#include "document/undo_history.h"

#include <QString>

#include <optional>

// The document open in the editor: its bytes and kind (NpcDocument), the file it belongs to
// or none (an untitled document, made by File > New), what that file held when it was opened
// or last saved, the bytes last saved, and the history of its changes. Everything the window
// shows about the document is made from this; nothing is read back from what it shows.
//
// Every change of the document goes through it: each change of the bytes is one step of its
// history, made here, and moves its revision on, which tells the other windows that what
// they show of it is out of date.
class OpenDocument : private NpcDocument {
public:
    // Where the document belongs.
    enum class FileState {
        Exists,   // its file is there
        Untitled, // it has no file yet
        Gone,     // its file has been removed or moved (or there is no document)
    };

    // The path pane's text for the untitled document.
    static const QString UntitledPath; // "...\new.npc"

    // The absolute path of its file; empty for the untitled document and before the first.
    const QString& path() const { return path_; }
    bool isUntitled() const { return isLoaded() && path_.isEmpty(); }
    // The path as the window names it: the file's path with the system's separators
    // (Z:\mods\057.npc on Windows), UntitledPath, or "" with no document.
    QString pathText() const;
    // The name of its file, "new.npc" for the untitled document, "" with no document.
    QString fileName() const;
    FileState fileState() const;
    // The folder of its file, when that folder is there; "" otherwise.
    QString folder() const;
    // Whether `path` names the document's own file (both existing, the same file).
    bool isOwnFile(const QString& path) const;
    // What its file held when it was opened or last saved (nothing for the untitled one).
    const FileStamp& stamp() const { return stamp_; }
    // Whether the file at `path` (its own) holds other bytes than it did then.
    bool changedOnDiskSince(const QString& path) const { return changedOnDisk(path, stamp_); }

    // Reads the file at `path`: when it is a whole NPC file it becomes the document, with a
    // new history; otherwise the document stays as it was. The read's result either way.
    NpcReadResult open(const QString& path);
    // The new, all-zero, untitled document, with a new history.
    void create();
    // A new untitled document that holds these 1600 bytes (of either kind), with a new
    // history; unsaved unless they are all zero, as if typed into a new document.
    void createWith(QByteArrayView bytes);
    // Writes the document to `path`. Written, the document belongs to that file and counts
    // as saved; otherwise it stays as it was.
    WriteResult saveTo(const QString& path);
    // The document now counts as saved, as it is.
    void markSaved() { SavedNpcFile = NpcFile; }

    // ---- what it holds
    using NpcDocument::bytes;
    using NpcDocument::cellsOfRecord;
    using NpcDocument::hasUnsavedChanges;
    using NpcDocument::isLoaded;
    using NpcDocument::slot;
    // The whole file as 3200 hex digits; "" before the first document.
    const QString& hex() const { return NpcFile; }
    FileKind kind() const { return Kind; }
    // The document as a plain NpcDocument, for what reads any document.
    const NpcDocument& content() const { return *this; }

    // Counts the changes of what the other windows show of the document: it moves on with
    // every change of its bytes (a commit, an applied text, an undo, a redo), with every new
    // document (opened, created, read again) and when it comes to belong to another file (a
    // save to another path). An equal revision means the document is as it was; a commit or
    // an applied text that changes no byte leaves it where it is.
    quint64 revision() const { return revision_; }

    // ---- the record the cells hold
    // The record whose bytes the main window's cells hold from now on (1..50; 0 for none):
    // commitCells takes the cells into it. Showing a record changes nothing in the document.
    int shownRecord() const { return ShownRecord; }
    void showRecord(int record) { ShownRecord = record; }

    // ---- changes and their history
    // Takes the cells into the shown record (New_Data); a change of the bytes is one step.
    void commitCells(const Cells& cells);
    // Takes `hex` (3200 digits, the document's own kind: its header stays as it is) as the
    // document's text, however many records it changes, as one step that names `record`
    // (1..50). No record is shown afterwards. True when the bytes changed; a text that changes
    // nothing, is not whole, or comes before the first document makes no step.
    bool applyText(const QString& hex, int record);
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // Steps back or forward: the bytes of the step put back, no record shown, and the record
    // that the step changed; nothing when there is no such step.
    std::optional<int> undo();
    std::optional<int> redo();
    const UndoHistory& history() const { return history_; }

private:
    void restore(const UndoHistory::Restore& restore);

    QString path_;
    FileStamp stamp_;
    UndoHistory history_;
    quint64 revision_ = 0;
};
