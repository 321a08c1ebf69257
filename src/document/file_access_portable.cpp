// The file layer through Qt's own file classes, for systems without the POSIX calls: the
// type of what is at a path from QFileInfo (the kind of a special entry from the standard
// library's file status), reading through QFile, replacing through QSaveFile. The results
// are those of the POSIX layer: the same refusals, the same faults, the same fallback.
//
// On Windows a file opened for reading is reached through the system's own calls instead of
// QFile: one CreateFileW, the type and the size asked of the handle, ReadFile. QFile's open
// and its size() ask for the file's volume too (GetFileInformationByHandle), and the checks
// before and after the open look the path up again; that is most of the cost of reading a
// small file there, several times the read itself.

#include "document/file_layer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace file_layer {

namespace {

QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

std::filesystem::path systemPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// What failed, from the C library's error number where Qt's classes leave one (they do on
// Unix), else from the reason Qt gives.
Failure failureAfter(const QFileDevice& file, int error)
{
    if (error != 0)
        return failureOfError(error);
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return {FileFault::PermissionDenied, reasonOfError(EACCES)};
    case QFileDevice::ResourceError:
        return {FileFault::NoSpace, reasonOfError(ENOSPC)};
    case QFileDevice::OpenError:
        // Windows says "path not found" where POSIX says ENOENT or ENOTDIR: a folder on the
        // way that is not there, or is a file.
        if (!QFileInfo(QFileInfo(file.fileName()).absolutePath()).isDir())
            return {FileFault::NoSuchFile, reasonOfError(ENOENT)};
        return {FileFault::Other, lowerFirst(file.errorString())};
    default:
        return {FileFault::Other, lowerFirst(file.errorString())};
    }
}

// The type of what is at path and, for anything but a regular file, why it is not one.
PathCheck portableCheck(const QString& path)
{
    PathCheck check;
    if (path.isEmpty()) {
        check.type = PathType::Missing;
        check.fault = FileFault::NoSuchFile;
        check.errorString = reasonOfError(ENOENT);
        return check;
    }
    // The file classes take names as text: bytes that are not UTF-8 have no name there.
    if (hasUndecodedBytes(path)) {
        check.type = PathType::Unknown;
        check.fault = FileFault::NameNotEncodable;
        check.errorString = u"the name is not valid UTF-8"_s;
        return check;
    }
    const QFileInfo info(path);
    if (info.isFile()) {
        check.type = PathType::Regular;
        check.size = info.size();
        return check;
    }
    check.fault = FileFault::NotRegularFile;
    if (info.isDir()) {
        check.type = PathType::Directory;
        check.errorString = u"not a regular file (a directory)"_s;
        return check;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(systemPath(path), error);
    using std::filesystem::file_type;
    switch (status.type()) {
    case file_type::not_found:
        check.type = PathType::Missing;
        check.fault = FileFault::NoSuchFile;
        check.errorString = reasonOfError(ENOENT);
        return check;
    case file_type::fifo:
        check.type = PathType::Special;
        check.errorString = u"not a regular file (a FIFO)"_s;
        return check;
    case file_type::block:
    case file_type::character:
        check.type = PathType::Special;
        check.errorString = u"not a regular file (a device)"_s;
        return check;
    case file_type::socket:
        check.type = PathType::Special;
        check.errorString = u"not a regular file (a socket)"_s;
        return check;
    case file_type::none:
        check.type = PathType::Unknown;
        if (error == std::errc::too_many_symbolic_link_levels) {
            check.errorString = u"not a regular file (a symbolic link loop)"_s;
        } else if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
            check.type = PathType::Missing;
            check.fault = FileFault::NoSuchFile;
            check.errorString = reasonOfError(ENOENT);
        } else if (error == std::errc::permission_denied) {
            check.fault = FileFault::PermissionDenied;
            check.errorString = reasonOfError(EACCES);
        } else {
            check.fault = FileFault::Other;
            check.errorString = lowerFirst(QString::fromStdString(error.message()));
        }
        return check;
    default:
        // Neither a file nor a folder, though the standard library names no other kind.
        check.type = info.exists() ? PathType::Special : PathType::Missing;
        check.fault = info.exists() ? FileFault::NotRegularFile : FileFault::NoSuchFile;
        check.errorString = info.exists() ? u"not a regular file"_s : reasonOfError(ENOENT);
        return check;
    }
}

class PortableHandle final : public Handle {
public:
    explicit PortableHandle(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

    bool readAt(qint64 offset, qint64 length, QByteArray& bytes, Failure& failure) override
    {
        bytes.resize(length);
        qint64 done = 0;
        errno = 0;
        if (!file_->seek(offset))
            return fail(bytes, failure);
        while (done < length) {
            const qint64 n = file_->read(bytes.data() + done, length - done);
            if (n < 0)
                return fail(bytes, failure);
            if (n == 0) {
                bytes.clear();
                failure = {FileFault::Other, u"the file is shorter than it was when it was opened"_s};
                return false;
            }
            done += n;
        }
        return true;
    }

    bool readAll(QByteArray& bytes, Failure& failure) override
    {
        bytes.clear();
        errno = 0;
        if (!file_->seek(0))
            return fail(bytes, failure);
        char buffer[4096];
        for (;;) {
            const qint64 n = file_->read(buffer, sizeof buffer);
            if (n < 0)
                return fail(bytes, failure);
            if (n == 0)
                return true;
            bytes.append(buffer, n);
        }
    }

    bool writeAt(qint64 offset, QByteArrayView bytes, Failure& failure) override
    {
        errno = 0;
        if (!file_->seek(offset))
            return fail(failure);
        qint64 done = 0;
        while (done < bytes.size()) {
            const qint64 n = file_->write(bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return fail(failure);
            done += n;
        }
        return true;
    }

    bool resize(qint64 size, Failure& failure) override
    {
        errno = 0;
        return file_->resize(size) || fail(failure);
    }

    bool sync(Failure& failure) override
    {
        errno = 0;
        return file_->flush() || fail(failure);
    }

private:
    bool fail(Failure& failure)
    {
        failure = failureAfter(*file_, errno);
        return false;
    }
    bool fail(QByteArray& bytes, Failure& failure)
    {
        bytes.clear();
        return fail(failure);
    }

    std::unique_ptr<QFile> file_;
};

#ifdef Q_OS_WIN
Failure failureOfWindowsError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return {FileFault::NoSuchFile, reasonOfError(ENOENT)};
    case ERROR_ACCESS_DENIED:
        return {FileFault::PermissionDenied, reasonOfError(EACCES)};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {FileFault::NoSpace, reasonOfError(ENOSPC)};
    default:
        return {FileFault::Other, lowerFirst(qt_error_string(int(error)).trimmed())};
    }
}

// The name CreateFileW takes: Windows' separators, and a long absolute path in the form
// without the length limit of MAX_PATH, as QFile passes it.
std::wstring windowsName(const QString& path)
{
    QString name = QDir::toNativeSeparators(path);
    if (name.size() >= MAX_PATH - 12 && !name.startsWith(u"\\\\?\\"_s)) {
        name = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        name = name.startsWith(u"\\\\"_s) ? u"\\\\?\\UNC\\"_s + name.mid(2) : u"\\\\?\\"_s + name;
    }
    return name.toStdWString();
}

class WindowsHandle final : public Handle {
public:
    explicit WindowsHandle(HANDLE file) : file_(file) {}
    ~WindowsHandle() override { CloseHandle(file_); }
    WindowsHandle(const WindowsHandle&) = delete;
    WindowsHandle& operator=(const WindowsHandle&) = delete;

    bool readAt(qint64 offset, qint64 length, QByteArray& bytes, Failure& failure) override
    {
        bytes.resize(length);
        qint64 done = 0;
        while (done < length) {
            const qint64 n = readSome(offset + done, bytes.data() + done, length - done, failure);
            if (n < 0) {
                bytes.clear();
                return false;
            }
            if (n == 0) {
                bytes.clear();
                failure = {FileFault::Other, u"the file is shorter than it was when it was opened"_s};
                return false;
            }
            done += n;
        }
        return true;
    }

    bool readAll(QByteArray& bytes, Failure& failure) override
    {
        bytes.clear();
        char buffer[4096];
        for (;;) {
            const qint64 n = readSome(bytes.size(), buffer, sizeof buffer, failure);
            if (n < 0) {
                bytes.clear();
                return false;
            }
            if (n == 0)
                return true;
            bytes.append(buffer, n);
        }
    }

    bool writeAt(qint64 offset, QByteArrayView bytes, Failure& failure) override
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            OVERLAPPED at = {};
            at.Offset = DWORD(quint64(offset + done) & 0xFFFFFFFFu);
            at.OffsetHigh = DWORD(quint64(offset + done) >> 32);
            DWORD n = 0;
            const DWORD piece = DWORD(std::min<qint64>(bytes.size() - done, 1 << 30));
            position_ = -1;
            if (!WriteFile(file_, bytes.data() + done, piece, &n, &at) || n == 0)
                return fail(failure);
            done += n;
        }
        return true;
    }

    bool resize(qint64 size, Failure& failure) override
    {
        FILE_END_OF_FILE_INFO end;
        end.EndOfFile.QuadPart = size;
        return SetFileInformationByHandle(file_, FileEndOfFileInfo, &end, sizeof end) || fail(failure);
    }

    bool sync(Failure& failure) override { return FlushFileBuffers(file_) || fail(failure); }

private:
    // Up to `length` bytes at `offset`: how many were read (0 at the end), -1 on failure.
    // Read from where the last read ended without naming the offset: a read that names it
    // asks the system for the handle's completion port besides.
    qint64 readSome(qint64 offset, char* into, qint64 length, Failure& failure)
    {
        if (offset != position_) {
            LARGE_INTEGER to;
            to.QuadPart = offset;
            if (!SetFilePointerEx(file_, to, nullptr, FILE_BEGIN)) {
                position_ = -1;
                failure = failureOfWindowsError(GetLastError());
                return -1;
            }
            position_ = offset;
        }
        DWORD n = 0;
        if (!ReadFile(file_, into, DWORD(std::min<qint64>(length, 1 << 30)), &n, nullptr)) {
            position_ = -1;
            const DWORD error = GetLastError();
            if (error == ERROR_HANDLE_EOF)
                return 0;
            failure = failureOfWindowsError(error);
            return -1;
        }
        position_ += n;
        return n;
    }

    bool fail(Failure& failure)
    {
        failure = failureOfWindowsError(GetLastError());
        return false;
    }

    HANDLE file_;
    qint64 position_ = 0; // where the next read begins; -1 when not known
};

// A regular file opened for reading through CreateFileW. An open on Windows does not wait
// for what it opens (there is no FIFO that blocks it), so the open comes first and what was
// opened is looked at on its handle: a device or a pipe (a name such as NUL or CON, a pipe)
// and a folder are refused, and, where links are not followed, a link opened as itself. When
// the open fails, what is at the path says why, as the check before an open says it elsewhere.
Opened windowsOpenForReading(const QString& path, bool ownFile)
{
    Opened opened;
    const HANDLE file = CreateFileW(windowsName(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | (ownFile ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Nothing there, a folder (which the open refuses as "access denied"), ...
        const PathCheck there = portableCheck(path);
        opened.type = there.type;
        // ... or a regular file that does not open (no right to read it, another program
        // holds it).
        opened.failure = there.fault != FileFault::None ? Failure{there.fault, there.errorString}
                                                        : failureOfWindowsError(error);
        return opened;
    }
    auto handle = std::make_unique<WindowsHandle>(file);
    const DWORD kind = GetFileType(file);
    if (kind != FILE_TYPE_DISK) {
        opened.type = PathType::Special;
        opened.failure = {FileFault::NotRegularFile, kind == FILE_TYPE_PIPE ? u"not a regular file (a FIFO)"_s
                                                                            : u"not a regular file (a device)"_s};
        return opened;
    }
    FILE_STANDARD_INFO standard;
    if (!GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard)) {
        opened.type = PathType::Unknown;
        opened.failure = failureOfWindowsError(GetLastError());
        return opened;
    }
    if (standard.Directory) {
        opened.type = PathType::Directory;
        opened.failure = {FileFault::NotRegularFile, u"not a regular file (a directory)"_s};
        return opened;
    }
    if (ownFile) {
        FILE_BASIC_INFO basic;
        if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
            opened.type = PathType::Unknown;
            opened.failure = failureOfWindowsError(GetLastError());
            return opened;
        }
        if (basic.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            opened.type = PathType::Special;
            opened.failure = {FileFault::NotRegularFile, QString::fromUtf16(SymbolicLinkReason)};
            return opened;
        }
    }
    opened.type = PathType::Regular;
    opened.size = standard.EndOfFile.QuadPart;
    opened.handle = std::move(handle);
    return opened;
}
#endif

Opened portableOpen(const QString& path, RegularFile::Access access)
{
    Opened opened;
    const bool ownFile = access == RegularFile::Access::ReadOwnFile;
    if (ownFile && !hasUndecodedBytes(path) && QFileInfo(path).isSymLink()) {
        opened.type = PathType::Special;
        opened.failure = {FileFault::NotRegularFile, QString::fromUtf16(SymbolicLinkReason)};
        return opened;
    }
#ifdef Q_OS_WIN
    if (access != RegularFile::Access::ReadWrite && !path.isEmpty() && !hasUndecodedBytes(path))
        return windowsOpenForReading(path, ownFile);
#endif
    const PathCheck check = portableCheck(path);
    opened.type = check.type;
    if (check.fault != FileFault::None) {
        opened.failure = {check.fault, check.errorString};
        return opened;
    }
    auto file = std::make_unique<QFile>(path);
    const QIODevice::OpenMode mode =
        access == RegularFile::Access::ReadWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly;
    errno = 0;
    if (!file->open(mode | QIODevice::Unbuffered)) {
        const int error = errno;
        opened.failure = failureAfter(*file, error);
        return opened;
    }
    // What was opened is looked at again: the path may have changed since the check.
    if (!QFileInfo(path).isFile()) {
        const PathCheck now = portableCheck(path);
        opened.type = now.type == PathType::Regular ? PathType::Unknown : now.type;
        opened.failure = {FileFault::NotRegularFile,
                          now.errorString.isEmpty() ? u"not a regular file"_s : now.errorString};
        return opened;
    }
    opened.size = file->size();
    opened.handle = std::make_unique<PortableHandle>(std::move(file));
    return opened;
}

// The new content in a QSaveFile, written; its commit() flushes, syncs and renames.
class SaveFilePending final : public Pending {
public:
    SaveFilePending(std::unique_ptr<QSaveFile> file, QByteArrayView bytes)
        : file_(std::move(file)), stamp_(stampOfContent(bytes))
    {
    }
    ~SaveFilePending() override
    {
        if (file_->isOpen())
            file_->cancelWriting();
    }

    bool inPlace() const override { return false; }

    WriteResult commit() override
    {
        beforeRename();
        errno = 0;
        if (!file_->commit()) {
            const Failure f = failureAfter(*file_, errno);
            return failure(WriteStatus::Failed, f.fault, f.why);
        }
        WriteResult result;
        result.status = WriteStatus::Ok;
        result.stamp = stamp_;
        return result;
    }

private:
    std::unique_ptr<QSaveFile> file_;
    FileStamp stamp_;
};

// QSaveFile syncs in its commit: `syncLater` changes nothing here.
Prepared portablePrepare(const QString& path, QByteArrayView bytes, bool /*syncLater*/)
{
    Prepared prepared;
    const PathCheck destination = portableCheck(path);
    if (std::optional<WriteResult> refused = refusedDestination(path, destination)) {
        prepared.result = *refused;
        return prepared;
    }
    const QFileInfo info(path);
    if (destination.type == PathType::Regular && !info.isWritable()) {
        prepared.result = failure(WriteStatus::Failed, FileFault::PermissionDenied,
                                  reasonOfError(EACCES) + u" (the file is read-only)"_s);
        return prepared;
    }

    auto file = std::make_unique<QSaveFile>(path);
    errno = 0;
    // Unbuffered: each write is checked here, and commit() checks the flush and the sync
    // before it renames.
    if (file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qint64 done = 0;
        while (done < bytes.size()) {
            errno = 0;
            const qint64 n = file->write(bytes.data() + done, bytes.size() - done);
            if (n <= 0) {
                const Failure f = failureAfter(*file, errno);
                file->cancelWriting();
                prepared.result = failure(WriteStatus::Failed, f.fault, f.why);
                return prepared;
            }
            done += n;
        }
        prepared.pending = std::make_unique<SaveFilePending>(std::move(file), bytes);
        prepared.result.status = WriteStatus::Ok;
        return prepared;
    }
    const Failure openFailure = failureAfter(*file, errno);
    file.reset();
    // No temporary file beside it: a folder that takes no new file. An existing file that
    // is writable itself is written in place.
    if (destination.type == PathType::Regular)
        return prepareInPlace(path, bytes);
    prepared.result = failure(WriteStatus::Failed, openFailure.fault, openFailure.why);
    return prepared;
}

// The file that a write to path writes: where its symbolic links lead, as QSaveFile finds it.
QString finalPath(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

std::optional<QString> portableKeepCopy(const QString& path, QByteArrayView old)
{
    const QFileInfo target(finalPath(path));
    QFile copy;
    int attempt = 0;
    do {
        copy.setFileName(target.path() + u'/' + temporaryName(target.fileName(), uniqueLetters(), OldCopySuffix));
    } while (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)
             && QFileInfo::exists(copy.fileName()) && ++attempt < 100);
    if (!copy.isOpen())
        return std::nullopt;
    qint64 done = 0;
    while (done < old.size()) {
        const qint64 n = copy.write(old.data() + done, old.size() - done);
        if (n <= 0) {
            copy.remove();
            return std::nullopt;
        }
        done += n;
    }
    if (!copy.flush()) {
        copy.remove();
        return std::nullopt;
    }
    copy.close();
    return copy.fileName();
}

bool portableRemove(const QString& path)
{
    return QFile::remove(path);
}

WriteResult portableReplaceOwn(const QString& path, QByteArrayView bytes)
{
    if (path.isEmpty())
        return failure(WriteStatus::Refused, FileFault::NoSuchFile, u"no file name"_s);
    if (hasUndecodedBytes(path))
        return failure(WriteStatus::Refused, FileFault::NameNotEncodable, u"the name is not valid UTF-8"_s);
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        const PathCheck there = portableCheck(path);
        if (there.type != PathType::Regular && there.type != PathType::Missing)
            return failure(WriteStatus::Refused, there.fault, there.errorString);
    }
    // Beside the path itself, not beside where a link there leads; renamed over the path,
    // which replaces a link rather than what it leads to.
    const QString folder = info.path();
    QFile temporary;
    errno = 0;
    int attempt = 0;
    do {
        temporary.setFileName(folder + u'/' + temporaryName(info.fileName(), uniqueLetters()));
        errno = 0;
    } while (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)
             && QFileInfo::exists(temporary.fileName()) && ++attempt < 100);
    if (!temporary.isOpen()) {
        const Failure f = failureAfter(temporary, errno);
        return failure(WriteStatus::Failed, f.fault, f.why);
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = temporary.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            const Failure f = failureAfter(temporary, errno);
            temporary.remove();
            return failure(WriteStatus::Failed, f.fault, f.why);
        }
        done += n;
    }
    temporary.close();
    std::error_code error;
    std::filesystem::rename(systemPath(temporary.fileName()), systemPath(path), error);
    if (error) {
        temporary.remove();
        return failure(WriteStatus::Failed, FileFault::Other, lowerFirst(QString::fromStdString(error.message())));
    }
    WriteResult result;
    result.status = WriteStatus::Ok;
    result.stamp = stampOfContent(bytes);
    return result;
}

std::optional<QStringList> portableList(const QString& folder)
{
    const QDir dir(folder.isEmpty() ? u"."_s : folder);
    const QFileInfo info(dir.path());
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    return dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
}

} // namespace

const Layer& portableLayer()
{
    static const Layer layer{portableCheck, portableOpen, portablePrepare, portableList, portableReplaceOwn,
                             portableKeepCopy, portableRemove};
    return layer;
}

} // namespace file_layer
