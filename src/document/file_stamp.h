#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a file held when the program last read or wrote it, so that a later save can tell
// whether another program has written it in the meantime. The content decides: a file
// written again with the same bytes has not changed, and a change within the same second
// (which a modification time may not show) still counts.

struct FileStamp {
    qint64 size = -1;  // -1: no file is known
    QByteArray digest; // SHA-256 of the content

    bool isValid() const { return size >= 0; }
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampOfContent(QByteArrayView content);

// Whether the path now holds something other than the stamp describes: other bytes, no
// file at all, something that is not a regular file, or a file that cannot be read. With
// a stamp that knows no file, any file found there counts as changed.
bool changedOnDisk(const QString& path, const FileStamp& since);
