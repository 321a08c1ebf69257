#include "semantics/record_check.h"

#include "semantics/field_table.h"
#include "semantics/readings_names.h"
#include "tables/engine_cases.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include <iterator>

namespace {

constexpr int NoneByte = 0xFF;
constexpr int NoneWord = 0xFFFF;

constexpr bool inRange(int v, int low, int high)
{
    return v >= low && v <= high;
}

// A number that names nothing in a table of `count` rows, short of the "none" value.
constexpr bool pastTable(int v, int count, int none)
{
    return inRange(v, count, none - 1);
}

// One rule per field: whether the field's value (at its first byte b) is unusable. No rule:
// every value has a use.
using Rule = bool (*)(const NpcRecord& r, int b, FileKind kind);

bool triggerRule(const NpcRecord& r, int b, FileKind)
{
    return pastTable(wordAt(r, b), Position::FactCount, NoneWord);
}

// Bytes 05-06, 07-08: ExtractNPCQuoteInfoArrayFromFile sets a fact above 368 to "none", so the
// condition is dropped when the game loads the file.
constexpr int LastLoadedFact = 368;
bool conditionFactRule(const NpcRecord& r, int b, FileKind)
{
    return inRange(wordAt(r, b), LastLoadedFact + 1, NoneWord - 1);
}

constexpr int GivingItem = 6;
constexpr int ClosestMerc = 0;

bool questRule(const NpcRecord& r, int b, FileKind)
{
    return pastTable(byteAt(r, b), Position::QuestCount, NoneByte);
}

// In the order of Fields.
constexpr Rule Rules[] = {
    // Bytes 01-02: the bits 0001, 0002 and 0004, not 0001 without 0004: that said mark is
    // never cleared (ResetOncePerConvoRecords clears it on 0004 records only)
    [](const NpcRecord& r, int b, FileKind) {
        const int v = wordAt(r, b);
        return v > 7 || ((v & 1) && !(v & 4));
    },
    // Bytes 03-04: what NPCConsiderTalking and NPCConsiderReceivingItemFromMerc never match
    [](const NpcRecord& r, int b, FileKind) {
        const int v = wordAt(r, b);
        const int s = ReadingNames::signedWord(v);
        if (byteAt(r, 12) != GivingItem) // 1000 and 1001 match only an item handed over
            return v == GameCodes::AnyItem || v == GameCodes::AnyRifle;
        // handed over: no item or a grid never matches, nor an item matched under another code
        return s <= 0 || (v < Position::ItemCount && GameCodes::givenItemMatchedAs(v) != v);
    },
    conditionFactRule, // Bytes 05-06
    conditionFactRule, // Bytes 07-08
    // Byte 09: quest q in progress, 101..129 not started, 201..229 done (NPCConsiderQuote): the
    // others throw, and 100 and 200 read a quest 100 that does not exist
    [](const NpcRecord& r, int b, FileKind) {
        const int v = byteAt(r, b);
        return v != NoneByte && (v % 100 >= Position::QuestCount || v == 100 || v == 200);
    },
    // Byte 10: a first day of FF never comes
    [](const NpcRecord& r, int b, FileKind) { return byteAt(r, b) == NoneByte; },
    // Byte 11: a last day of 00 has passed before the game starts
    [](const NpcRecord& r, int b, FileKind) { return byteAt(r, b) == 0; },
    nullptr, // Byte 12
    // Byte 13: a desire to talk up to 100, tested where the game works the desire out
    // (NPCConsiderTalking, NPCConsiderQuote, NPCConsiderInitiatingConv)
    [](const NpcRecord& r, int b, FileKind) {
        const int v = byteAt(r, b);
        switch (ReadingNames::desireOn(byteAt(r, 12))) {
        case ReadingNames::Desire::NotChecked: return false;
        case ReadingNames::Desire::NpcStarts: return v != NoneByte;
        case ReadingNames::Desire::Zero: return byteAt(r, 12) == 19 ? inRange(v, 101, 254) : inRange(v, 1, 254);
        case ReadingNames::Desire::WorkedOut: break;
        }
        return inRange(v, 101, 254);
    },
    nullptr, // Byte 14
    // Byte 15: at least one phrase; when byte 14 says nothing the game reads no byte 15
    [](const NpcRecord& r, int b, FileKind) { return byteAt(r, 14) != NoneByte && byteAt(r, b) == 0; },
    questRule, // Byte 16
    questRule, // Byte 17
    // Byte 18: a character
    [](const NpcRecord& r, int b, FileKind) { return pastTable(byteAt(r, b), Position::NpcNameCount, NoneByte); },
    // Byte 19: a record of the file; after byte 18 = 00 a phrase of the merc's own
    [](const NpcRecord& r, int b, FileKind) {
        return byteAt(r, 18) != ClosestMerc && pastTable(byteAt(r, b), npc::RecordCount, NoneByte);
    },
    // Byte 20: always 00
    [](const NpcRecord& r, int b, FileKind) { return byteAt(r, b) != 0; },
    triggerRule, // Bytes 21-22
    nullptr,     // Bytes 23-24
    nullptr,     // Bytes 25-26
    nullptr,     // Bytes 27-28
    // Bytes 29-32: all 00; in a Buka file they are the next record's first four bytes
    [](const NpcRecord& r, int b, FileKind kind) {
        return kind == FileKind::Ja2Ub
               && (byteAt(r, b) != 0 || byteAt(r, b + 1) != 0 || byteAt(r, b + 2) != 0
                   || byteAt(r, b + 3) != 0);
    },
};
static_assert(std::size(Rules) == FieldCount);

} // namespace

QList<int> unusableFields(const Cells& cells, FileKind kind)
{
    return unusableFields(recordOfCells(cells), kind);
}

QList<int> unusableFields(const NpcRecord& record, FileKind kind)
{
    QList<int> found;
    if (record.presentBytesZero()) // empty; the short record of a Buka file by its 28 bytes
        return found;
    for (int i = 0; i < FieldCount; ++i) {
        const Rule rule = Rules[i];
        if (rule && rule(record, Fields[static_cast<size_t>(i)].firstCell, kind))
            found.append(i);
    }
    return found;
}
