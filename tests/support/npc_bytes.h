#pragma once

// Small builders of NPC file contents for the tests.

#include "document/npc_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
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

// A 1600-byte file of the given kind whose bytes come from a seeded generator, weighted
// towards the values that the readings tell apart: 00, 01, FF, the ends of the tables
// (quests 29/30, NPCs 169/170, records 49/50, items 350/351, facts 499/500) and every value
// now and then; some records are all zero, some all FF. The same seed gives the same file.
inline QByteArray variedFile(unsigned seed, FileKind kind)
{
    unsigned state = seed * 2654435761u + 12345u;
    const auto next = [&](unsigned n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    static constexpr unsigned char Edges[] = {0x00, 0x01, 0x02, 0x04, 0xFF, 0xFE, 0x1D, 0x1E,
                                              0xA9, 0xAA, 0x31, 0x32, 0x5E, 0x5F, 0xF3, 0xF4,
                                              0x64, 0x65, 0x13, 0xF8, 0x0C};
    QByteArray bytes(npc::FileSize, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned pick = next(4);
        bytes[i] = static_cast<char>(pick == 0 ? 0 : pick == 1 ? Edges[next(sizeof Edges)] : next(256));
    }
    const int first = kind == FileKind::Buka ? 4 : 0;
    for (int r = 0; r < npc::RecordCount; ++r) {
        const unsigned shape = next(12);
        const qsizetype start = first + 32 * r;
        const qsizetype length = std::min<qsizetype>(32, npc::FileSize - start);
        if (shape == 0 || shape == 1)
            bytes.replace(start, length, QByteArray(length, shape == 0 ? '\0' : '\xFF'));
    }
    if (kind == FileKind::Buka)
        bytes.replace(0, 4, QByteArray("\x39\x00\x35\x00", 4));
    else if (bytes.startsWith(QByteArray("\x39\x00\x35\x00", 4)))
        bytes[0] = '\x38';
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
