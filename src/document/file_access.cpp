#include "document/file_access.h"

#include "document/file_layer.h"

#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>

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
#ifdef ELOOP
    case ELOOP:
        return u"not a regular file (a symbolic link loop)"_s;
#endif
    case EISDIR:
        return u"not a regular file (a directory)"_s;
    case EFBIG:
        return u"file too large"_s;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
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

namespace {

const file_layer::Layer* chosenLayer()
{
#if defined(Q_OS_UNIX) && !defined(CORVANE_PORTABLE_FILES)
    static const file_layer::Layer* layer = &file_layer::posixLayer();
#else
    static const file_layer::Layer* layer = &file_layer::portableLayer();
#endif
    return layer;
}

const file_layer::Layer*& activeLayer()
{
    static const file_layer::Layer* layer = chosenLayer();
    return layer;
}

bool isUniqueLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

} // namespace

FileLayer fileLayer()
{
#ifdef Q_OS_UNIX
    if (activeLayer() == &file_layer::posixLayer())
        return FileLayer::Posix;
#endif
    return FileLayer::Portable;
}

bool useFileLayer(FileLayer layer)
{
    if (layer == FileLayer::Portable) {
        activeLayer() = &file_layer::portableLayer();
        return true;
    }
#ifdef Q_OS_UNIX
    activeLayer() = &file_layer::posixLayer();
    return true;
#else
    return false;
#endif
}

std::optional<QString> leftoverOf(QStringView name)
{
    const QStringView suffix(TemporarySuffix);
    constexpr qsizetype UniqueLength = 6;
    if (!name.endsWith(suffix) || name.size() < suffix.size() + UniqueLength + 2)
        return std::nullopt;
    const QStringView stem = name.chopped(suffix.size());
    const QStringView unique = stem.right(UniqueLength);
    if (stem[stem.size() - UniqueLength - 1] != u'.' || !std::all_of(unique.begin(), unique.end(), isUniqueLetter))
        return std::nullopt;
    return stem.chopped(UniqueLength + 1).toString();
}

PathCheck checkRegularFile(const QString& path)
{
    return activeLayer()->check(path);
}

std::optional<QStringList> folderEntryNames(const QString& folder)
{
    return activeLayer()->list(folder);
}

RegularFile::RegularFile(const QString& path, Access access)
{
    file_layer::Opened opened = activeLayer()->open(path, access);
    handle_ = std::move(opened.handle);
    type_ = opened.type;
    size_ = opened.size;
    fault_ = opened.failure.fault;
    errorString_ = std::move(opened.failure.why);
}

RegularFile::~RegularFile() = default;

namespace {

bool failed(const file_layer::Failure& failure, FileFault& fault, QString& why)
{
    fault = failure.fault;
    why = failure.why;
    return false;
}

} // namespace

bool RegularFile::readAt(qint64 offset, qint64 length, QByteArray& bytes)
{
    file_layer::Failure f;
    return handle_->readAt(offset, length, bytes, f) || failed(f, fault_, errorString_);
}

bool RegularFile::readAll(QByteArray& bytes)
{
    file_layer::Failure f;
    return handle_->readAll(bytes, f) || failed(f, fault_, errorString_);
}

bool RegularFile::writeAt(qint64 offset, QByteArrayView bytes)
{
    file_layer::Failure f;
    return handle_->writeAt(offset, bytes, f) || failed(f, fault_, errorString_);
}

bool RegularFile::resize(qint64 size)
{
    file_layer::Failure f;
    return handle_->resize(size, f) || failed(f, fault_, errorString_);
}

bool RegularFile::sync()
{
    file_layer::Failure f;
    return handle_->sync(f) || failed(f, fault_, errorString_);
}

WriteResult writeFileSafely(const QString& path, QByteArrayView bytes)
{
    return activeLayer()->write(path, bytes);
}

std::optional<QByteArray> readOwnFile(const QString& path, qint64 maxBytes)
{
    RegularFile file(path, RegularFile::Access::ReadOwnFile);
    QByteArray bytes;
    // Only the size it had when it was opened is read: a file that grows meanwhile is not
    // followed further.
    if (!file.isOpen() || file.size() > maxBytes || !file.readAt(0, file.size(), bytes))
        return std::nullopt;
    return bytes;
}

WriteResult replaceOwnFile(const QString& path, QByteArrayView bytes)
{
    return activeLayer()->replaceOwn(path, bytes);
}

namespace {

void (*renameHook)() = nullptr;

} // namespace

void setBeforeRenameHook(void (*hook)())
{
    renameHook = hook;
}

namespace file_layer {

void beforeRename()
{
    if (renameHook)
        renameHook();
}

FileFault faultOfError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileFault::NoSuchFile;
    case EACCES:
    case EPERM:
        return FileFault::PermissionDenied;
#ifdef ELOOP
    case ELOOP:
#endif
    case EISDIR:
        return FileFault::NotRegularFile;
    case EFBIG:
        return FileFault::FileTooLarge;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileFault::NoSpace;
    default:
        return FileFault::Other;
    }
}

Failure failureOfError(int error)
{
    return {faultOfError(error), reasonOfError(error)};
}

WriteResult failureOfError(WriteStatus status, int error)
{
    return failure(status, faultOfError(error), reasonOfError(error));
}

WriteResult failure(WriteStatus status, FileFault fault, const QString& why)
{
    WriteResult result;
    result.status = status;
    result.fault = fault;
    result.errorString = why;
    return result;
}

std::optional<WriteResult> refusedDestination(const QString& path, const PathCheck& destination)
{
    if (path.isEmpty())
        return failure(WriteStatus::Refused, FileFault::NoSuchFile, u"no file name"_s);
    // Qt's file classes take the name as text, which cannot carry bytes that are not UTF-8;
    // the temporary file's name is made from it as text too.
    if (hasUndecodedBytes(path))
        return failure(WriteStatus::Refused, FileFault::NameNotEncodable, u"the name is not valid UTF-8"_s);
    if (destination.type != PathType::Regular && destination.type != PathType::Missing)
        return failure(WriteStatus::Refused, destination.fault, destination.errorString);
    return std::nullopt;
}

QString temporaryName(const QString& name, QStringView unique)
{
    return name + u'.' + unique + QStringView(TemporarySuffix);
}

QString uniqueLetters()
{
    static constexpr char16_t Letters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString unique(6, Qt::Uninitialized);
    for (QChar& c : unique)
        c = QChar(Letters[QRandomGenerator::global()->bounded(62)]);
    return unique;
}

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

} // namespace file_layer
