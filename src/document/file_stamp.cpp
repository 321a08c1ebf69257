/*
 * Reduces content to its size and SHA-256 digest, and tells whether a path still holds that
 * content.
 */
#include "document/file_stamp.h"

#include "document/file_access.h"

#include <QCryptographicHash>

FileStamp stampOfContent(QByteArrayView content)
{
    FileStamp stamp;
    stamp.size = content.size();
    stamp.digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    return stamp;
}

bool changedOnDisk(const QString& path, const FileStamp& since)
{
    if (!since.isValid())
        return checkRegularFile(path).type != PathType::Missing;
    RegularFile file(path);
    // A different size answers without reading or hashing; an equal size proves nothing, so the
    // digest decides below.
    if (!file.isOpen() || file.size() != since.size)
        return true;
    QByteArray content;
    return !file.readAll(content) || stampOfContent(content) != since;
}
