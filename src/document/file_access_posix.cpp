// The file layer through the POSIX calls: what Unix offers to open a path without waiting on
// what it turns out to be, and to replace a file while keeping its mode, owner and links.

#include "document/file_layer.h"

#ifdef Q_OS_UNIX

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace file_layer {

namespace {

// Expects a mode already found not to be regular. A regular one is not told apart here and would
// get the plain text of the last line.
QString notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return u"not a regular file (a directory)"_s;
    if (S_ISFIFO(mode))
        return u"not a regular file (a FIFO)"_s;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return u"not a regular file (a device)"_s;
    if (S_ISSOCK(mode))
        return u"not a regular file (a socket)"_s;
    return u"not a regular file"_s;
}

// FIFOs, devices and sockets all become Special. A mode from lstat would give Special for a
// symbolic link too, while stat and fstat report what the link leads to.
PathType typeOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return PathType::Regular;
    return S_ISDIR(mode) ? PathType::Directory : PathType::Special;
}

// Writes every byte at offset, going on after short writes; false with errno set otherwise.
bool writeFully(int fd, qint64 offset, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        // pwrite may take fewer bytes than asked. Of 10000 bytes with 4096 taken, the next round
        // writes the remaining 5904 at offset + 4096.
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(left), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A return of 0 sets no errno and would repeat this loop without progress, so it is turned
        // into an I/O error that callers can report.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        offset += n;
        left -= n;
    }
    return true;
}

// fsync, where the file system has it; false with errno set when it reports a failure.
bool syncFully(int fd)
{
    if (::fsync(fd) == 0)
        return true;
    // These errors mean that the file system cannot sync this descriptor, not that data was lost,
    // so they count as success. Another one, such as EIO, is a failure.
    return errno == EINVAL || errno == ENOTSUP || errno == EROFS;
}

// Returning false lets a caller write "step || failWith(errno, failure)", where errno is read
// after the step has failed.
bool failWith(int error, Failure& failure)
{
    failure = failureOfError(error);
    return false;
}

// Owns the descriptor and closes it when destroyed. Reads and writes pass their own offset, so
// they neither use nor move a shared file position, and their order does not matter to it.
class PosixHandle final : public Handle {
public:
    explicit PosixHandle(int fd) : fd_(fd) {}
    ~PosixHandle() override { ::close(fd_); }

    // Gives exactly length bytes or fails with bytes empty, so a caller does not see a partly
    // filled buffer. A length of 0 succeeds without a read.
    bool readAt(qint64 offset, qint64 length, QByteArray& bytes, Failure& failure) override
    {
        bytes.resize(length);
        qint64 done = 0;
        while (done < length) {
            const ssize_t n = ::pread(fd_, bytes.data() + done, static_cast<size_t>(length - done),
                                      static_cast<off_t>(offset + done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                bytes.clear();
                return failWith(errno, failure);
            }
            // End of file before length bytes were read: the file has shrunk, or the range asked
            // for lies past its end.
            if (n == 0) {
                bytes.clear();
                failure = {FileFault::Other, u"the file is shorter than it was when it was opened"_s};
                return false;
            }
            done += n;
        }
        return true;
    }

    // Reads up to the real end of the file instead of trusting the size noted at opening. A file
    // of 10000 bytes comes in as 4096, 4096 and 1808, and a last read of 0 ends the loop.
    bool readAll(QByteArray& bytes, Failure& failure) override
    {
        bytes.clear();
        char buffer[4096];
        for (;;) {
            // The bytes collected so far are also the offset of the next read, so the two cannot
            // drift apart.
            const ssize_t n = ::pread(fd_, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                bytes.clear();
                return failWith(errno, failure);
            }
            if (n == 0)
                return true;
            bytes.append(buffer, n);
        }
    }

    bool writeAt(qint64 offset, QByteArrayView bytes, Failure& failure) override
    {
        return writeFully(fd_, offset, bytes) || failWith(errno, failure);
    }

    bool resize(qint64 size, Failure& failure) override
    {
        while (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
            if (errno != EINTR)
                return failWith(errno, failure);
        return true;
    }

    bool sync(Failure& failure) override { return syncFully(fd_) || failWith(errno, failure); }

private:
    int fd_;
};

// Looks at the path without opening it. stat follows symbolic links, so a link to a regular file
// counts as Regular and one that leads to nothing as Missing.
PathCheck posixCheck(const QString& path)
{
    PathCheck check;
    struct stat st;
    if (path.isEmpty() || ::stat(nativeFileName(path).constData(), &st) != 0) {
        // No stat call was made for an empty path, so errno says nothing about it; it is treated
        // as a file that does not exist.
        const int error = path.isEmpty() ? ENOENT : errno;
        check.fault = faultOfError(error);
        check.errorString = reasonOfError(error);
        // ENOTDIR also means that nothing can be there, as for "a.npc/b" where a.npc is a file.
        // Other errors, such as EACCES, leave open whether something exists.
        check.type = error == ENOENT || error == ENOTDIR ? PathType::Missing : PathType::Unknown;
        return check;
    }
    check.type = typeOfMode(st.st_mode);
    if (check.type != PathType::Regular) {
        check.fault = FileFault::NotRegularFile;
        check.errorString = notRegularReason(st.st_mode);
        return check;
    }
    check.size = st.st_size;
    return check;
}

// A symbolic link at path, refused where links are not followed.
bool isSymbolicLink(const QString& path)
{
    struct stat st;
    // An lstat that fails gives false; posixCheck, which follows in posixOpen, then reports the
    // error.
    return !path.isEmpty() && ::lstat(nativeFileName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Checks twice: by path, so that a FIFO or device found there is not opened at all, and by
// descriptor after the open, because the path may have come to name something else in between.
Opened posixOpen(const QString& path, RegularFile::Access access)
{
    Opened opened;
    const bool ownFile = access == RegularFile::Access::ReadOwnFile;
    if (ownFile && isSymbolicLink(path)) {
        opened.type = PathType::Special;
        opened.failure = {FileFault::NotRegularFile, QString::fromUtf16(SymbolicLinkReason)};
        return opened;
    }
    const PathCheck check = posixCheck(path);
    opened.type = check.type;
    if (check.fault != FileFault::None) {
        opened.failure = {check.fault, check.errorString};
        return opened;
    }
    const int mode = access == RegularFile::Access::ReadWrite ? O_RDWR : O_RDONLY;
    // Not waiting: a FIFO put there since the check would block a plain open for a writer.
    // A link put there since the check is not followed either, where links are not.
    const int fd = ::open(nativeFileName(path).constData(),
                          mode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (ownFile ? O_NOFOLLOW : 0));
    if (fd < 0) {
        // With O_NOFOLLOW, open reports a link as the last part of the path by ELOOP, so it gets
        // the same reason as a link found by the check above.
        opened.failure = errno == ELOOP && ownFile
                             ? Failure{FileFault::NotRegularFile, QString::fromUtf16(SymbolicLinkReason)}
                             : failureOfError(errno);
        return opened;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // The error is taken before close, which may overwrite errno.
        opened.failure = failureOfError(errno);
        ::close(fd);
        return opened;
    }
    // Type and size from fstat describe the file actually opened, so they replace what the path
    // check found.
    opened.type = typeOfMode(st.st_mode);
    if (opened.type != PathType::Regular) {
        opened.failure = {FileFault::NotRegularFile, notRegularReason(st.st_mode)};
        ::close(fd);
        return opened;
    }
    // From here on the handle owns the descriptor and closes it; the earlier exits have to close
    // it themselves.
    opened.handle = std::make_unique<PosixHandle>(fd);
    opened.size = st.st_size;
    return opened;
}

// The file that a write to path replaces: path itself, or where its symbolic links lead,
// also when the last of them leads to nothing yet (the file is made there).
QByteArray finalName(const QByteArray& path)
{
    QByteArray name = path;
    // The limit ends the walk when links lead round in a circle.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return name;
        // One byte more than the link's length, so that a completely filled buffer shows that the
        // text may have been cut off. Some file systems report 0 for a link's size; PATH_MAX is
        // used then.
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (length < 0 || length >= target.size())
            return name;
        target.truncate(length);
        if (target.startsWith('/')) {
            name = target;
        } else {
            const qsizetype slash = name.lastIndexOf('/');
            // A relative target counts from the link's own folder: "dir/link" leading to "b.npc"
            // gives "dir/b.npc". Without a slash lastIndexOf gives -1, left(0) is empty and the
            // target stands alone.
            name = name.left(slash + 1) + target;
        }
    }
    return name;
}

// A new file beside target of the name temporaryName gives with `suffix`, opened for
// writing; -1 with errno set otherwise.
int createBeside(const QByteArray& target, mode_t mode, QByteArray& name, QStringView suffix = TemporarySuffix)
{
    const qsizetype slash = target.lastIndexOf('/');
    // Staying in the target's folder keeps the later rename within one file system, where it can
    // work. The folder is empty for a bare name, which then counts from the working directory.
    const QByteArray folder = target.left(slash + 1);
    const QString base = fileNameFromNative(target.sliced(slash + 1));
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + nativeFileName(temporaryName(base, uniqueLetters(), suffix));
        // O_EXCL makes open fail if the name is taken, even by a link, so an existing file is not
        // written over.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        // Only a taken name is worth another try with new letters; any other error would come back
        // and goes to the caller.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The mode that a new file gets: read and write for all, less the process's umask.
mode_t newFileMode()
{
    // umask returns the old mask only by setting a new one, so it is set to 0 and put back at
    // once. A mask of 022 gives 0666 less 022, that is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A temporary file, complete and synced, to be renamed over its target.
class RenamePending final : public Pending {
public:
    // `fd`: the temporary file still open and not yet synced, or -1 when it is done.
    RenamePending(QByteArray temporary, QByteArray target, QByteArrayView bytes, int fd)
        : temporary_(std::move(temporary)), target_(std::move(target)), stamp_(stampOfContent(bytes)), fd_(fd)
    {
    }
    // Dropped without a commit, it removes the temporary file. commit() empties temporary_ first,
    // so nothing is removed after a rename.
    ~RenamePending() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!temporary_.isEmpty())
            ::unlink(temporary_.constData());
    }

    bool inPlace() const override { return false; }

    // Syncs and closes the temporary file once; later calls find fd_ at -1 and return Ok. That
    // lets commit() call it whether or not a caller already has.
    WriteResult finish() override
    {
        if (fd_ < 0)
            return ok();
        const bool synced = syncFully(fd_);
        // Saved because close may change errno; the sync's error is reported ahead of the close's.
        const int error = errno;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!synced || !closed)
            return failureOfError(WriteStatus::Failed, synced ? errno : error);
        return ok();
    }

    WriteResult commit() override
    {
        // The content must be synced before the rename, or a crash could leave the target's name
        // on incomplete data.
        if (const WriteResult synced = finish(); !synced.ok()) {
            ::unlink(temporary_.constData());
            temporary_.clear();
            return synced;
        }
        beforeRename();
        const QByteArray temporary = std::exchange(temporary_, QByteArray());
        // rename swaps the name in one step, so a reader finds either the old file or the new one.
        // If it fails, the target still has its old content.
        if (::rename(temporary.constData(), target_.constData()) != 0) {
            const int error = errno;
            ::unlink(temporary.constData());
            return failureOfError(WriteStatus::Failed, error);
        }
        WriteResult result;
        result.status = WriteStatus::Ok;
        result.stamp = stamp_;
        return result;
    }

private:
    static WriteResult ok()
    {
        WriteResult result;
        result.status = WriteStatus::Ok;
        return result;
    }

    QByteArray temporary_;
    QByteArray target_;
    FileStamp stamp_;
    int fd_;
};

Prepared refusedWith(WriteResult result)
{
    Prepared prepared;
    prepared.result = std::move(result);
    return prepared;
}

// Writes the new content to a temporary file and returns it ready for commit(), falling back to
// prepareInPlace where a replacement would lose links or owner or cannot be created. The target
// itself is not changed here.
Prepared posixPrepare(const QString& path, QByteArrayView bytes, bool syncLater)
{
    const PathCheck destination = posixCheck(path);
    if (std::optional<WriteResult> refused = refusedDestination(path, destination))
        return refusedWith(*refused);

    // Links are resolved first so that the rename replaces the file they lead to and leaves the
    // links in place.
    const QByteArray target = finalName(nativeFileName(path));
    struct stat old {};
    const bool existing = destination.type == PathType::Regular && ::stat(target.constData(), &old) == 0;
    // A rename needs write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced.
    if (existing && ::access(target.constData(), W_OK) != 0) {
        const int error = errno;
        WriteResult refused = failureOfError(WriteStatus::Failed, error);
        if (error == EACCES)
            refused.errorString += u" (the file is read-only)"_s;
        return refusedWith(refused);
    }
    // Replacing a file with more than one name would part it from its other names.
    if (existing && old.st_nlink > 1)
        return prepareInPlace(path, bytes);

    QByteArray temporary;
    // open takes the umask out of this mode: 0664 under a umask of 022 creates 0644. The fchmod
    // below restores 0664.
    const int fd = createBeside(target, existing ? mode_t(old.st_mode & 07777) : newFileMode(), temporary);
    if (fd < 0) {
        const int error = errno;
        // No new file in that folder: a file that is writable itself is written in place.
        if (existing)
            return prepareInPlace(path, bytes);
        return refusedWith(failureOfError(WriteStatus::Failed, error));
    }
    // The error comes in by value, read from errno before close and unlink can change it.
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return refusedWith(failureOfError(WriteStatus::Failed, error));
    };
    if (existing) {
        // The file keeps its mode (umask left out) and, where we may give it, its owner and
        // group; one that would change hands is written in place instead.
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return abandon(errno);
        struct stat fresh;
        if (::fstat(fd, &fresh) != 0)
            return abandon(errno);
        if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid)
            && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            ::close(fd);
            ::unlink(temporary.constData());
            return prepareInPlace(path, bytes);
        }
    }
    if (!writeFully(fd, 0, bytes) || (!syncLater && !syncFully(fd)))
        return abandon(errno);
    // The pending object takes over the open descriptor, and its finish() does the sync and the
    // close.
    if (syncLater) {
        Prepared prepared;
        prepared.pending = std::make_unique<RenamePending>(temporary, target, bytes, fd);
        prepared.result.status = WriteStatus::Ok;
        return prepared;
    }
    // A failed close can be the first report of a failed write, so the file is discarded instead
    // of being offered for commit.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return refusedWith(failureOfError(WriteStatus::Failed, error));
    }
    Prepared prepared;
    prepared.pending = std::make_unique<RenamePending>(temporary, target, bytes, -1);
    prepared.result.status = WriteStatus::Ok;
    return prepared;
}

std::optional<QString> posixKeepCopy(const QString& path, QByteArrayView old)
{
    const QByteArray target = finalName(nativeFileName(path));
    struct stat st;
    // The copy takes the read and write bits of the file but no execute or special bits: 0755
    // becomes 0644. The umask still applies on creation.
    const mode_t mode = ::stat(target.constData(), &st) == 0 ? mode_t(st.st_mode & 0666) : newFileMode();
    QByteArray name;
    const int fd = createBeside(target, mode, name, OldCopySuffix);
    if (fd < 0)
        return std::nullopt;
    const bool written = writeFully(fd, 0, old) && syncFully(fd);
    // close stands first so that it also runs when the write failed.
    if (::close(fd) != 0 || !written) {
        ::unlink(name.constData());
        return std::nullopt;
    }
    return fileNameFromNative(name);
}

bool posixRemove(const QString& path)
{
    // unlink removes the name itself; for a symbolic link that is the link, not the file it leads
    // to.
    return ::unlink(nativeFileName(path).constData()) == 0;
}

// Replaces whatever regular file or link has this name. A link is not followed: the rename puts
// the new file in the link's place and leaves its target alone.
WriteResult posixReplaceOwn(const QString& path, QByteArrayView bytes)
{
    if (path.isEmpty())
        return failure(WriteStatus::Refused, FileFault::NoSuchFile, u"no file name"_s);
    const QByteArray name = nativeFileName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            return failure(WriteStatus::Refused, FileFault::NotRegularFile, notRegularReason(st.st_mode));
    } else if (errno != ENOENT) {
        return failureOfError(WriteStatus::Failed, errno);
    }
    // Beside the path itself, not beside where a link there leads.
    QByteArray temporary;
    const int fd = createBeside(name, newFileMode(), temporary);
    if (fd < 0)
        return failureOfError(WriteStatus::Failed, errno);
    if (!writeFully(fd, 0, bytes)) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return failureOfError(WriteStatus::Failed, error);
    }
    // If close fails, the rename is not tried and the old file stays.
    if (::close(fd) != 0 || ::rename(temporary.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failureOfError(WriteStatus::Failed, error);
    }
    WriteResult result;
    result.status = WriteStatus::Ok;
    result.stamp = stampOfContent(bytes);
    return result;
}

std::optional<QStringList> posixList(const QString& folder)
{
    DIR* dir = ::opendir(nativeFileName(folder.isEmpty() ? u"."_s : folder).constData());
    if (!dir)
        return std::nullopt;
    QStringList names;
    bool complete = true;
    for (;;) {
        // readdir returns null both at the end and on an error. Cleared before each call, errno
        // tells them apart: still 0 means the end.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            complete = errno == 0;
            break;
        }
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..")
            names.append(fileNameFromNative(name));
    }
    ::closedir(dir);
    // A listing broken off by an error is given up as a whole, so that a caller does not take it
    // for the complete folder.
    if (!complete)
        return std::nullopt;
    return names;
}

} // namespace

const Layer& posixLayer()
{
    // The functions are matched to the members of Layer by position, so their order must follow
    // its declaration.
    static const Layer layer{posixCheck, posixOpen, posixPrepare, posixList, posixReplaceOwn, posixKeepCopy, posixRemove};
    return layer;
}

} // namespace file_layer

void ignoreFileSizeSignal()
{
    // By default this signal ends the process when a write passes the file size limit. Ignored,
    // the write fails with EFBIG instead, and writeFully reports it like any other error.
    std::signal(SIGXFSZ, SIG_IGN);
}

#else

void ignoreFileSizeSignal() {}

#endif
