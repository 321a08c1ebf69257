#pragma once

#include "document/file_stamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File access for the core. Only regular files are read or written: a directory, a FIFO,
// a device, a socket or a symbolic link loop is refused before it is opened, so nothing
// blocks on one and nothing ever replaces one. Every byte written is checked.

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

// A regular file opened for reading, or for reading and writing in place. Anything else
// is refused by its type before it is opened; the open itself does not wait (a FIFO put
// there in the meantime is found by the check after opening and closed again).
class RegularFile {
public:
    enum class Access { Read, ReadWrite };

    explicit RegularFile(const QString& path, Access access = Access::Read);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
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
    bool fail(int error);

    int fd_ = -1;
    PathType type_ = PathType::Unknown;
    qint64 size_ = -1;
    FileFault fault_ = FileFault::None;
    QString errorString_;
};

enum class WriteStatus {
    Ok,      // the file holds exactly the new bytes
    Refused, // nothing was tried: the destination is not a regular file, or its name cannot be used
    Failed,  // the write failed; the file is as it was (or still absent) and no temporary file is left
    Damaged, // writing in place failed and so did putting the old bytes back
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
// checked, and only then is it renamed over the old file. When the folder takes no new
// file but the file itself is writable, the file is written in place: its old bytes stay
// in memory until the new ones are written and read back equal, and are written back if
// that fails.
WriteResult writeFileSafely(const QString& path, QByteArrayView bytes);
