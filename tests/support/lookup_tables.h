#pragma once

// The lookup tables, each with its texts, its in-out lookup and its lookup by number, for the
// tests that go over every table.

#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include <QString>

namespace testing_tables {

using InOut = void (*)(QString&);
using ByNumber = QString (*)(int);

struct LookupTable {
    const char* name;       // the table's translation context: "NpcNames", "Items", ...
    const char* lookupName; // its in-out lookup: "NpcNameOf", "ItemNameOf", ...; nullptr for none
    const Position::TableTexts& (*texts)();
    InOut lookup;      // nullptr: no in-out lookup (the help texts)
    ByNumber byNumber; // nullptr with lookup
    int minimumSize;   // the shortest text that a caller may take for a row's text
};

inline const Position::TableTexts& approachCodeTexts()
{
    return Position::approachCodeTable().texts();
}
inline const Position::TableTexts& actionCodeTexts()
{
    return Position::actionCodeTable().texts();
}

inline const LookupTable LookupTables[] = {
    {"NpcNames", "NpcNameOf", Position::npcNameTable, Position::NpcNameOf, Position::npcNameOf, 0},
    {"QuestsGive", "QuestStartText", Position::questStartTable, Position::QuestStartText, Position::questStartText, 4},
    {"QuestsTake", "QuestEndText", Position::questEndTable, Position::QuestEndText, Position::questEndText, 4},
    {"Items", "ItemNameOf", Position::itemNameTable, Position::ItemNameOf, Position::itemNameOf, 1},
    // The fact list drops texts below 4 characters; the readings of bytes 12 and 27-28 take
    // texts below 4 and 6 characters for "no row".
    {"Facts", "FactText", Position::factTable, Position::FactText, Position::factText, 4},
    {"ApproachCodes", "ApproachText", approachCodeTexts, Position::ApproachText, Position::approachText, 4},
    {"ActionCodes", "ActionText", actionCodeTexts, Position::ActionText, Position::actionText, 6},
};

} // namespace testing_tables
