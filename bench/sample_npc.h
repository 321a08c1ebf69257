#pragma once

#include "document/npc_file.h"

#include <QByteArray>

#include <cstdint>

// Sample NPC files for the benchmarks, the same for every run.

namespace bench {

// A deterministic generator.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    int below(int n)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

inline void putWord(QByteArray& bytes, qsizetype at, int value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A JA2/UB file whose records look like a real script's: fact, quest, item and NPC
// numbers in their tables' ranges, now and then a value past them or an unused "FF FF",
// and every eleventh record all zero.
inline QByteArray sampleNpcFile(std::uint32_t seed)
{
    QByteArray bytes(npc::FileSize, '\0');
    Lcg rng(seed);
    for (int n = 0; n < npc::RecordCount; ++n) {
        if (n % 11 == 10)
            continue;
        const qsizetype r = qsizetype(n) * npc::RecordBytes;
        const auto wordOrUnused = [&](int last) { return rng.below(6) == 0 ? 0xFFFF : rng.below(last + 20); };
        putWord(bytes, r + 0, wordOrUnused(499));
        putWord(bytes, r + 2, wordOrUnused(499));
        putWord(bytes, r + 4, rng.below(4) == 0 ? 0xFFFF : rng.below(32));
        putWord(bytes, r + 6, wordOrUnused(499));
        for (int b = 8; b < 20; ++b)
            bytes[r + b] = static_cast<char>(rng.below(5) == 0 ? 0xFF : rng.below(175));
        putWord(bytes, r + 20, wordOrUnused(350));
        putWord(bytes, r + 22, rng.below(30));
        putWord(bytes, r + 24, wordOrUnused(31));
        putWord(bytes, r + 26, wordOrUnused(499));
        for (int b = 28; b < 32; ++b)
            bytes[r + b] = static_cast<char>(rng.below(256));
    }
    return bytes;
}

// A Buka file: the header 39 00 35 00, then the records of the JA2/UB sample with the same
// seed, cut to 1600 bytes (its record 50 is the short one), as a conversion would make it.
inline QByteArray sampleBukaFile(std::uint32_t seed)
{
    QByteArray bytes = sampleNpcFile(seed);
    bytes.prepend(QByteArray("\x39\x00\x35\x00", 4));
    bytes.truncate(npc::FileSize);
    return bytes;
}

// Sample file number i (from 1) of a folder of both kinds: odd numbers JA2/UB, even Buka,
// each with its own seed.
inline QByteArray sampleFile(int i)
{
    const auto seed = static_cast<std::uint32_t>(i);
    return i % 2 != 0 ? sampleNpcFile(seed) : sampleBukaFile(seed);
}

} // namespace bench
