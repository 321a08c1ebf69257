#pragma once

// The codes the game's engine defines for the fields of a record, with the engine's own names:
// what the game knows beyond the editor's tables. Data only: each table lists its codes in
// ascending order. The plain-word texts for these codes live with the readings.

#include <cstdint>
#include <span>

namespace GameCodes {

struct Code {
    int code;
    const char* engineName; // the engine's constant ("NPC_ACTION_NONE", "GLOCK_17")
};

struct NamedCode {
    int code;
    const char* engineName; // the engine's constant ("APPROACH_FRIENDLY")
    const char* jsonName;   // the name in the engine's JSON scripts ("FRIENDLY")
};

// Bytes 27-28: the 244 actions.
std::span<const Code> actions();
// Byte 12: the 31 approaches.
std::span<const NamedCode> approaches();
// Facts (bytes 05-06, 07-08, 21-22): the named facts, and 65535 (none).
std::span<const Code> facts();
// Bytes 03-04 and 23-24: the items by internal name.
std::span<const Code> items();
// Byte 18: the 170 characters by internal name.
std::span<const Code> profiles();
// Bytes 09, 16, 17: the quests.
std::span<const NamedCode> quests();
// Bytes 01-02: the flag bits (code = the bit's value).
std::span<const NamedCode> quoteFlags();

// The row of `code` in a table, or nullptr.
const Code* find(std::span<const Code> table, int code);
const NamedCode* find(std::span<const NamedCode> table, int code);

} // namespace GameCodes
