#include "semantics/record_rule.h"

#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/short_values.h"

#include <QHash>

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

// A rule is written straight into its output, as the readings are: the sentence templates of
// the language in use are split once around their arguments, and each code's name ("58
// <Ира>") is made once from its short value and kept, both in UTF-16 and UTF-8. A dump of
// many records pays for each name and template once.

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

// The sentence pieces; %1 and %2 are the arguments.
enum Phrase {
    SaidCleared,
    GivenAnyItem,
    HasAnyItem,
    GivenAnyRifle,
    HasAnyRifle,
    GivenItem,
    HasItem,
    StandsOnGrid,
    FactIsTrue,
    FactIsFalse,
    QuestIsDone,
    QuestIsNotStarted,
    QuestIsInProgress,
    NewDaySinceSpoken,
    OnDays,
    FromDay,
    UntilDay,
    DesireToTalk,
    TurnsToNearestMerc,
    TurnsToCharacter,
    SaysPhrase,
    SaysPhrases,
    MarkedSaidForGood,
    MarkedSaidForTheConversation,
    KeepsTheItem,
    SetsFact,
    EndsQuest,
    StartsQuest,
    InterfaceOffStep,
    InterfaceOnStep,
    SpecialInterfaceOffStep,
    SpecialInterfaceOnStep,
    GivesItem,
    ActsBeforeMoving,
    MovesAndActs,
    Moves,
    Acts,
    ControlToClosestMerc,
    ControlToItself,
    ControlToCharacter,
    NextOfClosestMerc,
    NextOfItself,
    NextOfCharacter,
    LastAnd,
    OnApproach,
    OnApproachIf,
    DoesNothing,
    PhraseCount
};

constexpr std::array<const char*, PhraseCount> Sources = {
    QT_TRANSLATE_NOOP("RecordRule", "с записи снята отметка «сказано»"),
    QT_TRANSLATE_NOOP("RecordRule", "НПЦ получает любой предмет"),
    QT_TRANSLATE_NOOP("RecordRule", "у НПЦ есть любой предмет"),
    QT_TRANSLATE_NOOP("RecordRule", "НПЦ получает любую винтовку"),
    QT_TRANSLATE_NOOP("RecordRule", "у НПЦ есть любая винтовка"),
    QT_TRANSLATE_NOOP("RecordRule", "НПЦ получает предмет %1"),
    QT_TRANSLATE_NOOP("RecordRule", "у НПЦ есть предмет %1"),
    QT_TRANSLATE_NOOP("RecordRule", "НПЦ стоит на клетке %1"),
    QT_TRANSLATE_NOOP("RecordRule", "тригер %1 выполнен"),
    QT_TRANSLATE_NOOP("RecordRule", "тригер %1 не выполнен"),
    QT_TRANSLATE_NOOP("RecordRule", "квест %1 выполнен"),
    QT_TRANSLATE_NOOP("RecordRule", "квест %1 не начат"),
    QT_TRANSLATE_NOOP("RecordRule", "квест %1 идёт"),
    QT_TRANSLATE_NOOP("RecordRule", "с последнего разговора НПЦ настал новый день"),
    QT_TRANSLATE_NOOP("RecordRule", "идут дни %1–%2"),
    QT_TRANSLATE_NOOP("RecordRule", "идёт день %1 или позже"),
    QT_TRANSLATE_NOOP("RecordRule", "идёт день %1 или раньше"),
    QT_TRANSLATE_NOOP("RecordRule", "желание НПЦ говорить не меньше %1"),
    QT_TRANSLATE_NOOP("RecordRule", "поворачивается к ближайшему наёмнику"),
    QT_TRANSLATE_NOOP("RecordRule", "поворачивается к персонажу %1"),
    QT_TRANSLATE_NOOP("RecordRule", "говорит фразу %1"),
    QT_TRANSLATE_NOOP("RecordRule", "говорит фразы %1–%2"),
    QT_TRANSLATE_NOOP("RecordRule", "помечается «сказано» и больше не срабатывает"),
    QT_TRANSLATE_NOOP("RecordRule", "помечается «сказано» до конца разговора"),
    QT_TRANSLATE_NOOP("RecordRule", "оставляет предмет себе"),
    QT_TRANSLATE_NOOP("RecordRule", "переводит тригер %1 в True"),
    QT_TRANSLATE_NOOP("RecordRule", "завершает квест %1"),
    QT_TRANSLATE_NOOP("RecordRule", "начинает квест %1"),
    QT_TRANSLATE_NOOP("RecordRule", "выключает интерфейс"),
    QT_TRANSLATE_NOOP("RecordRule", "включает интерфейс"),
    QT_TRANSLATE_NOOP("RecordRule", "выключает особый интерфейс"),
    QT_TRANSLATE_NOOP("RecordRule", "включает особый интерфейс"),
    QT_TRANSLATE_NOOP("RecordRule", "даёт предмет %1"),
    QT_TRANSLATE_NOOP("RecordRule", "перед уходом выполняет действие %1"),
    QT_TRANSLATE_NOOP("RecordRule", "идёт на клетку %1 и там выполняет действие %2"),
    QT_TRANSLATE_NOOP("RecordRule", "идёт на клетку %1"),
    QT_TRANSLATE_NOOP("RecordRule", "выполняет действие %1"),
    QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к ближайшему наёмнику, который видит НПЦ"),
    QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к самому НПЦ"),
    QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к персонажу %1"),
    QT_TRANSLATE_NOOP("RecordRule", "затем ближайший наёмник, который видит НПЦ, говорит свою фразу %1"),
    QT_TRANSLATE_NOOP("RecordRule", "затем срабатывает его же Record #%1"),
    QT_TRANSLATE_NOOP("RecordRule", "затем срабатывает Record #%1 персонажа %2"),
    QT_TRANSLATE_NOOP("RecordRule", " и "),
    QT_TRANSLATE_NOOP("RecordRule", "При воздействии %1"),
    QT_TRANSLATE_NOOP("RecordRule", "При воздействии %1, если "),
    QT_TRANSLATE_NOOP("RecordRule", "ничего не делает"),
};

// A text made at run time, kept in both encodings; whether a JSON string takes it as it is is
// found once, as it is made, not on every write.
struct Text {
    QString utf16;
    QByteArray utf8;
    bool plainInJson = true;

    explicit Text(QString text = {})
        : utf16(std::move(text)), utf8(utf16.toUtf8()),
          plainInJson(!JsonText::needsEscaping(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
    {
    }
    TextPair pair() const
    {
        return {QStringView(utf16), std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))};
    }
};

template <class Out>
void putText(Out& out, const Text& text)
{
    if constexpr (std::is_same_v<Out, JsonText>) {
        if (text.plainInJson)
            return out.putPlain(text.pair());
    }
    out.put(text.pair());
}

// A template split around its arguments: piece 0, argument, piece 1, argument, piece 2.
struct Template {
    std::array<Text, 3> pieces;
    bool swapped = false; // %2 comes before %1

    explicit Template(const QString& text = {})
    {
        const qsizetype one = text.indexOf(u"%1");
        const qsizetype two = text.indexOf(u"%2");
        if (one < 0) {
            pieces[0] = Text(text);
            return;
        }
        if (two < 0) {
            pieces[0] = Text(text.first(one));
            pieces[1] = Text(text.sliced(one + 2));
            return;
        }
        swapped = two < one;
        const qsizetype first = swapped ? two : one;
        const qsizetype second = swapped ? one : two;
        pieces[0] = Text(text.first(first));
        pieces[1] = Text(text.sliced(first + 2, second - first - 2));
        pieces[2] = Text(text.sliced(second + 2));
    }
};

// The tables name codes below this; beyond it only the action codes from 65000 on.
constexpr int NamedBelow = 1024;
constexpr int NamedActionsFrom = 65000;

// Whether a code of the field at `firstCell` may have a name at all.
bool mayBeNamed(int firstCell, int v)
{
    return v < NamedBelow || (firstCell == 27 && v >= NamedActionsFrom);
}

// The templates and names of one language.
struct LanguageTexts {
    QString code;
    std::array<Template, PhraseCount> templates;
    // By the field's first cell: the names of codes below NamedBelow, made when first asked.
    std::array<std::vector<std::optional<Text>>, npc::RecordBytes + 1> names;
    QHash<int, Text> highActions;

    explicit LanguageTexts(QString language) : code(std::move(language))
    {
        for (std::size_t i = 0; i < Sources.size(); ++i)
            templates[i] = Template(language::translate("RecordRule", Sources[i]));
    }

    // A code and its name, "58 <Ира>", as the short value of the field at `firstCell` names
    // it; the number alone when the short value has no name for it.
    // Only for a code that mayBeNamed.
    const Text& name(int firstCell, int v)
    {
        if (v >= NamedBelow) {
            auto it = highActions.constFind(v);
            if (it == highActions.constEnd())
                it = highActions.insert(v, Text(nameOf(firstCell, v)));
            return it.value();
        }
        std::vector<std::optional<Text>>& field = names[static_cast<std::size_t>(firstCell)];
        if (field.empty())
            field.resize(NamedBelow);
        std::optional<Text>& name = field[static_cast<std::size_t>(v)];
        if (!name)
            name.emplace(nameOf(firstCell, v));
        return *name;
    }

private:
    static QString nameOf(int firstCell, int v)
    {
        Cells cells;
        for (QString& cell : cells)
            cell = cellTextOf(0);
        const int fieldIndex = fieldIndexOfCell(firstCell);
        cellAt(cells, firstCell) = cellTextOf(v & 0xFF);
        if (Fields[static_cast<std::size_t>(fieldIndex)].width == FieldWidth::Word)
            cellAt(cells, firstCell + 1) = cellTextOf((v >> 8) & 0xFF);
        const QString value = shortFieldValue(fieldIndex, cells);
        const QString number = QString::number(v);
        if (value.size() > number.size() + 1 && value.startsWith(number) && value[number.size()] == u' ')
            return number + u" <"_s + QStringView(value).sliced(number.size() + 1) + u'>';
        return number;
    }
};

// The texts of the language in use, made again when another language is put in use.
LanguageTexts& texts()
{
    thread_local std::optional<LanguageTexts> cache;
    if (!language::translating()) {
        if (!cache || cache->code != language::SourceLanguage)
            cache.emplace(language::SourceLanguage);
    } else if (const QString code = language::currentLanguage(); !cache || cache->code != code) {
        cache.emplace(code);
    }
    return *cache;
}

// The signed reading of a word, as the game keeps bytes 03-04 and 27-28.
int signedWord(int v)
{
    return v >= 0x8000 ? v - 0x10000 : v;
}

// An argument of a template: nothing, a number, or a code with its name.
struct Arg {
    enum Kind { None, Number, Named } kind = None;
    int value = 0;
    int firstCell = 0;
};

Arg number(int v)
{
    return {Arg::Number, v, 0};
}

Arg named(int firstCell, int v)
{
    return {Arg::Named, v, firstCell};
}

struct Part {
    Phrase phrase;
    Arg a{};
    Arg b{};
};

// Up to `N` parts, in the order they are added.
template <std::size_t N>
struct Parts {
    std::array<Part, N> parts{};
    std::size_t count = 0;

    void add(Phrase phrase, Arg a = {}, Arg b = {}) { parts[count++] = {phrase, a, b}; }
    bool empty() const { return count == 0; }
};

template <class Out>
void putArg(Out& out, LanguageTexts& language, const Arg& arg)
{
    switch (arg.kind) {
    case Arg::None: break;
    case Arg::Number: out.number(static_cast<unsigned>(arg.value)); break;
    case Arg::Named:
        if (mayBeNamed(arg.firstCell, arg.value))
            putText(out, language.name(arg.firstCell, arg.value));
        else
            out.number(static_cast<unsigned>(arg.value));
        break;
    }
}

template <class Out>
void putPart(Out& out, LanguageTexts& language, const Part& part)
{
    const Template& t = language.templates[part.phrase];
    putText(out, t.pieces[0]);
    putArg(out, language, t.swapped ? part.b : part.a);
    putText(out, t.pieces[1]);
    putArg(out, language, t.swapped ? part.a : part.b);
    putText(out, t.pieces[2]);
}

template <class Out>
void writeRule(Out& out, const NpcRecord& r)
{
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
    const bool moves = move != NoneWord;
    const bool turns = action >= TurnToNearestMerc && action <= LastTurnToFace;

    // ---- when it fires
    Parts<8> when;
    if (flags & SaidFlag)
        when.add(SaidCleared);
    if (item == AnyItem)
        when.add(givingItem ? GivenAnyItem : HasAnyItem);
    else if (item == AnyRifle)
        when.add(givingItem ? GivenAnyRifle : HasAnyRifle);
    else if (item > 0)
        when.add(givingItem ? GivenItem : HasItem, named(3, item));
    else if (item < 0)
        when.add(StandsOnGrid, number(-item));
    if (factTrue != NoneWord)
        when.add(FactIsTrue, named(5, factTrue));
    if (factFalse != NoneWord)
        when.add(FactIsFalse, named(7, factFalse));
    // The quest named as bytes 16-17 name it; byte 9 adds its state.
    if (quest == NoneByte)
        ;
    else if (quest >= QuestDone)
        when.add(QuestIsDone, named(16, quest - QuestDone));
    else if (quest >= QuestNotStarted)
        when.add(QuestIsNotStarted, named(16, quest - QuestNotStarted));
    else
        when.add(QuestIsInProgress, named(16, quest));
    if (firstDay == NewDay)
        when.add(NewDaySinceSpoken);
    const bool fromDay = firstDay != 0 && firstDay != NewDay;
    const bool untilDay = lastDay != NoneByte;
    if (fromDay && untilDay)
        when.add(OnDays, number(firstDay), number(lastDay));
    else if (fromDay)
        when.add(FromDay, number(firstDay));
    else if (untilDay)
        when.add(UntilDay, number(lastDay));
    // The game never asks the NPC's desire to talk of a record that another record triggers.
    if (opinion != NoneByte && opinion != 0 && approach != TriggerApproach)
        when.add(DesireToTalk, number(opinion));

    // ---- what it does, in the game's order
    Parts<12> does;
    if (action == TurnToNearestMerc)
        does.add(TurnsToNearestMerc);
    else if (turns)
        does.add(TurnsToCharacter, named(18, action - TurnToNearestMerc));
    if (phrase != NoneByte && phrases == 1)
        does.add(SaysPhrase, number(phrase));
    else if (phrase != NoneByte && phrases > 1)
        does.add(SaysPhrases, number(phrase), number(phrase + phrases - 1));
    if (flags & FiresOnceFlag)
        does.add(MarkedSaidForGood);
    else if (flags & OncePerConversationFlag)
        does.add(MarkedSaidForTheConversation);
    if (givingItem && item > 0 && action != DontAcceptItemAction)
        does.add(KeepsTheItem);
    if (setFact != NoneWord)
        does.add(SetsFact, named(21, setFact));
    if (endQuest != NoneByte)
        does.add(EndsQuest, named(17, endQuest));
    if (startQuest != NoneByte)
        does.add(StartsQuest, named(16, startQuest));
    if (gift >= InterfaceOff && gift <= LastInterfaceCode)
        does.add(static_cast<Phrase>(InterfaceOffStep + (gift - InterfaceOff)));
    else if (gift != 0)
        does.add(GivesItem, named(23, gift));
    // A negative code is the action done before the move; a positive one comes after the
    // speech, or on arrival when the NPC moves.
    if (action < 0)
        does.add(moves ? ActsBeforeMoving : Acts, named(27, -action));
    if (moves && action > 0 && !turns)
        does.add(MovesAndActs, number(move), named(27, action));
    else if (moves)
        does.add(Moves, number(move));
    else if (action > 0 && !turns)
        does.add(Acts, named(27, action));
    if (nextNpc != NoneByte) {
        // The game counts records from 0; the window shows them from 1.
        const Arg shown = number(nextRecord + 1);
        if (nextRecord == NoneByte)
            does.add(nextNpc == ClosestMerc ? ControlToClosestMerc
                     : nextNpc == NpcItself ? ControlToItself
                                            : ControlToCharacter,
                     nextNpc > NpcItself ? named(18, nextNpc) : Arg{});
        else if (nextNpc == ClosestMerc)
            does.add(NextOfClosestMerc, number(nextRecord)); // a phrase of the merc's own, as the game counts it
        else if (nextNpc == NpcItself)
            does.add(NextOfItself, shown);
        else
            does.add(NextOfCharacter, shown, named(18, nextNpc));
    }

    LanguageTexts& language = texts();
    putPart(out, language, {when.empty() ? OnApproach : OnApproachIf, named(12, approach)});
    for (std::size_t i = 0; i < when.count; ++i) {
        if (i + 1 == when.count && i > 0)
            putPart(out, language, {LastAnd});
        else if (i > 0)
            out.put(u", "_tp);
        putPart(out, language, when.parts[i]);
    }
    out.put(u": "_tp);
    if (does.empty())
        putPart(out, language, {DoesNothing});
    for (std::size_t i = 0; i < does.count; ++i) {
        if (i > 0)
            out.put(u", "_tp);
        putPart(out, language, does.parts[i]);
    }
    out.put(u"."_tp);
}

} // namespace

QString recordRule(const NpcRecord& record)
{
    if (record.presentBytesZero())
        return {};
    Utf16Text out;
    writeRule(out, record);
    return out.take();
}

QString recordRule(const Cells& cells)
{
    return recordRule(recordOfCells(cells));
}

void writeRecordRule(Utf8Text& out, const NpcRecord& record)
{
    if (!record.presentBytesZero())
        writeRule(out, record);
}

void writeRecordRule(JsonText& out, const NpcRecord& record)
{
    if (!record.presentBytesZero())
        writeRule(out, record);
}
