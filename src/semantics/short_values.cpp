#include "semantics/short_values.h"

#include "semantics/field_table.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

using namespace Qt::StringLiterals;

namespace {

const QString None = u"none"_s;
const QString Never = u"never"_s;
const QString Any = u"any"_s;

constexpr int NoneByte = 0xFF;
constexpr int NoneWord = 0xFFFF;

// The number and, when the table has a row for it, the row's text. The tables give the code
// back unchanged when they have no row; an empty row (NPC 169) names nothing either.
QString withName(int v, const QString& looked)
{
    const QString number = QString::number(v);
    if (looked.isEmpty() || looked == number)
        return number;
    return number + u' ' + looked;
}

QString item(int v)
{
    if (v == 0)
        return None;
    if (v < Position::ItemCount)
        return withName(v, Position::itemNameOf(v));
    return QString::number(v); // an individual condition
}

QString trigger(int v)
{
    if (v == NoneWord)
        return None;
    if (v < Position::FactCount)
        return withName(v, Position::factText(v));
    return QString::number(v);
}

QString quest(int v, QString (*text)(int))
{
    if (v == NoneByte)
        return None;
    if (v < Position::QuestCount)
        return withName(v, text(v));
    return QString::number(v);
}

} // namespace

QString shortFieldValue(int fieldIndex, const Cells& cells)
{
    if (fieldIndex < 0 || fieldIndex >= FieldCount)
        return {};
    const Field& field = Fields[static_cast<size_t>(fieldIndex)];
    if (field.width == FieldWidth::Bytes4)
        return {};
    const int v = field.width == FieldWidth::Word ? wordAt(cells, field.firstCell) : byteAt(cells, field.firstCell);

    switch (field.firstCell) {
    case 3:  // RequiredItem
    case 23: // HandedItem
        return item(v);
    case 5:  // TrueTrigger
    case 7:  // FalseTrigger
    case 21: // SetTrigger
        return trigger(v);
    case 9:  // QuestReceived
    case 16: // QuestGiven
        return quest(v, Position::questStartText);
    case 17: // QuestTaken
        return quest(v, Position::questEndText);
    case 10: // FirstDay
        return v == NoneByte ? Never : v == 0 ? Any : QString::number(v);
    case 11: // LastDay
        return v == NoneByte ? Any : v == 0 ? Never : QString::number(v);
    case 12: // ApproachCode
        return withName(v, Position::approachText(v));
    case 13: // Leadership
        return v == 0 ? Any : QString::number(v);
    case 14: // MessageNumber
        return v == NoneByte ? None : QString::number(v);
    case 18: // NextNpc
        if (v == NoneByte)
            return None;
        return v < Position::NpcNameCount ? withName(v, Position::npcNameOf(v)) : QString::number(v);
    case 19: // NextRecord: the game counts records from 0, the window from 1
        if (v == NoneByte)
            return None;
        if (v < npc::RecordCount)
            return QString::number(v) + u" (Record #"_s + QString::number(v + 1) + u')';
        return QString::number(v);
    case 25: // MoveTarget
        return v == NoneWord ? None : QString::number(v);
    case 27: // ActionCode
        return withName(v, Position::actionText(v));
    default: // FireMode, MessageCount, ZeroByte: numbers only
        return QString::number(v);
    }
}
