#pragma once

// Seeded random NPC files of both kinds, the same on every run.

#include "document/npc_file.h"

#include <QByteArray>

#include <random>

namespace testing_npc {

// 1600 random bytes from the seed. A Buka file gets its header; a Ja2Ub file never begins
// with it (it would be read as Buka).
inline QByteArray randomFile(FileKind kind, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(npc::FileSize, '\0');
    for (char& b : bytes)
        b = static_cast<char>(byte(engine));
    if (kind == FileKind::Buka)
        bytes.replace(0, 4, QByteArray("\x39\x00\x35\x00", 4));
    else if (kindOfBytes(bytes) == FileKind::Buka)
        bytes[0] = '\x38';
    return bytes;
}

} // namespace testing_npc
