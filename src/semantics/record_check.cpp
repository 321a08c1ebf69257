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
using Rule = bool (*)(const Cells& cells, int b, FileKind kind);

bool triggerRule(const Cells& cells, int b, FileKind)
{
    return pastTable(wordAt(cells, b), Position::FactCount, NoneWord);
}

bool questRule(const Cells& cells, int b, FileKind)
{
    return pastTable(byteAt(cells, b), Position::QuestCount, NoneByte);
}

// In the order of Fields.
constexpr Rule Rules[] = {
    // Bytes 01-02: how the record fires, 00 00, 02 00 or 04 00
    [](const Cells& cells, int b, FileKind) {
        const int v = wordAt(cells, b);
        return v != 0 && v != 2 && v != 4;
    },
    nullptr,     // Bytes 03-04
    triggerRule, // Bytes 05-06
    triggerRule, // Bytes 07-08
    // Byte 09: a quest, or "quest q not started" (100 + q) and "quest q done" (200 + q)
    [](const Cells& cells, int b, FileKind kind) {
        const int v = byteAt(cells, b);
        return questRule(cells, b, kind) && !inRange(v, 100, 100 + Position::QuestCount - 1)
               && !inRange(v, 200, 200 + Position::QuestCount - 1);
    },
    // Byte 10: a first day of FF never comes
    [](const Cells& cells, int b, FileKind) { return byteAt(cells, b) == NoneByte; },
    // Byte 11: a last day of 00 has passed before the game starts
    [](const Cells& cells, int b, FileKind) { return byteAt(cells, b) == 0; },
    nullptr, // Byte 12
    // Byte 13: leadership up to 100
    [](const Cells& cells, int b, FileKind) { return inRange(byteAt(cells, b), 101, 254); },
    nullptr, // Byte 14
    // Byte 15: one phrase when byte 14 says nothing, at least one otherwise
    [](const Cells& cells, int b, FileKind) {
        return byteAt(cells, 14) == NoneByte ? byteAt(cells, b) != 1 : byteAt(cells, b) == 0;
    },
    questRule, // Byte 16
    questRule, // Byte 17
    // Byte 18: a character
    [](const Cells& cells, int b, FileKind) { return pastTable(byteAt(cells, b), Position::NpcNameCount, NoneByte); },
    // Byte 19: a record of the file
    [](const Cells& cells, int b, FileKind) { return pastTable(byteAt(cells, b), npc::RecordCount, NoneByte); },
    // Byte 20: always 00
    [](const Cells& cells, int b, FileKind) { return byteAt(cells, b) != 0; },
    triggerRule, // Bytes 21-22
    nullptr,     // Bytes 23-24
    nullptr,     // Bytes 25-26
    nullptr,     // Bytes 27-28
    // Bytes 29-32: all 00; in a Buka file they are the next record's first four bytes
    [](const Cells& cells, int b, FileKind kind) {
        return kind == FileKind::Ja2Ub
               && (byteAt(cells, b) != 0 || byteAt(cells, b + 1) != 0 || byteAt(cells, b + 2) != 0
                   || byteAt(cells, b + 3) != 0);
    },
};
static_assert(std::size(Rules) == FieldCount);

} // namespace

QList<int> unusableFields(const Cells& cells, FileKind kind)
{
    QList<int> found;
    // The short record of a Buka file has 28 bytes; its last four cells are empty.
    const int present = cellAt(cells, npc::ShortRecordBytes + 1).isEmpty() ? npc::ShortRecordBytes : npc::RecordBytes;
    if (isAllZero(cells, present))
        return found;
    for (int i = 0; i < FieldCount; ++i) {
        const Rule rule = Rules[i];
        if (rule && rule(cells, Fields[static_cast<size_t>(i)].firstCell, kind))
            found.append(i);
    }
    return found;
}
