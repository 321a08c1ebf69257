#pragma once

// The records that the game's engine fires from its own code: a fixed character's fixed record,
// reachable although no record of any script hands over to it.

#include <QString>

#include <span>

namespace GameCodes {

struct EngineTrigger {
    int profile;           // the character whose script holds the record (profiles())
    int record;            // the record, 0..49
    const char* character; // the engine's name of the character ("MARIA")
    int line;              // where the call stands in the engine's source file
    const char* file;      // the engine's source file ("Interface_Dialogue.cc")
    const char* function;  // the engine's function that makes the call ("HandleNPCDoAction")
    const char* situation; // when the engine makes it, in the engine's own terms (English)
};

// Every such call, ordered by character, then record; a record the engine fires from several
// places has a row for each.
std::span<const EngineTrigger> engineTriggers();
// The calls that fire record `record` of character `profile`; empty when the engine fires it
// from no code of its own.
std::span<const EngineTrigger> engineTriggersOf(int profile, int record);
bool engineFiresRecord(int profile, int record);
// Where the call stands: "Interface_Dialogue.cc:2506 HandleNPCDoAction".
QString enginePlace(const EngineTrigger& trigger);

} // namespace GameCodes
