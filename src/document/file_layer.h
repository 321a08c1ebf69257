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

struct Layer {
    PathCheck (*check)(const QString& path);
    Opened (*open)(const QString& path, RegularFile::Access access);
    WriteResult (*write)(const QString& path, QByteArrayView bytes);
    std::optional<QStringList> (*list)(const QString& folder);
    WriteResult (*replaceOwn)(const QString& path, QByteArrayView bytes);
};

#ifdef Q_OS_UNIX
const Layer& posixLayer();
#endif
const Layer& portableLayer();

// The fallback of both writers when no temporary file can be made beside the file, or when
// replacing the file would lose its links or its owner: over the old bytes, which are kept
// until the new ones read back equal and written back if they do not.
WriteResult writeInPlace(const QString& path, QByteArrayView bytes);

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
// of the path), `unique` standing for six letters or digits.
QString temporaryName(const QString& name, QStringView unique);
// Six random letters and digits, for such a name.
QString uniqueLetters();

// What a symbolic link is refused with where one is not followed.
inline constexpr char16_t SymbolicLinkReason[] = u"not a regular file (a symbolic link)";

} // namespace file_layer
