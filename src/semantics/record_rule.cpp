/*
 * Turns one NPC record into a readable sentence: when it fires, what it then does, and after that
 * separate sentences for conditions that can't hold or that upset the game. writeRule reads the
 * record through recordLogic, gathers conditions, effects and notes as small Part lists, and
 * writes them out once all three are known. Phrases come from a per-thread cache of templates for
 * the language in use, already split around their arguments, and code names are added to that
 * cache as they are first asked for. The exported functions differ in the kind of output they
 * write to and in whether they add the engine's special cases for a character. A record for which
 * presentBytesZero holds yields no text in any of them.
 */
#include "semantics/record_rule.h"

#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/record_logic.h"
#include "semantics/short_values.h"
#include "tables/engine_cases.h"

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

// The sentence pieces; %1 and %2 are the arguments.
enum Phrase {
    // These values index Sources and LanguageTexts::templates, so a phrase has to sit at the same
    // position here and in Sources. Adding one in the middle of just one list shifts every later
    // sentence without a compile error.
    GivenAnyItem,
    GivenAnyRifle,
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
    // The four interface phrases must stay together and in this order: Step::Interface reaches
    // them by adding an offset to InterfaceOffStep.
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
    OnApproachZero,
    OnApproachZeroIf,
    SaidCleared,
    SaidClearedByNewConversation,
    HasAnyItem,
    HasAnyRifle,
    DesireToTalkUnlessHandedOver,
    NoteSaidNeverCleared,
    NoteOnlyGivenItems,
    NoteNoItemNamed,
    NoteItemMatchedAsAnother,
    NoteQuestOutOfRange,
    NoteQuestStopsGame,
    NoteDesireStaysZero,
    NoteNeverChosen,
    NoteNoDays,
    NoteFirstAidAsHandOver,
    NoteAnsweredByEngine,
    NoteApproachNeverTaken,
    NoteDroppedFact,
    ActsBeforeSpeaking,
    GiftDoesNothing,
    MovesAndTurns,
    MovesAndTurnsToNearestMerc,
    OnlyClosesPanel,
    // Gives both arrays their size and also serves as "no suffix" in Part, so it has to stay last.
    PhraseCount
};

// QT_TRANSLATE_NOOP only marks the strings for extraction; the LanguageTexts constructor does the
// translating. Texts that end in "если " keep the trailing space because the first condition is
// written straight after them. With too few entries the array would still compile and end in null
// pointers.
constexpr std::array<const char*, PhraseCount> Sources = {
    QT_TRANSLATE_NOOP("RecordRule", "НПЦ получает любой предмет"),
    QT_TRANSLATE_NOOP("RecordRule", "НПЦ получает любую винтовку"),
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
    QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к случайному наёмнику в секторе, который видит НПЦ"),
    QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к самому НПЦ"),
    QT_TRANSLATE_NOOP("RecordRule", "затем управление переходит к персонажу %1"),
    QT_TRANSLATE_NOOP("RecordRule", "затем случайный наёмник в секторе, который видит НПЦ, говорит свою фразу %1, и окно разговора закрывается"),
    QT_TRANSLATE_NOOP("RecordRule", "затем срабатывает его же Record #%1"),
    QT_TRANSLATE_NOOP("RecordRule", "затем срабатывает Record #%1 персонажа %2"),
    QT_TRANSLATE_NOOP("RecordRule", " и "),
    QT_TRANSLATE_NOOP("RecordRule", "При воздействии %1"),
    QT_TRANSLATE_NOOP("RecordRule", "При воздействии %1, если "),
    QT_TRANSLATE_NOOP("RecordRule", "ничего не делает"),
    QT_TRANSLATE_NOOP("RecordRule", "При дружеском или прямом воздействии или при передаче управления"),
    QT_TRANSLATE_NOOP("RecordRule", "При дружеском или прямом воздействии или при передаче управления, если "),
    QT_TRANSLATE_NOOP("RecordRule", "с записи снята отметка «сказано»"),
    QT_TRANSLATE_NOOP("RecordRule", "начался новый разговор (он снимает отметку «сказано»)"),
    QT_TRANSLATE_NOOP("RecordRule", "у НПЦ есть любой предмет"),
    QT_TRANSLATE_NOOP("RecordRule", "у НПЦ есть любая винтовка"),
    QT_TRANSLATE_NOOP("RecordRule", "желание НПЦ говорить не меньше %1 (при передаче управления не проверяется)"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: отметку «сказано» записи без флага 0x0004 игра не снимает"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: любой предмет (1000) и любую винтовку (1001) игра сравнивает только с переданным предметом (воздействие 6)"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: при воздействии 6 игра пропускает запись, в байтах 03-04 которой нет предмета"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: переданный предмет %1 игра сравнивает как предмет %2"),
    QT_TRANSLATE_NOOP("RecordRule", "Байт 09 = %1: игра читает квест 100, которого у неё нет, и что она там прочтёт, не определено"),
    QT_TRANSLATE_NOOP("RecordRule", "Байт 09 = %1: проверяя эту запись, игра останавливается с ошибкой"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: при этом воздействии игра оставляет желание НПЦ говорить равным 0"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не выбирается никогда: НПЦ начинает разговор только по записи, у которой байт 13 больше 0"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: последний день раньше первого"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: когда наёмник оказывает НПЦ первую помощь, игра проверяет записи воздействия 11 как передачу управления, и воздействие не совпадает"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: на воздействие %1 игра отвечает сама, не глядя в записи"),
    QT_TRANSLATE_NOOP("RecordRule", "Запись не срабатывает никогда: воздействия %1 в игре не бывает"),
    QT_TRANSLATE_NOOP("RecordRule", "Тригер %1 игра отбрасывает при загрузке файла (тригеры выше 368): это условие не проверяется"),
    QT_TRANSLATE_NOOP("RecordRule", "прежде чем заговорить, выполняет действие %1"),
    QT_TRANSLATE_NOOP("RecordRule", "код %1 в байтах 23-24 в игре ничего не делает"),
    QT_TRANSLATE_NOOP("RecordRule", "идёт на клетку %1 и там поворачивается к персонажу %2"),
    QT_TRANSLATE_NOOP("RecordRule", "идёт на клетку %1 и там поворачивается к ближайшему наёмнику"),
    QT_TRANSLATE_NOOP("RecordRule", ", которое в игре только закрывает окно разговора"),
};

// A text made at run time, kept in both encodings; whether a JSON string takes it as it is is
// found once, as it is made, not on every write.
struct Text {
    // The order of these fields matters: utf8 is made from utf16, and plainInJson from utf8, as
    // the constructor initialises them.
    QString utf16;
    QByteArray utf8;
    bool plainInJson = true;

    // The argument is moved into utf16 first, so the later initialisers read the members and not
    // the parameter.
    explicit Text(QString text = {})
        : utf16(std::move(text)), utf8(utf16.toUtf8()),
          plainInJson(!JsonText::needsEscaping(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
    {
    }
    // Passes on views of the two stored strings, so this Text has to outlive their use.
    TextPair pair() const
    {
        return {QStringView(utf16), std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))};
    }
};

// Writes a stored text to any of the outputs, sparing the JSON one a new scan for characters to
// escape.
template <class Out>
void putText(Out& out, const Text& text)
{
    // Decided at compile time, so the other outputs need no putPlain. A text that does need
    // escaping falls through to the ordinary put.
    if constexpr (std::is_same_v<Out, JsonText>) {
        if (text.plainInJson)
            return out.putPlain(text.pair());
    }
    out.put(text.pair());
}

// A template split around its arguments: piece 0, argument, piece 1, argument, piece 2.
struct Template {
    // Pieces a template has no use for stay empty, which lets putPart write all three without
    // asking how many there are.
    std::array<Text, 3> pieces;
    // A translation may turn the arguments round: "%2: Record #%1" sets this, and putPart then
    // writes argument b first.
    bool swapped = false; // %2 comes before %1

    // Finds the markers once, so that writing a phrase later is a matter of copying pieces, with
    // no search or replacement.
    explicit Template(const QString& text = {})
    {
        const qsizetype one = text.indexOf(u"%1");
        const qsizetype two = text.indexOf(u"%2");
        // Without %1 the text is taken whole as piece 0, so a template with a single argument has
        // to call it %1.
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
        // The 2 is the length of a marker. In "a %1–%2" the markers stand at 2 and 5, so the
        // middle piece starts at 4 and is 5 - 2 - 2 = 1 character long: the dash.
        pieces[1] = Text(text.sliced(first + 2, second - first - 2));
        pieces[2] = Text(text.sliced(second + 2));
    }
};

// The tables name codes below this; beyond it only the action codes from 65000 on.
constexpr int NamedBelow = 1024;
// Codes from here on count as nameable for the field at cell 27 alone; see mayBeNamed.
constexpr int NamedActionsFrom = 65000;

// Whether a code of the field at `firstCell` may have a name at all.
bool mayBeNamed(int firstCell, int v)
{
    // Besides sparing pointless lookups, this bounds what LanguageTexts::name gets to see: a value
    // below NamedBelow fits its vector, and a larger one can only be an action code.
    return v < NamedBelow || (firstCell == 27 && v >= NamedActionsFrom);
}

// The templates and names of one language.
struct LanguageTexts {
    // The language these texts were made for; texts() compares it to tell when the cache is out of
    // date.
    QString code;
    // Indexed by Phrase.
    std::array<Template, PhraseCount> templates;
    // By the field's first cell: the names of codes below NamedBelow, made when first asked.
    std::array<std::vector<std::optional<Text>>, npc::RecordBytes + 1> names;
    // Codes this high would make a vector wastefully long, so they go in a hash. The code alone
    // will do as the key, since mayBeNamed lets such values through for one field only.
    QHash<int, Text> highActions;

    explicit LanguageTexts(QString language) : code(std::move(language))
    {
        // Translates and splits all the phrases at once, so changing the language costs one full
        // pass here and nothing for each record after it.
        for (std::size_t i = 0; i < Sources.size(); ++i)
            templates[i] = Template(language::translate("RecordRule", Sources[i]));
    }

    // A code and its name, "58 <Ира>", as the short value of the field at `firstCell` names
    // it; the number alone when the short value has no name for it.
    // Only for a code that mayBeNamed.
    const Text& name(int firstCell, int v)
    {
        // The value must not be negative, as it is used as an index further down.
        if (v >= NamedBelow) {
            auto it = highActions.constFind(v);
            if (it == highActions.constEnd())
                it = highActions.insert(v, Text(nameOf(firstCell, v)));
            // The reference points into the hash and may not survive the next insertion, so
            // callers use or copy it before asking for another name.
            return it.value();
        }
        std::vector<std::optional<Text>>& field = names[static_cast<std::size_t>(firstCell)];
        // The vector gets its full size at the first request for the field and doesn't grow again,
        // so references into it stay good as long as the cache does.
        if (field.empty())
            field.resize(NamedBelow);
        std::optional<Text>& name = field[static_cast<std::size_t>(v)];
        // The optional tells "not asked yet" from "asked, and has no name": in the second case the
        // bare number is stored and the lookup isn't repeated.
        if (!name)
            name.emplace(nameOf(firstCell, v));
        return *name;
    }

private:
    // Gets the name by staging a record: every cell is 0 except those of the field in question,
    // which hold the code, and shortFieldValue is asked how it would show that field. Names thus
    // stay the same as in the short values.
    static QString nameOf(int firstCell, int v)
    {
        Cells cells;
        for (QString& cell : cells)
            cell = cellTextOf(0);
        const int fieldIndex = fieldIndexOfCell(firstCell);
        // The low byte goes in the first cell and, for a word field, the high byte in the next.
        // Code 300 is 0x012C, so the cells get 0x2C and 0x01.
        cellAt(cells, firstCell) = cellTextOf(v & 0xFF);
        if (Fields[static_cast<std::size_t>(fieldIndex)].width == FieldWidth::Word)
            cellAt(cells, firstCell + 1) = cellTextOf((v >> 8) & 0xFF);
        const QString value = shortFieldValue(fieldIndex, cells);
        const QString number = QString::number(v);
        // Accepts just the form "number, space, name". For "58 Ира" the number has 2 characters,
        // position 2 is a space, and what follows from position 3 goes in the brackets, giving "58
        // <Ира>". Any other form falls back to the number.
        if (value.size() > number.size() + 1 && value.startsWith(number) && value[number.size()] == u' ')
            return number + u" <"_s + QStringView(value).sliced(number.size() + 1) + u'>';
        return number;
    }
};

// The texts of the language in use, made again when another language is put in use.
LanguageTexts& texts()
{
    // One cache for each thread, so names can be added without a lock. Replacing it destroys the
    // old texts, so a reference from an earlier call must not be kept across a change of language.
    thread_local std::optional<LanguageTexts> cache;
    // While no translation is active the source language stands in as the cache's key, so turning
    // translation on or off also rebuilds the cache when the code differs.
    if (!language::translating()) {
        if (!cache || cache->code != language::SourceLanguage)
            cache.emplace(language::SourceLanguage);
    } else if (const QString code = language::currentLanguage(); !cache || cache->code != code) {
        cache.emplace(code);
    }
    return *cache;
}

// An argument of a template: nothing, a number, or a code with its name.
struct Arg {
    enum Kind { None, Number, Named } kind = None;
    int value = 0;
    // Matters to Named alone: the first cell of a field whose codes have the wanted kind of name.
    // It need not be the cell the value came from.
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

// One phrase with its arguments, held back until the whole sentence is known. Argument a fills %1
// and b fills %2, whatever their order in the translation.
struct Part {
    Phrase phrase;
    Arg a{};
    Arg b{};
    Phrase suffix = PhraseCount; // a note after the part, PhraseCount for none
};

// Up to `N` parts, in the order they are added.
template <std::size_t N>
struct Parts {
    std::array<Part, N> parts{};
    std::size_t count = 0;

    // There is no check against N, so the sizes chosen in writeRule have to cover the most parts
    // one record can add. Raise them along with any new condition, effect or note.
    void add(Phrase phrase, Arg a = {}, Arg b = {}) { parts[count++] = {phrase, a, b}; }
    // For parts that carry a suffix, which the other overload leaves unset.
    void add(const Part& part) { parts[count++] = part; }
    bool empty() const { return count == 0; }
};

template <class Out>
void putArg(Out& out, LanguageTexts& language, const Arg& arg)
{
    switch (arg.kind) {
    case Arg::None: break;
    case Arg::Number: out.number(static_cast<unsigned>(arg.value)); break;
    case Arg::Named:
        // The check has to come before name(), which relies on it for its index.
        if (mayBeNamed(arg.firstCell, arg.value))
            putText(out, language.name(arg.firstCell, arg.value));
        else
            out.number(static_cast<unsigned>(arg.value));
        break;
    }
}

// Writes pieces and arguments in turn; empty pieces and None arguments add nothing. An argument is
// written even where the template has no marker for it, so a phrase without markers must be given
// none.
template <class Out>
void putPart(Out& out, LanguageTexts& language, const Part& part)
{
    const Template& t = language.templates[part.phrase];
    putText(out, t.pieces[0]);
    putArg(out, language, t.swapped ? part.b : part.a);
    putText(out, t.pieces[1]);
    putArg(out, language, t.swapped ? part.a : part.b);
    putText(out, t.pieces[2]);
    // Only piece 0 of the suffix is written, so a phrase used as a suffix can't have arguments.
    if (part.suffix != PhraseCount)
        putText(out, language.templates[part.suffix].pieces[0]);
}

// The action of a part, for the note on action 21.
Part withActionNote(Part part, int action)
{
    // The remark has to follow the action's name directly, inside the sentence, and for that
    // reason is a suffix and not one of the notes.
    if (logic::actionEffects(action).onlyClosesPanel)
        part.suffix = OnlyClosesPanel;
    return part;
}

// Collects everything before writing a word, because the opening depends on whether there are any
// conditions, and the joining "и" on which of them is last.
template <class Out>
void writeRule(Out& out, const NpcRecord& r)
{
    using namespace logic;
    const RecordLogic m = recordLogic(r);
    const bool approachZero = m.approach == approach::None;

    // ---- when it fires
    Parts<12> when;
    // Notes after the sentence: what makes a condition fail for good, or the game misbehave.
    Parts<10> notes;
    // Adds the phrase for one condition to `when` and, if the condition can't hold or misleads the
    // game, a matching note. Some conditions add a note with no phrase, and some add neither.
    auto say = [&](const Condition* c) {
        switch (c->test) {
        case Test::ItemHeld:
            if (c->value == code::AnyItem)
                when.add(HasAnyItem);
            else if (c->value == code::AnyRifle)
                when.add(HasAnyRifle);
            else
                when.add(HasItem, named(3, c->value));
            // The phrase stays in the sentence even when the condition can't be met; the note then
            // explains why.
            if (c->never == Never::OnlyGivenItems)
                notes.add(NoteOnlyGivenItems);
            break;
        case Test::ItemGiven:
            // A negative value here is a grid square with its sign turned: -1234 reads as standing
            // on square 1234. Zero matches none of the branches and adds no phrase.
            if (c->value < 0)
                when.add(StandsOnGrid, number(-c->value));
            else if (c->value == code::AnyItem)
                when.add(GivenAnyItem);
            else if (c->value == code::AnyRifle)
                when.add(GivenAnyRifle);
            else if (c->value > 0)
                when.add(GivenItem, named(3, c->value));
            if (c->never == Never::NoItemNamed)
                notes.add(NoteNoItemNamed);
            else if (c->never == Never::ItemMatchedAsAnother)
                notes.add(NoteItemMatchedAsAnother, named(3, c->value), named(3, itemAsMatched(c->value)));
            break;
        case Test::GridStood: when.add(StandsOnGrid, number(c->value)); break;
        case Test::NotSaid:
            // A zero value adds no phrase. Otherwise the wording tells whether a new conversation
            // would clear the mark.
            if (c->value)
                when.add(c->never == Never::SaidNeverCleared ? SaidCleared : SaidClearedByNewConversation);
            if (c->never == Never::SaidNeverCleared)
                notes.add(NoteSaidNeverCleared);
            break;
        case Test::Quest:
            if (c->never == Never::QuestStopsGame) {
                // The byte as it would read had the game such a quest.
                const int q = m.quest % 100;
                // The thresholds are tried from the highest down, so the order of the tests
                // decides the state. The remainder supplies the quest: a byte of 142 would name
                // quest 42, while the note quotes the whole 142.
                when.add(m.quest >= code::QuestDone         ? QuestIsDone
                         : m.quest >= code::QuestNotStarted ? QuestIsNotStarted
                                                            : QuestIsInProgress,
                         named(16, q));
                notes.add(NoteQuestStopsGame, number(m.quest));
                break;
            }
            // The quest named as bytes 16-17 name it; byte 9 adds its state.
            when.add(c->state == QuestState::Done         ? QuestIsDone
                     : c->state == QuestState::NotStarted ? QuestIsNotStarted
                                                          : QuestIsInProgress,
                     named(16, c->value));
            if (c->never == Never::QuestOutOfRange)
                notes.add(NoteQuestOutOfRange, number(m.quest));
            break;
        case Test::FactTrue: when.add(FactIsTrue, named(5, c->value)); break;
        case Test::FactFalse: when.add(FactIsFalse, named(7, c->value)); break;
        case Test::Approach: // the head of the sentence
            if (c->never == Never::FirstAidAsHandOver)
                notes.add(NoteFirstAidAsHandOver);
            else if (c->never == Never::AnsweredByEngine)
                notes.add(NoteAnsweredByEngine, number(c->value));
            else if (c->never == Never::ApproachNeverTaken)
                notes.add(NoteApproachNeverTaken, number(c->value));
            break;
        case Test::NewDay: when.add(NewDaySinceSpoken); break;
        // A pair of days is told once, here, and the LastDay case then keeps quiet. Days 5 and 8
        // give "идут дни 5–8"; day 5 with no last day gives "идёт день 5 или позже".
        case Test::FirstDay:
            if (m.lastDay != code::NoneByte)
                when.add(OnDays, number(m.firstDay), number(m.lastDay));
            else
                when.add(FromDay, number(c->value));
            if (c->never == Never::NoDays)
                notes.add(NoteNoDays);
            break;
        case Test::LastDay:
            // Speaks up only where no first day has already told the range: with 0 and 8 it says
            // "идёт день 8 или раньше".
            if (m.firstDay == 0 || m.firstDay == code::NewDay)
                when.add(UntilDay, number(c->value));
            break;
        case Test::Desire:
            // Leaves with a note and no phrase, so if this is the sole condition the sentence
            // opens without "если".
            if (c->never == Never::NeverChosen) {
                notes.add(NoteNeverChosen);
                break;
            }
            // With approach zero the record may also be reached by a handover, where the desire
            // isn't checked, so the phrase says so.
            when.add(approachZero ? DesireToTalkUnlessHandedOver : DesireToTalk, number(c->value));
            if (c->never == Never::DesireStaysZero)
                notes.add(NoteDesireStaysZero);
            break;
        }
    };
    // The sentence names the conditions in an order of its own: the mark, the item or grid,
    // the facts (those the game drops where they stand), the quest, the days, the desire.
    auto sayAll = [&](Test test) {
        // Goes through all the conditions for each test, which makes the sentence's order
        // independent of the order recordLogic lists them in. A test missing from the calls below
        // would drop out of the text unnoticed.
        for (const Condition* c = m.beginConditions(); c != m.endConditions(); ++c)
            if (c->test == test)
                say(c);
    };
    // Dropped facts become notes and not conditions, since the game doesn't check them. The flag
    // picks the field, 5 for facts that must be true and 7 for those that must be false.
    auto sayDropped = [&](bool mustBeTrue) {
        for (int i = 0; i < m.droppedCount; ++i)
            if (m.dropped[static_cast<std::size_t>(i)].mustBeTrue == mustBeTrue)
                notes.add(NoteDroppedFact, named(mustBeTrue ? 5 : 7, m.dropped[static_cast<std::size_t>(i)].fact));
    };
    sayAll(Test::NotSaid);
    sayAll(Test::ItemGiven);
    sayAll(Test::ItemHeld);
    sayAll(Test::GridStood);
    sayAll(Test::FactTrue);
    sayDropped(true);
    sayAll(Test::FactFalse);
    sayDropped(false);
    sayAll(Test::Quest);
    sayAll(Test::NewDay);
    sayAll(Test::FirstDay);
    sayAll(Test::LastDay);
    sayAll(Test::Desire);
    // The approach itself is named in the opening, so this call can add notes only, and they come
    // after those of the other conditions.
    sayAll(Test::Approach);

    // ---- what it does, in the game's order
    Parts<16> does;
    // One range of action codes means turning to face someone. The offset from TurnToNearestMerc
    // is the character's number, so the code 5 above it names character 5; the upper bound is
    // itself excluded. Anything else is told as an ordinary action, using the phrase passed in.
    auto turnOrAct = [&does](int action, Phrase act) {
        if (action == code::TurnToNearestMerc)
            does.add(TurnsToNearestMerc);
        else if (action > code::TurnToNearestMerc && action < code::LastTurnToFace)
            does.add(TurnsToCharacter, named(18, action - code::TurnToNearestMerc));
        else
            does.add(withActionNote({act, named(27, action)}, action));
    };
    for (const Effect* e = m.beginEffects(); e != m.endEffects(); ++e) {
        switch (e->step) {
        case Step::ActBeforeSpeech: turnOrAct(e->value, ActsBeforeSpeaking); break;
        case Step::Speech:
            // The count turns into an inclusive range: 3 phrases from 10 on are 10–12, as 10 + 3 -
            // 1 = 12. A count of zero adds nothing.
            if (e->count == 1)
                does.add(SaysPhrase, number(e->value));
            else if (e->count > 1)
                does.add(SaysPhrases, number(e->value), number(e->value + e->count - 1));
            break;
        case Step::MarkSaid: does.add(e->value ? MarkedSaidForTheConversation : MarkedSaidForGood); break;
        case Step::KeepItem: does.add(KeepsTheItem); break;
        case Step::SetFact: does.add(SetsFact, named(21, e->value)); break;
        case Step::EndQuest: does.add(EndsQuest, named(17, e->value)); break;
        case Step::StartQuest: does.add(StartsQuest, named(16, e->value)); break;
        // Relies on the interface codes running in the same order as the four phrases that start
        // at InterfaceOffStep.
        case Step::Interface: does.add(static_cast<Phrase>(InterfaceOffStep + (e->value - code::InterfaceOff))); break;
        case Step::GiftIgnored: does.add(GiftDoesNothing, number(e->value)); break;
        case Step::GiveItem: does.add(GivesItem, named(23, e->value)); break;
        case Step::ActBeforeMove:
            // "Before leaving" makes sense only if the record also has a move; without one the
            // action is told plainly.
            does.add(withActionNote({m.move != code::NoneWord ? ActsBeforeMoving : Acts, named(27, e->value)}, e->value));
            break;
        case Step::Act: turnOrAct(e->value, Acts); break;
        case Step::Move:
            // For a move, value is the square and count the action on arrival, read with the same
            // turning range as in turnOrAct. Zero means nothing is done there.
            if (e->count == code::TurnToNearestMerc)
                does.add(MovesAndTurnsToNearestMerc, number(e->value));
            else if (e->count > code::TurnToNearestMerc && e->count < code::LastTurnToFace)
                does.add(MovesAndTurns, number(e->value), named(18, e->count - code::TurnToNearestMerc));
            else if (e->count > 0)
                does.add(withActionNote({MovesAndActs, number(e->value), named(27, e->count)}, e->count));
            else
                does.add(Moves, number(e->value));
            break;
        case Step::HandOver: {
            const int nextNpc = e->value;
            const int nextRecord = e->count;
            // The game counts records from 0; the window shows them from 1.
            const Arg shown = number(nextRecord + 1);
            // No record is named, so only the receiver of control is told. The empty argument for
            // the nearest merc and the NPC itself matters: their templates have no marker, and a
            // number would be printed after the text.
            if (nextRecord == code::NoneByte)
                does.add(nextNpc == code::ClosestMerc ? ControlToClosestMerc
                         : nextNpc == code::NpcItself ? ControlToItself
                                                      : ControlToCharacter,
                         nextNpc > code::NpcItself ? named(18, nextNpc) : Arg{});
            else if (nextNpc == code::ClosestMerc) {
                does.add(NextOfClosestMerc, number(nextRecord)); // a phrase of the merc's own, as the game counts it
                // This one phrase sets off a further record of another character, so a second part
                // follows the first. Its record number is also shown counted from 1.
                if (nextRecord == code::MercPhraseThatTriggersMiguel)
                    does.add(NextOfCharacter, number(code::MiguelRecordAfterMercPhrase + 1), named(18, code::Miguel));
            } else if (nextNpc == code::NpcItself)
                does.add(NextOfItself, shown);
            else
                does.add(NextOfCharacter, shown, named(18, nextNpc));
            break;
        }
        }
    }

    // Fetched once for the whole sentence, so all its parts are in the same language.
    LanguageTexts& language = texts();
    if (approachZero)
        putPart(out, language, {when.empty() ? OnApproachZero : OnApproachZeroIf});
    else
        putPart(out, language, {when.empty() ? OnApproach : OnApproachIf, named(12, m.approach)});
    // Three conditions read "A, B и C", two read "A и B", and a single one has no joiner. The
    // effects below are joined by commas throughout.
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
    // Each note is a sentence of its own after the rule, so it brings its own leading space and
    // full stop.
    for (std::size_t i = 0; i < notes.count; ++i) {
        out.put(u" "_tp);
        putPart(out, language, notes.parts[i]);
        out.put(u"."_tp);
    }
}

} // namespace

// An empty string means there is no rule to show, and the overload with a profile relies on that.
QString recordRule(const NpcRecord& record)
{
    if (record.presentBytesZero())
        return {};
    Utf16Text out;
    writeRule(out, record);
    return out.take();
}

// Converts the cells to a record first, so edited cells and stored records are worded by the same
// code.
QString recordRule(const Cells& cells)
{
    return recordRule(recordOfCells(cells));
}

// Appends to what the output already holds and leaves it untouched when there is nothing to say.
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

// Gives a code the same form it has inside a rule, such as "58 <Ира>", or the bare number. The
// string is returned by value, so it doesn't depend on the cache living on.
QString ruleCodeName(int firstCell, int value)
{
    if (!mayBeNamed(firstCell, value))
        return QString::number(value);
    return texts().name(firstCell, value).utf16;
}

// Lists what the engine does specially for this character's record, one sentence for each case
// found. A negative profile means the character isn't known and gives no text.
QString characterCasesNote(const NpcRecord& record, int profile, int index)
{
    if (profile < 0 || record.presentBytesZero())
        return {};
    const int approach = byteAt(record, 12);
    // 0xFFFF in the word at cell 25 stands for no move; whether there is one is part of what
    // selects the cases.
    const bool moves = wordAt(record, 25) != 0xFFFF;
    QString note;
    // Each sentence starts with a space so it can be appended straight to the rule. The three
    // texts go in through one arg() call, so a percent sign in one of them isn't taken for a
    // marker.
    for (const GameCodes::CharacterCase* c : GameCodes::characterCasesOfRecord(profile, index, approach, moves))
        note += u' '
                + language::translate("RecordRule", "В игре: %1: %2 (%3).")
                      .arg(GameCodes::caseCondition(*c), GameCodes::caseEffect(*c), QString::fromUtf8(c->function));
    return note;
}

QString recordRule(const NpcRecord& record, int profile, int index)
{
    QString rule = recordRule(record);
    // Without this test an empty rule could be followed by notes that belong to nothing.
    if (!rule.isEmpty())
        rule += characterCasesNote(record, profile, index);
    return rule;
}

// Writes the same text as the QString overload with a profile, but sends the rule straight to the
// output and builds a string for the notes alone.
void writeRecordRule(Utf8Text& out, const NpcRecord& record, int profile, int index)
{
    if (record.presentBytesZero())
        return;
    writeRule(out, record);
    if (const QString note = characterCasesNote(record, profile, index); !note.isEmpty())
        out.put(QStringView(note));
}
