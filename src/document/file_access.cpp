#include "document/file_access.h"

#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t EscapeBase = 0xDC00; // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
qsizetype utf8SequenceLength(QByteArrayView bytes, char32_t& codePoint)
{
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byteAt(0);
    qsizetype length;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const unsigned char next = byteAt(i);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

FileFault faultOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileFault::NoSuchFile;
    case EACCES:
    case EPERM:
        return FileFault::PermissionDenied;
    case ELOOP:
    case EISDIR:
        return FileFault::NotRegularFile;
    case EFBIG:
        return FileFault::FileTooLarge;
    case ENOSPC:
    case EDQUOT:
        return FileFault::NoSpace;
    default:
        return FileFault::Other;
    }
}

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
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(left), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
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
    return errno == EINVAL || errno == ENOTSUP || errno == EROFS;
}

WriteResult failure(WriteStatus status, FileFault fault, const QString& why)
{
    WriteResult result;
    result.status = status;
    result.fault = fault;
    result.errorString = why;
    return result;
}

WriteResult failureOfErrno(int error)
{
    return failure(WriteStatus::Failed, faultOfErrno(error), reasonOfError(error));
}

// The fallback when no temporary file can be made beside the file: over the old bytes,
// which are kept until the new ones read back equal and written back if they do not.
WriteResult writeInPlace(const QString& path, QByteArrayView bytes)
{
    RegularFile file(path, RegularFile::Access::ReadWrite);
    QByteArray old;
    if (!file.isOpen() || !file.readAll(old))
        return failure(WriteStatus::Failed, file.fault(), file.errorString());

    bool written = file.writeAt(0, bytes) && (old.size() <= bytes.size() || file.resize(bytes.size()))
                   && file.sync();
    FileFault fault = file.fault();
    QString why = file.errorString();
    if (written) {
        QByteArray back;
        written = file.readAll(back) && back == bytes;
        if (!written) {
            fault = file.fault() != FileFault::None ? file.fault() : FileFault::ReadBackDiffers;
            why = file.fault() != FileFault::None ? file.errorString()
                                                  : u"the file did not read back as written"_s;
        }
    }
    WriteResult result;
    result.inPlace = true;
    if (written) {
        result.status = WriteStatus::Ok;
        result.stamp = stampOfContent(bytes);
        return result;
    }

    // Put the old bytes back; what counts is whether they read back.
    file.writeAt(0, old);
    file.resize(old.size());
    file.sync();
    QByteArray now;
    const bool restored = file.readAll(now) && now == old;
    result.status = restored ? WriteStatus::Failed : WriteStatus::Damaged;
    result.fault = fault;
    result.errorString = restored ? why : why + u"; the old content could not be written back"_s;
    return result;
}

} // namespace

QString reasonOfError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return u"no such file"_s;
    case EACCES:
    case EPERM:
        return u"permission denied"_s;
    case ELOOP:
        return u"not a regular file (a symbolic link loop)"_s;
    case EISDIR:
        return u"not a regular file (a directory)"_s;
    case EFBIG:
        return u"file too large"_s;
    case ENOSPC:
    case EDQUOT:
        return u"no space left on device"_s;
    default:
        return lowerFirst(qt_error_string(error));
    }
}

QString fileNameFromNative(QByteArrayView name)
{
    QString text;
    text.reserve(name.size());
    qsizetype i = 0;
    while (i < name.size()) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x80) {
            text += QLatin1Char(char(byte));
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const qsizetype length = utf8SequenceLength(name.sliced(i), codePoint);
        if (length == 0) {
            text += QChar(char16_t(EscapeBase + byte));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(codePoint)) {
            text += QChar(QChar::highSurrogate(codePoint));
            text += QChar(QChar::lowSurrogate(codePoint));
        } else {
            text += QChar(char16_t(codePoint));
        }
        i += length;
    }
    return text;
}

QByteArray nativeFileName(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const int byte = undecodedByteAt(name, i);
        if (byte < 0)
            continue;
        bytes += name.sliced(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(byte);
        runStart = i + 1;
    }
    bytes += name.sliced(runStart).toUtf8();
    return bytes;
}

bool hasUndecodedBytes(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (undecodedByteAt(name, i) >= 0)
            return true;
    return false;
}

int undecodedByteAt(QStringView name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    if (c < EscapeBase + 0x80 || c > EscapeBase + 0xFF || (i > 0 && name[i - 1].isHighSurrogate()))
        return -1;
    return c - EscapeBase;
}

PathCheck checkRegularFile(const QString& path)
{
    PathCheck check;
    struct stat st;
    if (path.isEmpty() || ::stat(nativeFileName(path).constData(), &st) != 0) {
        const int error = path.isEmpty() ? ENOENT : errno;
        check.fault = faultOfErrno(error);
        check.errorString = reasonOfError(error);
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

RegularFile::RegularFile(const QString& path, Access access)
{
    const PathCheck check = checkRegularFile(path);
    type_ = check.type;
    if (check.fault != FileFault::None) {
        fault_ = check.fault;
        errorString_ = check.errorString;
        return;
    }
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    const int fd = ::open(nativeFileName(path).constData(), mode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        fail(errno);
        return;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        fail(errno);
        ::close(fd);
        return;
    }
    type_ = typeOfMode(st.st_mode);
    if (type_ != PathType::Regular) {
        fault_ = FileFault::NotRegularFile;
        errorString_ = notRegularReason(st.st_mode);
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = st.st_size;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool RegularFile::fail(int error)
{
    fault_ = faultOfErrno(error);
    errorString_ = reasonOfError(error);
    return false;
}

bool RegularFile::readAt(qint64 offset, qint64 length, QByteArray& bytes)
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
            return fail(errno);
        }
        if (n == 0) {
            bytes.clear();
            fault_ = FileFault::Other;
            errorString_ = u"the file is shorter than it was when it was opened"_s;
            return false;
        }
        done += n;
    }
    return true;
}

bool RegularFile::readAll(QByteArray& bytes)
{
    bytes.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::pread(fd_, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            bytes.clear();
            return fail(errno);
        }
        if (n == 0)
            return true;
        bytes.append(buffer, n);
    }
}

bool RegularFile::writeAt(qint64 offset, QByteArrayView bytes)
{
    return writeFully(fd_, offset, bytes) || fail(errno);
}

bool RegularFile::resize(qint64 size)
{
    while (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
        if (errno != EINTR)
            return fail(errno);
    return true;
}

bool RegularFile::sync()
{
    return syncFully(fd_) || fail(errno);
}

WriteResult writeFileSafely(const QString& path, QByteArrayView bytes)
{
    if (path.isEmpty())
        return failure(WriteStatus::Refused, FileFault::NoSuchFile, u"no file name"_s);
    // QSaveFile takes the name as text, which cannot carry bytes that are not UTF-8.
    if (hasUndecodedBytes(path))
        return failure(WriteStatus::Refused, FileFault::NameNotEncodable, u"the name is not valid UTF-8"_s);
    const PathCheck destination = checkRegularFile(path);
    if (destination.type != PathType::Regular && destination.type != PathType::Missing)
        return failure(WriteStatus::Refused, destination.fault, destination.errorString);

    int openError;
    {
        QSaveFile file(path);
        // Unbuffered, and the bytes go to the temporary file's descriptor directly: each
        // write is checked here, not left to commit(), which renames after a failed flush.
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (!writeFully(file.handle(), 0, bytes) || !syncFully(file.handle())) {
                const int error = errno;
                file.cancelWriting(); // the temporary file goes with `file`
                return failureOfErrno(error);
            }
            if (!file.commit()) {
                const int error = errno;
                return failure(WriteStatus::Failed, faultOfErrno(error), lowerFirst(file.errorString()));
            }
            WriteResult result;
            result.status = WriteStatus::Ok;
            result.stamp = stampOfContent(bytes);
            return result;
        }
        openError = errno;
    }
    // No temporary file beside it: a folder that takes no new file. An existing file
    // that is writable itself is written in place.
    if (destination.type == PathType::Regular)
        return writeInPlace(path, bytes);
    return failureOfErrno(openError);
}
