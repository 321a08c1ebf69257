#include "semantics/record_rule.h"

#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/short_values.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr int NoneByte = 0xFF;
constexpr int NoneWord = 0xFFFF;

// The codes of the game that a rule reads in words of its own.
constexpr int SaidFlag = 0x0001;
constexpr int FiresOnceFlag = 0x0002;
constexpr int OncePerConversationFlag = 0x0004;
constexpr int AnyItem = 1000;
constexpr int AnyRifle = 1001;
constexpr int NewDay = 254;
constexpr int GivingItemApproach = 6;
constexpr int TriggerApproach = 10;
constexpr int ClosestMerc = 0;
constexpr int NpcItself = 1;
constexpr int InterfaceOff = 65000;
constexpr int LastInterfaceCode = 65003;
constexpr int DontAcceptItemAction = 1;
constexpr int TurnToNearestMerc = 500;
constexpr int LastTurnToFace = 650;
constexpr int QuestNotStarted = 100;
constexpr int QuestDone = 200;

QString text(const char* source)
{
    return language::translate("RecordRule", source);
}

// The signed reading of a word, as the game keeps bytes 03-04 and 27-28.
int signedWord(int v)
{
    return v >= 0x8000 ? v - 0x10000 : v;
}

// A code and its name, "58 <Ира>", as the short value of the field at `firstCell` names it;
// the number alone when the short value has no name for it.
class Names {
public:
    Names()
    {
        for (QString& cell : cells_)
            cell = cellTextOf(0);
    }

    QString operator()(int firstCell, int v)
    {
        const int fieldIndex = fieldIndexOfCell(firstCell);
        const Field& field = Fields[static_cast<std::size_t>(fieldIndex)];
        cellAt(cells_, firstCell) = cellTextOf(v & 0xFF);
        if (field.width == FieldWidth::Word)
            cellAt(cells_, firstCell + 1) = cellTextOf((v >> 8) & 0xFF);
        const QString value = shortFieldValue(fieldIndex, cells_);
        cellAt(cells_, firstCell) = cellTextOf(0);
        cellAt(cells_, firstCell + 1) = cellTextOf(0);

        const QString number = QString::number(v);
        if (value.size() > number.size() + 1 && value.startsWith(number) && value[number.size()] == u' ')
            return number + u" <"_s + QStringView(value).sliced(number.size() + 1) + u'>';
        return number;
    }

private:
    Cells cells_;
};

template <class Record>
QString ruleOf(const Record& r)
{
    Names named;
    const int flags = wordAt(r, 1);
    const int item = signedWord(wordAt(r, 3));
    const int factTrue = wordAt(r, 5);
    const int factFalse = wordAt(r, 7);
    const int quest = byteAt(r, 9);
    const int firstDay = byteAt(r, 10);
    const int lastDay = byteAt(r, 11);
    const int approach = byteAt(r, 12);
    const int opinion = byteAt(r, 13);
    const int phrase = byteAt(r, 14);
    const int phrases = byteAt(r, 15);
    const int startQuest = byteAt(r, 16);
    const int endQuest = byteAt(r, 17);
    const int nextNpc = byteAt(r, 18);
    const int nextRecord = byteAt(r, 19);
    const int setFact = wordAt(r, 21);
    const int gift = wordAt(r, 23);
    const int move = wordAt(r, 25);
    const int action = signedWord(wordAt(r, 27));
    const bool givingItem = approach == GivingItemApproach;

    // ---- when it fires
    QStringList conditions;
    if (flags & SaidFlag)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "с записи снята отметка «сказано»"));
    if (item == AnyItem)
        conditions << (givingItem ? text(QT_TRANSLATE_NOOP("RecordRule", "НПЦ получает любой предмет"))
                                  : text(QT_TRANSLATE_NOOP("RecordRule", "у НПЦ есть любой предмет")));
    else if (item == AnyRifle)
        conditions << (givingItem ? text(QT_TRANSLATE_NOOP("RecordRule", "НПЦ получает любую винтовку"))
                                  : text(QT_TRANSLATE_NOOP("RecordRule", "у НПЦ есть любая винтовка")));
    else if (item > 0)
        conditions << (givingItem ? text(QT_TRANSLATE_NOOP("RecordRule", "НПЦ получает предмет %1"))
                                  : text(QT_TRANSLATE_NOOP("RecordRule", "у НПЦ есть предмет %1")))
                          .arg(named(3, item));
    else if (item < 0)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "НПЦ стоит на клетке %1")).arg(-item);
    if (factTrue != NoneWord)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "тригер %1 выполнен")).arg(named(5, factTrue));
    if (factFalse != NoneWord)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "тригер %1 не выполнен")).arg(named(7, factFalse));
    if (quest != NoneByte) {
        // The quest's name as bytes 16-17 name a quest; byte 9 adds its state.
        if (quest >= QuestDone)
            conditions << text(QT_TRANSLATE_NOOP("RecordRule", "квест %1 выполнен")).arg(named(16, quest - QuestDone));
        else if (quest >= QuestNotStarted)
            conditions << text(QT_TRANSLATE_NOOP("RecordRule", "квест %1 не начат"))
                              .arg(named(16, quest - QuestNotStarted));
        else
            conditions << text(QT_TRANSLATE_NOOP("RecordRule", "квест %1 идёт")).arg(named(16, quest));
    }
    if (firstDay == NewDay)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "с последнего разговора НПЦ настал новый день"));
    const bool fromDay = firstDay != 0 && firstDay != NewDay;
    const bool toDay = lastDay != NoneByte;
    if (fromDay && toDay)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "идут дни %1–%2")).arg(firstDay).arg(lastDay);
    else if (fromDay)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "идёт день %1 или позже")).arg(firstDay);
    else if (toDay)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "идёт день %1 или раньше")).arg(lastDay);
    // The game never asks the NPC's desire to talk of a record that another record triggers.
    if (opinion != NoneByte && opinion != 0 && approach != TriggerApproach)
        conditions << text(QT_TRANSLATE_NOOP("RecordRule", "желание НПЦ говорить не меньше %1")).arg(opinion);

    // ---- what it does, in the game's order
    QStringList steps;
    if (action == TurnToNearestMerc)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "поворачивается к ближайшему наёмнику"));
    else if (action > TurnToNearestMerc && action <= LastTurnToFace)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "поворачивается к персонажу %1"))
                     .arg(named(18, action - TurnToNearestMerc));
    if (phrase != NoneByte && phrases == 1)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "говорит фразу %1")).arg(phrase);
    else if (phrase != NoneByte && phrases > 1)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "говорит фразы %1–%2")).arg(phrase).arg(phrase + phrases - 1);
    if (flags & FiresOnceFlag)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "помечается «сказано» и больше не срабатывает"));
    else if (flags & OncePerConversationFlag)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "помечается «сказано» до конца разговора"));
    if (givingItem && item > 0 && action != DontAcceptItemAction)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "оставляет предмет себе"));
    if (setFact != NoneWord)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "переводит тригер %1 в True")).arg(named(21, setFact));
    if (endQuest != NoneByte)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "завершает квест %1")).arg(named(17, endQuest));
    if (startQuest != NoneByte)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "начинает квест %1")).arg(named(16, startQuest));
    if (gift >= InterfaceOff && gift <= LastInterfaceCode) {
        static const char* const interfaceSteps[] = {
            QT_TRANSLATE_NOOP("RecordRule", "выключает интерфейс"),
            QT_TRANSLATE_NOOP("RecordRule", "включает интерфейс"),
            QT_TRANSLATE_NOOP("RecordRule", "выключает особый интерфейс"),
            QT_TRANSLATE_NOOP("RecordRule", "включает особый интерфейс"),
        };
        steps << text(interfaceSteps[gift - InterfaceOff]);
    } else if (gift != 0) {
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "даёт предмет %1")).arg(named(23, gift));
    }
    const bool moves = move != NoneWord;
    const bool turns = action >= TurnToNearestMerc && action <= LastTurnToFace;
    // A negative code is the action done before the move; a positive one comes after the
    // speech, or on arrival when the NPC moves.
    if (action < 0)
        steps << (moves ? text(QT_TRANSLATE_NOOP("RecordRule", "перед уходом выполняет действие %1"))
                        : text(QT_TRANSLATE_NOOP("RecordRule", "выполняет действие %1")))
                     .arg(named(27, -action));
    if (moves && action > 0 && !turns)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "идёт на клетку %1 и там выполняет действие %2"))
                     .arg(QString::number(move), named(27, action));
    else if (moves)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "идёт на клетку %1")).arg(move);
    else if (action > 0 && !turns)
        steps << text(QT_TRANSLATE_NOOP("RecordRule", "выполняет действие %1")).arg(named(27, action));
    if (nextNpc != NoneByte) {
        // The game counts records from 0; the window shows them from 1.
        const int shown = nextRecord + 1;
        if (nextRecord == NoneByte)
            steps << (nextNpc == ClosestMerc ? text(QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к ближайшему наёмнику, который видит НПЦ"))
                      : nextNpc == NpcItself ? text(QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к самому НПЦ"))
                                             : text(QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к персонажу %1"))
                                                   .arg(named(18, nextNpc)));
        else if (nextNpc == ClosestMerc)
            steps << text(QT_TRANSLATE_NOOP("RecordRule", "затем срабатывает Record #%1 ближайшего наёмника, который видит НПЦ"))
                         .arg(shown);
        else if (nextNpc == NpcItself)
            steps << text(QT_TRANSLATE_NOOP("RecordRule", "затем срабатывает его же Record #%1")).arg(shown);
        else
            steps << text(QT_TRANSLATE_NOOP("RecordRule", "затем срабатывает Record #%1 персонажа %2"))
                         .arg(QString::number(shown), named(18, nextNpc));
    }

    const QString and_ = text(QT_TRANSLATE_NOOP("RecordRule", " и "));
    QString when = text(QT_TRANSLATE_NOOP("RecordRule", "При воздействии %1")).arg(named(12, approach));
    if (!conditions.isEmpty()) {
        const QString last = conditions.takeLast();
        const QString all = conditions.isEmpty() ? last : conditions.join(u", "_s) + and_ + last;
        when = text(QT_TRANSLATE_NOOP("RecordRule", "%1, если %2")).arg(when, all);
    }
    const QString does = steps.isEmpty() ? text(QT_TRANSLATE_NOOP("RecordRule", "ничего не делает")) : steps.join(u", "_s);
    return when + u": "_s + does + u'.';
}

bool isEmptyRecord(const NpcRecord& record)
{
    return record.presentBytesZero();
}

bool isEmptyRecord(const Cells& cells)
{
    for (const QString& cell : cells)
        if (!cell.isEmpty() && cell != u"00")
            return false;
    return true;
}

} // namespace

QString recordRule(const NpcRecord& record)
{
    if (isEmptyRecord(record))
        return {};
    return ruleOf(record);
}

QString recordRule(const Cells& cells)
{
    if (isEmptyRecord(cells))
        return {};
    return ruleOf(recordOfCells(cells));
}
