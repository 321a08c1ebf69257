/*
 * Reads, checks and replaces regular files through a switchable file layer, and turns system file
 * names into text and back without losing bytes. The free functions and RegularFile ask
 * activeLayer() for the layer on each open, check or prepare, so useFileLayer affects later calls,
 * while a file already open keeps its own handle. Writing has two stages: the layer prepares a
 * Pending object, then commit() puts the content in place, and a Prepared without a Pending
 * carries the reason in its result. FileGroupWrite collects such objects to commit them together.
 * InPlacePending overwrites the existing file and can put the old bytes back. The active layer and
 * the two hooks are state shared by the whole process.
 */
#include "document/file_access.h"

#include "document/file_layer.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <utility>
#include <vector>

#include <cerrno>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t EscapeBase = 0xDC00; // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
qsizetype utf8SequenceLength(QByteArrayView bytes, char32_t& codePoint)
{
    // The caller passes at least one byte, as the lead byte is read before the size is tested.
    // codePoint may hold a partial value when 0 is returned. Example: E2 82 AC starts with 2,
    // becomes 0x82, then 0x20AC, and gives length 3.
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byteAt(0);
    qsizetype length;
    char32_t minimum;
    // C0 and C1 are left out because they could only begin overlong two-byte forms; leads above F4
    // would exceed U+10FFFF.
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
    // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800. Refusing surrogates
    // also keeps U+DC80..U+DCFF free for escaped bytes, so an escape can't be confused with a
    // decoded character.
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

// Groups the error codes as faultOfError does, so a code moved in one switch must move in the
// other. reasonText in error_text.h takes phrases such as "permission denied", so the wording is
// more than display text.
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
        // System messages may start with a capital; lowering it matches the fixed phrases above.
        return lowerFirst(qt_error_string(error));
    }
}

// Decodes sequence by sequence, so one bad byte spoils nothing after it. The bytes 61 FF 62 become
// "a", U+DCFF, "b", and nativeFileName turns them back into the same three bytes.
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
            // Only this one byte is escaped and decoding resumes at the next. byte is at least
            // 0x80 here, so the result lies in U+DC80..U+DCFF.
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

// Reverses fileNameFromNative: ordinary text is encoded as UTF-8 in whole runs, which keeps
// surrogate pairs together, and each escaped byte between the runs is appended raw.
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
    // The run after the last escaped byte, or the whole name when it has none.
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

// Gives the byte 0x80..0xFF that the character at i stands for, or -1 for an ordinary character. i
// must be a valid index.
int undecodedByteAt(QStringView name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    // A low surrogate after a high one belongs to a real character: U+1F480 is D83D DC80, and its
    // second half must not be read as the byte 0x80.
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

// Returns a reference to the static pointer, so that useFileLayer can switch layers by assigning
// to the call's result. The platform's choice is only the starting value.
const file_layer::Layer*& activeLayer()
{
    static const file_layer::Layer* layer = chosenLayer();
    return layer;
}

// Accepts the same 62 characters that uniqueLetters draws from; the two must agree or leftover
// files go unrecognised.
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

// Returns false, with the active layer unchanged, when the POSIX layer is asked for on a system
// that is not Unix.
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

// Undoes temporaryName: takes off the suffix, six unique characters and the dot before them. With
// "097.npc.aB3xY9" before the suffix, the stem has 14 characters, the dot is at index 7 and the
// file meant is "097.npc".
std::optional<Leftover> leftoverFileOf(QStringView name)
{
    for (const auto& [suffix, kind] : {std::pair{QStringView(TemporarySuffix), LeftoverKind::Temporary},
                                       std::pair{QStringView(OldCopySuffix), LeftoverKind::OldCopy}}) {
        constexpr qsizetype UniqueLength = 6;
        // The 2 counts the dot and at least one character of the original name, which also keeps
        // the index of the dot in range.
        if (!name.endsWith(suffix) || name.size() < suffix.size() + UniqueLength + 2)
            continue;
        const QStringView stem = name.chopped(suffix.size());
        const QStringView unique = stem.right(UniqueLength);
        if (stem[stem.size() - UniqueLength - 1] != u'.' || !std::all_of(unique.begin(), unique.end(), isUniqueLetter))
            continue;
        return Leftover{stem.chopped(UniqueLength + 1).toString(), kind};
    }
    return std::nullopt;
}

std::optional<QString> leftoverOf(QStringView name)
{
    std::optional<Leftover> leftover = leftoverFileOf(name);
    if (!leftover)
        return std::nullopt;
    return std::move(leftover->meantFor);
}

PathCheck checkRegularFile(const QString& path)
{
    return activeLayer()->check(path);
}

std::optional<QStringList> folderEntryNames(const QString& folder)
{
    return activeLayer()->list(folder);
}

namespace {

// Outside Windows the path is built from the native bytes, so a folder name with escaped bytes
// reaches the file system as it was read.
std::filesystem::path systemPathOf(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdU16String());
#else
    const QByteArray name = nativeFileName(path);
    return std::filesystem::path(std::string(name.constData(), size_t(name.size())));
#endif
}

} // namespace

// Walks up from the path to the first entry that exists, then creates the missing folders from the
// outside in. With only "a" present, "a/b/c" gives the list "a/b", "a/b/c". Returns an empty text
// on success; after a failure, made still lists the folders handled before it.
QString makeFolder(const QString& path, QStringList* made)
{
    if (path.isEmpty())
        return reasonOfError(ENOENT);
    // The folders missing on the way, innermost first.
    QStringList missing;
    QString at = QDir::cleanPath(path);
    PathCheck there = checkRegularFile(at);
    while (there.type == PathType::Missing) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        // The parent of a root, or of ".", is itself; without this stop the loop would never end
        // when even that is missing.
        if (parent == at)
            break;
        at = parent;
        there = checkRegularFile(at);
    }
    if (there.type != PathType::Directory && there.type != PathType::Missing)
        return there.type == PathType::Regular ? QString(at + u" is not a folder"_s)
                                               : QString(at + u": "_s + there.errorString);
    for (const QString& folder : std::as_const(missing)) {
        std::error_code error;
        // create_directory also returns false when the folder is already there, without setting an
        // error, so only a set error counts as failure. The generic condition turns the system's
        // code into the errno values that reasonOfError knows.
        if (!std::filesystem::create_directory(systemPathOf(folder), error) && error)
            return reasonOfError(error.default_error_condition().value());
        if (made)
            made->append(folder);
    }
    return {};
}

// A failed open is recorded in the fault and the text, so callers test isOpen() before using the
// file: the methods below use the handle without checking it.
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

// Returns false in every case, so it can stand to the right of || in the methods below. Success
// skips it, which leaves the fault and text of an earlier failure as they were.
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

// Prepares and commits one file at once. Without a Pending nothing is left to commit, and the
// layer's result is the answer.
WriteResult writeFileSafely(const QString& path, QByteArrayView bytes)
{
    file_layer::Prepared prepared = activeLayer()->prepare(path, bytes, false);
    if (!prepared.pending)
        return prepared.result;
    return prepared.pending->commit();
}

// The Pending objects own the prepared content until commit or drop. Constructor and destructor
// are defined after this struct because unique_ptr needs the complete type to destroy it.
struct FileGroupWrite::State {
    struct File {
        QString path;
        std::unique_ptr<file_layer::Pending> pending;
    };
    std::vector<File> files;
};

FileGroupWrite::FileGroupWrite() : state_(std::make_unique<State>()) {}
FileGroupWrite::~FileGroupWrite() = default;

// Ok means prepared only; the file is put in place by commit(). A file that fails here is not
// added, and those added earlier stay in the group.
WriteResult FileGroupWrite::add(const QString& path, QByteArrayView bytes)
{
    file_layer::Prepared prepared = activeLayer()->prepare(path, bytes, true);
    if (!prepared.pending)
        return prepared.result;
    state_->files.push_back({path, std::move(prepared.pending)});
    WriteResult ready;
    ready.status = WriteStatus::Ok;
    return ready;
}

qsizetype FileGroupWrite::size() const
{
    return qsizetype(state_->files.size());
}

void FileGroupWrite::drop()
{
    state_->files.clear();
}

// Works in three passes: finish every file, commit those written in place, then commit the rest.
// If A is not in place and B and C are, a failure at C reverts B and gives placed 0 with A not
// committed. A failure at A comes after B and C, which keep their new content, and placed is 2.
FileGroupWrite::Outcome FileGroupWrite::commit()
{
    Outcome outcome;
    // Taking the list out empties the group whatever the outcome, and the Pending objects are
    // destroyed when this function returns.
    std::vector<State::File> files = std::move(state_->files);
    state_->files.clear();
    // Every new content on the disk first, all of them written before the first sync.
    for (State::File& file : files) {
        WriteResult synced = file.pending->finish();
        if (!synced.ok()) {
            outcome.failedPath = file.path;
            outcome.failure = std::move(synced);
            return outcome;
        }
    }
    // Those written in place first: each of them can still be undone.
    std::vector<file_layer::Pending*> written;
    for (State::File& file : files) {
        if (!file.pending->inPlace())
            continue;
        WriteResult result = file.pending->commit();
        if (!result.ok()) {
            // Undone in reverse order. The failing file is not in the list, since its own commit
            // has already tried to restore it.
            for (auto undo = written.rbegin(); undo != written.rend(); ++undo)
                (*undo)->revert();
            outcome.placed = 0;
            outcome.failedPath = file.path;
            outcome.failure = std::move(result);
            return outcome; // the temporary files go with `files`
        }
        written.push_back(file.pending.get());
        ++outcome.placed;
    }
    for (State::File& file : files) {
        if (file.pending->inPlace())
            continue;
        WriteResult result = file.pending->commit();
        if (!result.ok()) {
            outcome.failedPath = file.path;
            outcome.failure = std::move(result);
            return outcome;
        }
        ++outcome.placed;
    }
    return outcome;
}

// A file of exactly maxBytes is still accepted. Failing to open, being too large and failing to
// read all give nullopt, without a reason.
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

// Both hooks are optional: null, the starting value, means that nothing is called, and setting
// null removes a hook.
void (*renameHook)() = nullptr;
void (*inPlaceHook)() = nullptr;

} // namespace

void setBeforeRenameHook(void (*hook)())
{
    renameHook = hook;
}

void setInPlaceWriteHook(void (*hook)())
{
    inPlaceHook = hook;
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

// nullopt means the write may go on. A missing destination passes, since a new file can be created
// there; the empty name is tested first so that it gets its own message.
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

QString temporaryName(const QString& name, QStringView unique, QStringView suffix)
{
    return name + u'.' + unique + suffix;
}

QString uniqueLetters()
{
    static constexpr char16_t Letters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString unique(6, Qt::Uninitialized);
    // The array also holds a terminating zero at index 62; bounded(62) gives 0..61 and so never
    // picks it. Nothing here checks whether the resulting name is already taken.
    for (QChar& c : unique)
        c = QChar(Letters[QRandomGenerator::global()->bounded(62)]);
    return unique;
}

namespace {

// Overwrites a file through one handle kept open from preparation to commit. open() must succeed
// before commit() or revert(), because both rely on the old bytes it reads. The new bytes are
// copied, so the caller's view need not outlive the constructor.
class InPlacePending final : public Pending {
public:
    InPlacePending(const QString& path, QByteArrayView bytes)
        : path_(path), bytes_(bytes.toByteArray()), file_(path, RegularFile::Access::ReadWrite)
    {
    }

    // Opened, and the old bytes read; the reason otherwise.
    bool open(WriteResult& failed)
    {
        if (file_.isOpen() && file_.readAll(old_))
            return true;
        failed = failure(WriteStatus::Failed, file_.fault(), file_.errorString());
        return false;
    }

    bool inPlace() const override { return true; }

    WriteResult commit() override
    {
        // A kill or a power failure in the middle leaves the old bytes in the copy.
        const std::optional<QString> copy = activeLayer()->keepCopy(path_, old_);
        WriteResult result;
        result.inPlace = true;
        // Kept apart from file_ because putBack() uses the same file and may replace its fault and
        // text; the caller should learn why the write failed.
        FileFault fault = FileFault::None;
        QString why;
        if (writeAndCheck(bytes_, fault, why)) {
            // The copy goes only once the new bytes have read back. A later revert() works from
            // old_ in memory, not from this copy.
            if (copy)
                activeLayer()->remove(*copy);
            result.status = WriteStatus::Ok;
            result.stamp = stampOfContent(bytes_);
            return result;
        }
        // Put the old bytes back; what counts is whether they read back.
        const bool restored = putBack();
        if (restored && copy)
            activeLayer()->remove(*copy);
        // Failed means the old content is back in place; Damaged means it did not read back, and
        // then the kept copy stays and its path is added to the message.
        result.status = restored ? WriteStatus::Failed : WriteStatus::Damaged;
        result.fault = fault;
        result.errorString = why;
        if (!restored) {
            result.errorString += u"; the old content could not be written back"_s;
            if (copy)
                result.errorString += u"; it is kept in "_s + QDir::toNativeSeparators(*copy);
        }
        return result;
    }

    bool revert() override { return putBack(); }

private:
    bool writeAndCheck(const QByteArray& bytes, FileFault& fault, QString& why)
    {
        const qint64 oldSize = old_.size();
        bool written = file_.writeAt(0, bytes);
        // Runs between the write and the cut, sync and read-back, so a change the hook makes to
        // the written bytes shows up in the comparison below.
        if (written && inPlaceHook)
            inPlaceHook();
        // Cuts the tail only when the old file was longer: 60 new bytes over 100 old ones leave
        // bytes 60..99 to remove, while 120 new bytes extend the file by themselves. Sync comes
        // last so that it covers the new size too.
        written = written && (oldSize <= bytes.size() || file_.resize(bytes.size())) && file_.sync();
        fault = file_.fault();
        why = file_.errorString();
        if (!written)
            return false;
        QByteArray back;
        if (!file_.readAll(back)) {
            fault = file_.fault();
            why = file_.errorString();
            return false;
        }
        if (back != bytes) {
            fault = FileFault::ReadBackDiffers;
            why = u"the file did not read back as written"_s;
            return false;
        }
        return true;
    }

    bool putBack()
    {
        // The results of these three calls are not tested, because the comparison below decides.
        // The resize removes whatever a longer new content had added.
        file_.writeAt(0, old_);
        file_.resize(old_.size());
        file_.sync();
        QByteArray now;
        return file_.readAll(now) && now == old_;
    }

    QString path_;
    QByteArray bytes_;
    RegularFile file_;
    QByteArray old_;
};

} // namespace

// On failure pending stays null and open() has filled the result, which is how callers tell the
// two cases apart.
Prepared prepareInPlace(const QString& path, QByteArrayView bytes)
{
    Prepared prepared;
    auto pending = std::make_unique<InPlacePending>(path, bytes);
    if (pending->open(prepared.result))
        prepared.pending = std::move(pending);
    return prepared;
}

} // namespace file_layer
