#pragma once

#include "document/file_access.h"

#include <QString>

// Messages of the game's .edt text files as the speech viewer reads them: fixed-size
// messages of two-byte units, no header.

// Viewer kinds: 1 NPC dialogues, 3 civilian dialogues, 4 NPC comments (0 is "off").
// Bytes per message: 320 for kinds 2 and 3, 480 otherwise.
int speechMessageSize(int speechKind);

enum class EdtStatus {
    Ok,         // text holds the decoded message
    NotInFile,  // the message does not lie wholly in the file: nothing was read
    ReadError,  // the file could not be opened or read, or it is not a regular file
};

struct EdtMessage {
    EdtStatus status = EdtStatus::ReadError;
    QString text;
    FileFault fault = FileFault::None; // NoSuchFile for a file that is not there
    QString errorString;               // the reason, for ReadError
    qint64 fileSize = -1;              // when the file was opened
};

// The character of a single-byte Windows-1251 code (the code page of the game's Russian texts).
char16_t windows1251Character(unsigned char code);

// Decodes message `message` (from 0) of the file at path for the viewer kind.
// Any message n >= 0 that lies wholly in the file is read, however far in. A negative n, a
// message that reaches past the file's end and a file that does not exist give NotInFile.
// Only a regular file is opened: a FIFO or a device is a ReadError and never waited on.
EdtMessage readEdtMessage(const QString& path, int message, int speechKind);
