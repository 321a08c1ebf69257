#include "semantics/record_check.h"

#include "semantics/field_table.h"
#include "tables/facts.h"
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

bool questRule(const NpcRecord& r, int b, FileKind)
{
    return pastTable(byteAt(r, b), Position::QuestCount, NoneByte);
}

// In the order of Fields.
constexpr Rule Rules[] = {
    // Bytes 01-02: how the record fires, 00 00, 02 00 or 04 00
    [](const NpcRecord& r, int b, FileKind) {
        const int v = wordAt(r, b);
        return v != 0 && v != 2 && v != 4;
    },
    nullptr,     // Bytes 03-04
    triggerRule, // Bytes 05-06
    triggerRule, // Bytes 07-08
    // Byte 09: a quest, or "quest q not started" (100 + q) and "quest q done" (200 + q)
    [](const NpcRecord& r, int b, FileKind kind) {
        const int v = byteAt(r, b);
        return questRule(r, b, kind) && !inRange(v, 100, 100 + Position::QuestCount - 1)
               && !inRange(v, 200, 200 + Position::QuestCount - 1);
    },
    // Byte 10: a first day of FF never comes
    [](const NpcRecord& r, int b, FileKind) { return byteAt(r, b) == NoneByte; },
    // Byte 11: a last day of 00 has passed before the game starts
    [](const NpcRecord& r, int b, FileKind) { return byteAt(r, b) == 0; },
    nullptr, // Byte 12
    // Byte 13: leadership up to 100
    [](const NpcRecord& r, int b, FileKind) { return inRange(byteAt(r, b), 101, 254); },
    nullptr, // Byte 14
    // Byte 15: one phrase when byte 14 says nothing, at least one otherwise
    [](const NpcRecord& r, int b, FileKind) {
        return byteAt(r, 14) == NoneByte ? byteAt(r, b) != 1 : byteAt(r, b) == 0;
    },
    questRule, // Byte 16
    questRule, // Byte 17
    // Byte 18: a character
    [](const NpcRecord& r, int b, FileKind) { return pastTable(byteAt(r, b), Position::NpcNameCount, NoneByte); },
    // Byte 19: a record of the file
    [](const NpcRecord& r, int b, FileKind) { return pastTable(byteAt(r, b), npc::RecordCount, NoneByte); },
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
