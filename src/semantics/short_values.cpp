#include "semantics/short_values.h"

#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/readings_names.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

using namespace Qt::StringLiterals;

namespace {

// The words of the special values in the language in use.
QString noneWord()
{
    return language::translate("ShortValues", "нет");
}

QString neverWord()
{
    return language::translate("ShortValues", "никогда");
}

QString anyWord()
{
    return language::translate("ShortValues", "любой");
}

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

QString withName(int v, TextPair name)
{
    return name.isNull() ? QString::number(v) : withName(v, name.utf16.toString());
}

QString item(int v)
{
    if (v == 0)
        return noneWord();
    if (v < Position::ItemCount)
        return withName(v, Position::itemNameOf(v));
    return QString::number(v); // an individual condition
}

// Bytes 3-4, signed: an item, any item, any rifle, or the grid the NPC must stand on.
QString requiredItem(int v)
{
    const int s = ReadingNames::signedWord(v);
    if (s < 0)
        return withName(v, language::translate("ShortValues", "клетка %1").arg(-s));
    if (v == 1000)
        return withName(v, language::translate("ShortValues", "любой предмет"));
    if (v == 1001)
        return withName(v, language::translate("ShortValues", "любая винтовка"));
    return item(v);
}

// Bytes 23-24: an item, or an interface code instead of one.
QString handedItem(int v)
{
    if (v >= Position::ItemCount)
        return withName(v, ReadingNames::gift(v));
    return item(v);
}

QString trigger(int v)
{
    if (v == NoneWord)
        return noneWord();
    if (v < Position::FactCount)
        return withName(v, ReadingNames::fact(v));
    return QString::number(v);
}

// Byte 9: quest q in progress, 100 + q not started, 200 + q done.
QString questState(int v)
{
    if (v == NoneByte)
        return noneWord();
    if (v < Position::QuestCount)
        return withName(v, Position::questStartText(v));
    for (const int base : {100, 200}) {
        const int q = v - base; // 100 and 200 themselves read quest 100 in the game
        if (q > 0 && q < Position::QuestCount) {
            const QString state = base == 100 ? language::translate("ShortValues", "не начат: %1")
                                              : language::translate("ShortValues", "выполнен: %1");
            return withName(v, state.arg(Position::questStartText(q)));
        }
    }
    return QString::number(v);
}

// Bytes 27-28, signed: the table's action, the game's, a turn to face a character, or an
// action done before moving.
QString action(int v)
{
    const int s = ReadingNames::signedWord(v);
    const TextPair own = s >= 0 ? ReadingNames::tableAction(v) : TextPair();
    if (!own.isNull())
        return withName(v, own);
    const int code = s < 0 ? -s : s;
    QString name;
    const int p = ReadingNames::faceCharacter(code);
    if (p >= 0) {
        name = language::translate("ShortValues", "поворот к %1").arg(Position::npcNameOf(p));
    } else if (code != 0) {
        TextPair named = ReadingNames::tableAction(code);
        if (named.isNull())
            named = ReadingNames::gameAction(code);
        if (!named.isNull())
            name = named.utf16.toString();
    }
    if (name.isEmpty())
        return QString::number(v);
    if (s <= -500) // ConverseFull does it before the speech
        return withName(s, language::translate("ShortValues", "до речи: %1").arg(name));
    if (s < 0)
        return withName(s, language::translate("ShortValues", "перед перемещением: %1").arg(name));
    return withName(v, name);
}

QString quest(int v, QString (*text)(int))
{
    if (v == NoneByte)
        return noneWord();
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
    case 3: // RequiredItem
        return requiredItem(v);
    case 23: // HandedItem
        return handedItem(v);
    case 5:  // TrueTrigger
    case 7:  // FalseTrigger
    case 21: // SetTrigger
        return trigger(v);
    case 9: // QuestReceived
        return questState(v);
    case 16: // QuestGiven
        return quest(v, Position::questStartText);
    case 17: // QuestTaken
        return quest(v, Position::questEndText);
    case 10: // FirstDay
        if (v == 254)
            return withName(v, language::translate("ShortValues", "новый день"));
        return v == NoneByte ? neverWord() : v == 0 ? anyWord() : QString::number(v);
    case 11: // LastDay
        return v == NoneByte ? anyWord() : v == 0 ? neverWord() : QString::number(v);
    case 12: // ApproachCode
        return withName(v, ReadingNames::approach(v));
    case 13: // Leadership
        return v == 0 || v == NoneByte ? anyWord() : QString::number(v);
    case 14: // MessageNumber
        return v == NoneByte ? noneWord() : QString::number(v);
    case 18: // NextNpc
        if (v == NoneByte)
            return noneWord();
        if (v == 0)
            return withName(v, language::translate("ShortValues", "случайный наемник"));
        if (v == 1)
            return withName(v, language::translate("ShortValues", "сам НПЦ"));
        return v < Position::NpcNameCount ? withName(v, Position::npcNameOf(v)) : QString::number(v);
    case 19: // NextRecord: the game counts records from 0, the window from 1
        if (byteAt(cells, 18) == 0) // the merc's own phrase
            return language::translate("ShortValues", "фраза наемника %1").arg(v);
        if (v == NoneByte)
            return noneWord();
        if (v < npc::RecordCount)
            return language::translate("ShortValues", "%1 (Record #%2)")
                .arg(QString::number(v), QString::number(v + 1));
        return QString::number(v);
    case 25: // MoveTarget
        return v == NoneWord ? noneWord() : QString::number(v);
    case 27: // ActionCode
        return action(v);
    default: // FireMode, MessageCount, ZeroByte: numbers only
        return QString::number(v);
    }
}
