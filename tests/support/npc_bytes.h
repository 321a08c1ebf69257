#pragma once

// Small builders of NPC file contents for the tests.

#include "document/npc_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace testing_npc {

// The first four bytes of every Buka file.
inline const QByteArray BukaHeader("\x39\x00\x35\x00", 4);

// A document holding these file bytes, its kind told from them.
inline NpcDocument documentOf(const QByteArray& bytes)
{
    NpcDocument document;
    document.loadBytes(bytes);
    return document;
}

// Bytes 1..32 of a record that fires and whose every value the game can use, as
// (byte, value) pairs.
inline std::vector<std::pair<int, int>> cleanRecord()
{
    const int bytes[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                           0x01, 0x00, 0x0C, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                           0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    std::vector<std::pair<int, int>> record;
    for (int b = 1; b <= 32; ++b)
        record.emplace_back(b, bytes[b - 1]);
    return record;
}

// A 1600-byte Ja2Ub file whose record r byte b (both from 1) holds (r * 7 + b) & 0xFF,
// so that every byte tells where it came from; record 1 never starts with 39 00 35 00.
inline QByteArray patternedFile()
{
    QByteArray bytes(npc::FileSize, '\0');
    for (int r = 1; r <= npc::RecordCount; ++r)
        for (int b = 1; b <= npc::RecordBytes; ++b)
            bytes[(r - 1) * 32 + (b - 1)] = static_cast<char>((r * 7 + b) & 0xFF);
    return bytes;
}

// A 1600-byte Buka file: header 39 00 35 00 then records of the patterned file.
inline QByteArray bukaFile()
{
    QByteArray bytes = patternedFile();
    bytes.prepend(BukaHeader);
    bytes.truncate(npc::FileSize);
    return bytes;
}

// A Ja2Ub file with the given bytes (from 1) of record `record` set, all else zero.
inline QByteArray fileWithRecord(int record, std::initializer_list<std::pair<int, int>> bytesOfRecord)
{
    QByteArray bytes(npc::FileSize, '\0');
    for (const auto& [b, v] : bytesOfRecord)
        bytes[(record - 1) * 32 + (b - 1)] = static_cast<char>(v);
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testing_npc
