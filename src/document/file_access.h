#pragma once

#include "document/file_stamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

namespace file_layer {
class Handle;
}

// File access for the core. Only regular files are read or written: a directory, a FIFO,
// a device, a socket or a symbolic link loop is refused before it is opened, so nothing
// blocks on one and nothing ever replaces one. Every byte written is checked.
//
// On Unix the layer works through the POSIX calls (a type check, an open that does not
// wait, a second check on the descriptor); on other systems through Qt's file classes
// (QFileInfo, QFile, QSaveFile) with the same results, where on Windows a file is opened
// for reading through the system's own calls (CreateFileW, its type and size asked of the
// handle). Both are built on Unix, and the tests run against both.

enum class FileFault {
    None,
    NoSuchFile,       // "no such file"
    NotRegularFile,   // "not a regular file (a directory)", "(a FIFO)", "(a device)", ...
    PermissionDenied, // "permission denied"
    FileTooLarge,     // "file too large": the file size limit of the process
    NoSpace,          // "no space left on device"
    NameNotEncodable, // the name holds bytes that are not UTF-8 and cannot be written to
    ReadBackDiffers,  // a file written in place did not read back as written
    Other,            // the system's own reason
};

// The way to the system that the functions below take.
enum class FileLayer {
    Posix,    // Unix only
    Portable, // Qt's file classes: the only one elsewhere
};
// Posix on Unix (unless built with CORVANE_PORTABLE_FILES), Portable elsewhere.
FileLayer fileLayer();
// Chooses the layer for the whole process (the tests run their cases under both); false
// when this system has no such layer.
bool useFileLayer(FileLayer layer);

// A file size limit must fail the write that exceeds it (EFBIG, as a full disk fails with
// ENOSPC) rather than end the process: both programs call this first thing. Nothing where
// the system has no such signal.
void ignoreFileSizeSignal();

// The files that writeFileSafely makes beside a file carry a name of their own. "057.npc"
// gets "057.npc.k3Jq9Z.corvane-tmp" for its new content until it is renamed over the file,
// and, while it is written in place, "057.npc.k3Jq9Z.corvane-old" for a copy of its old
// content, removed once the new content reads back. A file of either name that is still there
// was left by a write that was cut off (a kill, a power failure).
inline constexpr char16_t TemporarySuffix[] = u".corvane-tmp";
inline constexpr char16_t OldCopySuffix[] = u".corvane-old";

enum class LeftoverKind {
    Temporary, // the new content of a save that did not finish: the file is as it was before it
    OldCopy,   // the old content of a file whose write in place did not finish
};
struct Leftover {
    QString meantFor; // the name of the file it was made beside
    LeftoverKind kind;
};
// What a file of that name was left by; none for any other name.
std::optional<Leftover> leftoverFileOf(QStringView name);
// The name of the file it was made beside, of either kind; none for any other name.
std::optional<QString> leftoverOf(QStringView name);

// The reason for a system error number as the results below give it: "no such file",
// "permission denied", "file too large", "no space left on device", ...
QString reasonOfError(int error);

// File names that come from the system as bytes (the command line). Valid UTF-8 becomes
// its text; every byte that is not part of valid UTF-8 becomes the lone surrogate
// U+DC80..U+DCFF, so that nativeFileName gives the very same bytes back and a name that is
// not UTF-8 still opens.
QString fileNameFromNative(QByteArrayView name);
QByteArray nativeFileName(QStringView name);
// Whether the name holds such a byte.
bool hasUndecodedBytes(QStringView name);
// The byte that the character at i stands for (0x80..0xFF), or -1 for a character.
int undecodedByteAt(QStringView name, qsizetype i);

// What is at a path, following symbolic links.
enum class PathType {
    Missing,   // nothing (or a dangling link, or a path through a non-directory)
    Regular,   // a regular file
    Directory, // a directory
    Special,   // a FIFO, a device or a socket
    Unknown,   // the path cannot be examined: a symbolic link loop, a directory on the way
               // that is not searchable
};

struct PathCheck {
    PathType type = PathType::Unknown;
    qint64 size = -1;      // of a regular file
    FileFault fault = FileFault::None; // None exactly for a regular file
    QString errorString;   // why it is not one: "no such file", "not a regular file (a FIFO)", ...
};

// Examines the path without opening anything.
PathCheck checkRegularFile(const QString& path);

// The names of everything in a folder ("." and ".." left out), in no particular order, as
// the system gives them: on POSIX as bytes (fileNameFromNative), so that a name that is not
// UTF-8 is listed and opens. None when the folder cannot be listed.
std::optional<QStringList> folderEntryNames(const QString& folder);

// Makes the folder at path and those above it that are missing. Empty when the folder is there
// (made now or before); otherwise the reason it is not ("permission denied", "no space left
// on device", "... is not a folder"). `made`, when given, gets the folders made, outermost
// first, so that a caller whose work failed can take them away again.
QString makeFolder(const QString& path, QStringList* made = nullptr);

// A regular file opened for reading, or for reading and writing in place. Anything else
// is refused by its type before it is opened; the open itself does not wait (a FIFO put
// there in the meantime is found by the check after opening and closed again).
class RegularFile {
public:
    // ReadOwnFile: reading, where a symbolic link is refused rather than followed.
    enum class Access { Read, ReadWrite, ReadOwnFile };

    explicit RegularFile(const QString& path, Access access = Access::Read);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    // The type found at the path when opening was refused.
    PathType type() const { return type_; }
    // The size when it was opened.
    qint64 size() const { return size_; }

    // Each returns false on failure and leaves the reason in fault() and errorString().
    bool readAt(qint64 offset, qint64 length, QByteArray& bytes); // exactly length bytes
    bool readAll(QByteArray& bytes);
    bool writeAt(qint64 offset, QByteArrayView bytes); // every byte, or false
    bool resize(qint64 size);
    bool sync(); // to the device, where the file system offers it

    FileFault fault() const { return fault_; }
    const QString& errorString() const { return errorString_; }

private:
    std::unique_ptr<file_layer::Handle> handle_;
    PathType type_ = PathType::Unknown;
    qint64 size_ = -1;
    FileFault fault_ = FileFault::None;
    QString errorString_;
};

enum class WriteStatus {
    Ok,      // the file holds exactly the new bytes
    Refused, // nothing was tried: the destination is not a regular file, or its name cannot be used
    Failed,  // the write failed; the file is as it was (or still absent) and no temporary file is left
    Damaged, // writing in place failed and so did putting the old bytes back; a copy of them
             // is kept beside the file where its folder took one (errorString names it)
};

struct WriteResult {
    WriteStatus status = WriteStatus::Failed;
    FileFault fault = FileFault::None;
    QString errorString; // the reason, one line: "file too large", "not a regular file (a FIFO)", ...
    bool inPlace = false; // no temporary file could be made beside it: written over the old bytes
    FileStamp stamp;      // of the new content, when Ok

    bool ok() const { return status == WriteStatus::Ok; }
};

// Replaces the content of the file at path (creating it when there is none) with bytes.
// The new content goes into a temporary file beside it, every write and the sync are
// checked, and only then is it renamed over the old file; a symbolic link is followed and
// stays a link (a dangling one too: the file it names is made), the file keeps its
// permissions. When the folder takes no new file but the file itself is writable, the file
// is written in place: its old bytes stay in memory until the new ones are written and read
// back equal, and are written back if that fails. A file with more than one (hard) link, or
// one whose owner or group the new file could not be given, is written in place too, so that
// its links and its owner stay; while it is, a copy of its old content is kept beside it
// (OldCopySuffix), so that a write cut off by a kill or a power failure leaves the old
// content on the disk. (A folder that takes no new file takes no copy either.)
WriteResult writeFileSafely(const QString& path, QByteArrayView bytes);

// Several files written as one. Each file's new content is made ready as writeFileSafely makes
// it (a temporary file beside it; a file to be written in place opened and its old bytes read),
// and nothing is put in place before all are ready: commit() syncs every temporary file first
// (all of them written before the first sync, so that the disk takes them together), then puts
// them in place. When one cannot be made ready, the group is dropped: every file stays as it
// was and no temporary file is left.
class FileGroupWrite {
public:
    FileGroupWrite();
    ~FileGroupWrite(); // what was not committed is dropped
    FileGroupWrite(const FileGroupWrite&) = delete;
    FileGroupWrite& operator=(const FileGroupWrite&) = delete;

    // Makes path's new content ready: Ok, or the reason it cannot be (nothing of it is left).
    WriteResult add(const QString& path, QByteArrayView bytes);
    qsizetype size() const;
    // Drops every file made ready: each stays as it was, no temporary file is left.
    void drop();

    struct Outcome {
        qsizetype placed = 0; // the files in place now
        QString failedPath;   // the file that could not be put in place, if any
        WriteResult failure;  // and why
        bool ok() const { return failedPath.isEmpty(); }
    };
    // Syncs every temporary file (one that fails: nothing is put in place), then puts every
    // file in place: those written in place first (one that fails has its old bytes back, and
    // so have those before it, and nothing is renamed), then the renames, in the order added.
    // Only a rename that fails, which leaves the files before it in place, makes a group
    // partly written; `placed` says how many are.
    Outcome commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The program's own files (the cell fonts' cache). Only a regular file that is no symbolic
// link, of at most maxBytes, is read; for anything else at the path (nothing, a link, a FIFO,
// a device, a larger file) there is nothing.
std::optional<QByteArray> readOwnFile(const QString& path, qint64 maxBytes);
// Replaces what is at path (nothing, a regular file, or a symbolic link, which is replaced
// itself and never followed) with a new file of bytes, made beside it and renamed over it. It
// is never written in place, so a second (hard) link keeps the old bytes, and it is not synced
// to the disk: what a crash loses costs only the work of making it again. Anything else at
// the path (a folder, a FIFO, a device) is refused and stays.
WriteResult replaceOwnFile(const QString& path, QByteArrayView bytes);

// For the tests of a write cut off between the temporary file and the rename (a kill, a
// power failure): called there, when set.
void setBeforeRenameHook(void (*hook)());
// For the tests of a write in place cut off in the middle: called, when set, with the new
// bytes written over the old ones, before the file is cut to their length and synced.
void setInPlaceWriteHook(void (*hook)());
