#pragma once

#include "document/npc_file.h"

#include <QByteArray>

#include <cstdint>

// Script-like NPC files for the flow's benchmarks, the same for every run: about 20 records
// each, most handing over nowhere, some to a record of their own, some to another
// character's record, a few to an empty record.

namespace bench {

struct FlowLcg {
    std::uint32_t state;
    int below(int n)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

// NPC n's script in a folder of `files` characters: 20 records in use among the 50.
inline QByteArray flowScript(int n, int files)
{
    QByteArray bytes(npc::FileSize, '\0');
    FlowLcg rng{static_cast<std::uint32_t>(n * 7919 + 17)};
    const int approaches[] = {1, 2, 3, 4, 10, 10, 0, 6};
    const int characters = files < 255 ? files : 255; // byte 17 names one of 0..254
    for (int k = 0; k < 20; ++k) {
        const int record = k * 2 + rng.below(2); // 0..39
        char* r = bytes.data() + 32 * record;
        for (int b = 4; b < 9; ++b)
            r[b] = static_cast<char>(0xFF);
        r[11] = static_cast<char>(approaches[rng.below(8)]);
        r[13] = static_cast<char>(k);
        r[14] = 1;
        r[17] = static_cast<char>(0xFF);
        r[18] = static_cast<char>(0xFF);
        const int kind = rng.below(20);
        if (kind < 4) { // to a record of its own
            r[17] = 1;
            r[18] = static_cast<char>(rng.below(20) * 2);
        } else if (kind < 7) { // to another character
            r[17] = static_cast<char>(2 + rng.below(characters - 2));
            r[18] = static_cast<char>(rng.below(20) * 2);
        } else if (kind == 7) { // to an empty record of another character
            r[17] = static_cast<char>(2 + rng.below(characters - 2));
            r[18] = static_cast<char>(41 + rng.below(9));
        }
    }
    return bytes;
}

} // namespace bench
