#pragma once

#include "document/npc_file.h"

#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// One record as numbers: its bytes taken straight from a file's bytes (corvane-tool) or from
// the window's 32 cell texts. The readings, the record check
// and the tool's texts all work on it, so none of them parses hex digits per field.

struct NpcRecord {
    std::array<std::uint8_t, npc::RecordBytes> data{}; // bytes past `size` stay 0
    // Bytes present: 32, or 28 for record 50 of a Buka file (whose cells 29..32 are empty).
    int size = npc::RecordBytes;

    // The bytes that are there are all 00 (a short record may be).
    bool presentBytesZero() const
    {
        // Bytes past `size` are always 0, so the whole array can be looked at, eight bytes at a time.
        std::uint64_t any = 0;
        for (std::size_t at = 0; at < data.size(); at += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, data.data() + at, 8);
            any |= eight;
        }
        return any == 0;
    }
};

// Record access as for the window's cells (npc_file.h), on the numbers themselves.
// Byte b (1..32); 0 past the end of a short record.
inline int byteAt(const NpcRecord& record, int b)
{
    return record.data[static_cast<std::size_t>(b - 1)];
}
// The word at bytes b and b + 1: byte b + 256 * byte b + 1.
inline int wordAt(const NpcRecord& record, int b)
{
    return byteAt(record, b) + 256 * byteAt(record, b + 1);
}
// The record is empty: its bytes, 32 or the 28 of the short record 50 of a Buka file (the
// whole 50th record of the game), are all 00.
inline bool isAllZero(const NpcRecord& record)
{
    return record.size >= npc::ShortRecordBytes && record.presentBytesZero();
}

// The record from the window's cells: each cell two hexadecimal digits (read as
// Position::hexPairValue reads them); an empty cell ends the record, as cells 29..32 of the
// short record do.
NpcRecord recordOfCells(const Cells& cells);

// The other way: the cells of the record, each the shared constant text of its byte ("00" ..
// "FF", made once: no string of its own), empty past the end of a short record.
Cells cellsOf(const NpcRecord& record);
// The shared cell text of one byte value.
QString cellTextOf(int value);

// An NPC file's 1600 bytes, seen as records without a copy. The bytes must outlive the view.
class NpcFileView {
public:
    // `bytes` must be a whole file (npc::FileSize bytes); its kind is told by its first four.
    explicit NpcFileView(QByteArrayView bytes) : bytes_(bytes), kind_(kindOfBytes(bytes)) {}

    FileKind kind() const { return kind_; }
    QByteArrayView bytes() const { return bytes_; }
    // Record n (1..50): 32 bytes, or 28 for record 50 of a Buka file.
    NpcRecord record(int n) const;
    // The bytes of record n in the file.
    QByteArrayView recordBytes(int n) const;

private:
    QByteArrayView bytes_;
    FileKind kind_;
};
