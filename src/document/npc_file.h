#pragma once

#include "document/file_access.h"
#include "document/file_stamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

// The NPC script file: 1600 bytes, either records from the first byte (JA2 and UB) or
// the Russian edition's layout, a 4-byte header and a short last record. The document
// holds the file as 3200 upper-case hexadecimal digits and cuts it into 50 record slots.

namespace npc {
inline constexpr qsizetype FileSize = 1600;
inline constexpr qsizetype HexLength = 2 * FileSize;
inline constexpr int RecordCount = 50;
inline constexpr int RecordBytes = 32;
inline constexpr int ShortRecordBytes = 28; // record 50 of a Buka file
} // namespace npc

enum class FileKind { Ja2Ub, Buka };

// The first eight characters of every Buka document.
inline const QString HeaderText = QStringLiteral("39003500");

// Character position (from 1) in NpcFile where record 1 begins: 1 for Ja2Ub, 9 for Buka.
int RecordStart(FileKind kind);

// Hex characters of record n (1..50): 64, or 56 for record 50 of a Buka document.
int recordHexLength(FileKind kind, int record);

// Character position (from 1) in NpcFile of byte b (1..32) of record n (1..50).
int byteCharPosition(FileKind kind, int record, int byte);

// Bytes to text: each byte as two upper-case hexadecimal digits, in file order.
QString bytesToHex(QByteArrayView bytes);
// Text to bytes: each pair of digits back to its byte (pair k -> byte k-1).
QByteArray hexToBytes(QStringView hex);

// The kind is decided by the first four bytes alone: 39 00 35 00 is Buka, anything else Ja2Ub.
FileKind kindOfHex(QStringView hex);
FileKind kindOfBytes(QByteArrayView bytes);

// Converting the 3200-digit text of a file of kind `from` to kind `to`:
// Ja2Ub -> Buka: the header, then the first 3192 digits (the last four bytes are dropped);
// Buka -> Ja2Ub: the last 3192 digits, then four zero bytes. The same kind: unchanged.
QString convertHex(QStringView hex, FileKind from, FileKind to);
// The same on a 1600-byte buffer, with the source kind detected from its first bytes.
QByteArray convertBytes(QByteArrayView bytes, FileKind to);

// The 32 byte cells of the main window: the editing buffer of the shown record.
using Cells = std::array<QString, npc::RecordBytes>;

// Record access, with bytes numbered from 1 as the cells are.
// The text of cell b (1..32).
inline const QString& cellAt(const Cells& cells, int b)
{
    return cells[static_cast<size_t>(b - 1)];
}
inline QString& cellAt(Cells& cells, int b)
{
    return cells[static_cast<size_t>(b - 1)];
}
// The value of byte b, read from its two hex digits.
int byteAt(const Cells& cells, int b);
// The value of the word at bytes b and b + 1: byte b + 256 * byte b + 1.
int wordAt(const Cells& cells, int b);
// Cells 1..count all show "00".
bool isAllZero(const Cells& cells, int count);
// Record_Exsist: the record that the cells hold is all zero: its bytes are all 00, whether it
// has 32 or, as the short record 50 of a Buka file (the game's whole 50th record), 28 with
// cells 29..32 empty. Cells that are all empty hold no record.
bool isAllZero(const Cells& cells);

// Record 50 of a Buka document is short: 28 bytes.
bool isShortRecord(FileKind kind, int record);
// The bytes of record n (1..50): 32, or 28 for the short record.
int recordByteCount(FileKind kind, int record);

// The open document and its record slots.
class NpcDocument {
public:
    QString NpcFile;      // the whole file as 3200 hex digits; "" before the first document
    QString SavedNpcFile; // NpcFile as last loaded, created or saved
    FileKind Kind = FileKind::Ja2Ub;
    std::array<QString, npc::RecordCount> RecordHex; // slot n is RecordHex[n - 1]
    int ShownRecord = 0; // the record whose bytes the cells hold; 0 for none

    // Slot n (1..50).
    const QString& slot(int record) const { return RecordHex[static_cast<size_t>(record - 1)]; }

    bool hasUnsavedChanges() const { return NpcFile != SavedNpcFile; }
    bool isLoaded() const { return NpcFile.size() == npc::HexLength; }

    // Cuts NpcFile into the 50 slots according to Kind.
    void Old_Data();
    // When a record is shown, takes the cells into its slot and rebuilds NpcFile from
    // the header (Buka only) and the slots.
    void New_Data(const Cells& cells);

    // A 1600-byte file read from disk becomes the document: text, saved copy, kind,
    // slots; no record is shown.
    void loadBytes(QByteArrayView bytes);
    // The new, all-zero Ja2Ub document.
    void makeNew();
    // The save prompt hands the document over to the waiting command.
    void discard();

    // Cell texts of record n as NpcFile holds it; cells 29..32 are empty for record 50
    // of a Buka document.
    Cells cellsOfRecord(int record) const;

    // The 1600 bytes of NpcFile.
    QByteArray bytes() const { return hexToBytes(NpcFile); }
};

enum class ReadStatus {
    Ok,
    WrongSize, // the file is not exactly 1600 bytes long (reported with message code 3); a FIFO,
               // a device or a socket counts as a file of 0 bytes and is never opened
    ReadError, // no such file, a directory, or the file could not be read
};

struct NpcReadResult {
    ReadStatus status = ReadStatus::ReadError;
    QByteArray bytes;    // the 1600 bytes when status is Ok
    QString errorString; // the reason, when the file was not read: "no such file", "permission denied", ...
    FileFault fault = FileFault::None;
    qint64 size = -1; // the file's size when it was found
    FileStamp stamp;  // of the bytes read, when status is Ok and the stamp was taken
};

// Whether a read takes the stamp of the bytes it read, for a later save to compare with
// (a SHA-256 of the content); a reader that never writes the file back skips its cost.
enum class ReadStamp { Take, Skip };

// Reads a whole NPC file, refusing any size other than 1600 bytes.
NpcReadResult readNpcFile(const QString& path, ReadStamp stamp = ReadStamp::Take);

// The size of the file at path in bytes, or -1 when there is no such file.
qint64 fileSizeOf(const QString& path);

// Writes the bytes safely (writeFileSafely): either the file holds exactly these bytes
// afterwards, or the result says why not and the file is as it was. A buffer of any size
// other than 1600 bytes is refused.
WriteResult writeNpcFile(const QString& path, QByteArrayView bytes);
