#pragma once

// The two ways the file layer reaches the system, behind RegularFile, checkRegularFile and
// writeFileSafely: the POSIX calls on Unix, and Qt's own file classes everywhere (the only
// way on other systems; on Unix it is built too, so that the same tests run against it).
// Nothing outside src/document/file_access*.cpp and file_layer*.cpp uses this header.

#include "document/file_access.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace file_layer {

struct Failure {
    FileFault fault = FileFault::None;
    QString why;
};

// An open regular file.
class Handle {
public:
    virtual ~Handle() = default;
    virtual bool readAt(qint64 offset, qint64 length, QByteArray& bytes, Failure& failure) = 0;
    virtual bool readAll(QByteArray& bytes, Failure& failure) = 0;
    virtual bool writeAt(qint64 offset, QByteArrayView bytes, Failure& failure) = 0;
    virtual bool resize(qint64 size, Failure& failure) = 0;
    virtual bool sync(Failure& failure) = 0;
};

struct Opened {
    std::unique_ptr<Handle> handle; // none when refused or failed
    PathType type = PathType::Unknown;
    qint64 size = -1;
    Failure failure;
};

// A file whose new content is ready and not yet in place: a temporary file beside it, written
// and synced, or (where it is to be written in place) the file opened and its old bytes read.
// commit() puts it in place; one dropped without a commit leaves the file as it was and no
// temporary file behind.
class Pending {
public:
    virtual ~Pending() = default;
    virtual bool inPlace() const = 0;
    // For one made ready without its sync: the sync now. Ok, or why it failed (then it is
    // to be dropped).
    virtual WriteResult finish() { return WriteResult{WriteStatus::Ok, FileFault::None, {}, false, {}}; }
    virtual WriteResult commit() = 0;
    // After a commit in place: the old bytes written back, for a group of files whose others
    // could not be put in place. False when they did not read back.
    virtual bool revert() { return false; }
};

struct Prepared {
    std::unique_ptr<Pending> pending; // none when refused or failed, and `result` says why
    WriteResult result;
};

struct Layer {
    PathCheck (*check)(const QString& path);
    Opened (*open)(const QString& path, RegularFile::Access access);
    // `syncLater`: the temporary file's sync is left to Pending::finish(), so that the
    // syncs of a group of files come after all of them are written.
    Prepared (*prepare)(const QString& path, QByteArrayView bytes, bool syncLater);
    std::optional<QStringList> (*list)(const QString& folder);
    WriteResult (*replaceOwn)(const QString& path, QByteArrayView bytes);
    // A copy of `old` beside the file that a write to `path` writes (where its links lead),
    // named "name.k3Jq9Z.corvane-old", written and synced: its path, or none when the folder
    // takes no new file.
    std::optional<QString> (*keepCopy)(const QString& path, QByteArrayView old);
    bool (*remove)(const QString& path);
};

#ifdef Q_OS_UNIX
const Layer& posixLayer();
#endif
const Layer& portableLayer();

// The fallback of both writers when no temporary file can be made beside the file, or when
// replacing the file would lose its links or its owner: over the old bytes. The file is opened
// and its old bytes are read now; the commit keeps a copy of them beside the file while it
// writes (where the folder takes one), and writes them back when the new ones do not read back.
Prepared prepareInPlace(const QString& path, QByteArrayView bytes);

// The hook of setBeforeRenameHook: the writers call it with the temporary file complete.
void beforeRename();

WriteResult failure(WriteStatus status, FileFault fault, const QString& why);
// The fault and the reason (reasonOfError) of a system error number.
FileFault faultOfError(int error);
Failure failureOfError(int error);
WriteResult failureOfError(WriteStatus status, int error);

// The checks that come before either writer touches anything: a name, one that the system
// can be given, a destination that is a regular file or nothing. A result when refused.
std::optional<WriteResult> refusedDestination(const QString& path, const PathCheck& destination);

// "a.npc.k3Jq9Z.corvane-tmp": the name of a temporary file beside `name` (the last part
// of the path), `unique` standing for six letters or digits; with OldCopySuffix, the name of
// a copy of its old content.
QString temporaryName(const QString& name, QStringView unique, QStringView suffix = TemporarySuffix);
// Six random letters and digits, for such a name.
QString uniqueLetters();

// What a symbolic link is refused with where one is not followed.
inline constexpr char16_t SymbolicLinkReason[] = u"not a regular file (a symbolic link)";

} // namespace file_layer
