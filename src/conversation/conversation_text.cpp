/*
 * Turns the outcome of a conversation step into words, as transcript lines to read or as a JSON
 * object. Both forms share the same helpers: eventLine puts an event into one line, desireWorking
 * adds the arithmetic behind a desire, and reasonText says which condition kept a record from
 * firing. The wording sits in one table of Russian source phrases, picked by an enum value and
 * looked up again in the language in use at each call. The step is only read here, and nothing is
 * kept between calls.
 */
#include "conversation/conversation_text.h"

#include "tables/engine_cases.h"

#include "language/language.h"
#include "semantics/record_rule.h"

#include <QJsonArray>

#include <array>

using namespace Qt::StringLiterals;
using namespace logic;

namespace conversation {

namespace {

// Each name is the index of its sentence in Sources, so the two lists must keep the same order: a
// name inserted here without its sentence at the same place shifts the wording of all that follow.
// PhraseCount stays last, since it gives the table its size.
enum Phrase {
    ApproachLine,
    ApproachChanged,
    FiresLine,
    SaysLine,
    SaysTextLine,
    NothingFiresLine,
    StandardLine,
    StandardTextLine,
    SaysNothingLine,
    MercSaysLine,
    MarkedForConversation,
    MarkedForGood,
    TakesItemLine,
    ReturnsItemLine,
    FactTrueLine,
    FactFalseLine,
    ByAction,
    QuestInProgressLine,
    QuestDoneLine,
    InterfaceOffLine,
    InterfaceOnLine,
    SpecialOffLine,
    SpecialOnLine,
    GiftIgnoredLine,
    GivesItemLine,
    ActsBeforeSpeech,
    ActsBeforeMove,
    ActsLine,
    ActsOnArrival,
    MovesLine,
    WalksUpLine,
    HandOverLine,
    HandOverFailsLine,
    NoScriptLine,
    NoSuchRecordLine,
    QuestOutOfRangeLine,
    StopsQuestLine,
    StopsGiftLine,
    ChainTooLongLine,
    PassedHeader,
    PassedLine,
    EmptyRange,
    EmptyOne,
    RecordOfMain,
    RecordOfOther,
    NotHeld,
    OnlyGiven,
    NoItemNamed,
    NotGiven,
    NotOnGrid,
    NotOnGridAt,
    IsSaid,
    QuestNotInProgress,
    QuestStarted,
    QuestNotDone,
    NoQuest100,
    FactNotTrue,
    FactIsTrue,
    WaitsApproach,
    WaitsApproachZero,
    FirstAidAsHandOver,
    NoNewDay,
    BeforeFirstDay,
    AfterLastDay,
    DesireBelow,
    DesireNotComputed,
    StopsGame,
    ConversationEnded,
    NewDayBegins,
    DesireGiven,
    DesireFromParts,
    DesireSum,
    PersonalPlain,
    PersonalWeighted,
    TownLine,
    ApproachGift,
    ApproachStarts,
    ApproachLeadership,
    ApproachThreat,
    ThreatLine,
    ThreatFeelingGood,
    NoWeaponLine,
    StrengthLine,
    DesireBelowZero,
    DesireWraps,
    InitiatingLine,
    ApproachedFirstLine,
    PhraseCount
};

// The size comes from PhraseCount, so a sentence too many does not compile, but one too few does,
// and leaves a null pointer at the end. The context "Conversation" must be the one t() passes, or
// the translation is not found. The places %1, %2 and so on are filled by the callers in number
// order, not in the order they stand in the sentence, so a translation may move them.
constexpr std::array<const char*, PhraseCount> Sources = {
    QT_TRANSLATE_NOOP("Conversation", "Воздействие %1 на персонажа %2"),
    QT_TRANSLATE_NOOP("Conversation", "Сектор не безопасен: игра берёт вместо него воздействие %1"),
    QT_TRANSLATE_NOOP("Conversation", "Срабатывает %1"),
    QT_TRANSLATE_NOOP("Conversation", "говорит фразу %1"),
    QT_TRANSLATE_NOOP("Conversation", "говорит фразу %1: «%2»"),
    QT_TRANSLATE_NOOP("Conversation", "Ни одна запись не срабатывает"),
    QT_TRANSLATE_NOOP("Conversation", "говорит свою стандартную фразу %1"),
    QT_TRANSLATE_NOOP("Conversation", "говорит свою стандартную фразу %1: «%2»"),
    QT_TRANSLATE_NOOP("Conversation", "Разговор открыт в тот же день, что и прошлый: НПЦ ничего не говорит"),
    QT_TRANSLATE_NOOP("Conversation", "случайный наёмник, который видит НПЦ, говорит свою фразу %1; окно разговора закрывается"),
    QT_TRANSLATE_NOOP("Conversation", "помечается «сказано» до конца разговора"),
    QT_TRANSLATE_NOOP("Conversation", "помечается «сказано» навсегда"),
    QT_TRANSLATE_NOOP("Conversation", "оставляет себе предмет %1"),
    QT_TRANSLATE_NOOP("Conversation", "возвращает предмет %1"),
    QT_TRANSLATE_NOOP("Conversation", "тригер %1 теперь True"),
    QT_TRANSLATE_NOOP("Conversation", "тригер %1 теперь False"),
    QT_TRANSLATE_NOOP("Conversation", "%1 (действием %2)"),
    QT_TRANSLATE_NOOP("Conversation", "квест %1 теперь идёт"),
    QT_TRANSLATE_NOOP("Conversation", "квест %1 теперь выполнен"),
    QT_TRANSLATE_NOOP("Conversation", "выключает интерфейс"),
    QT_TRANSLATE_NOOP("Conversation", "включает интерфейс"),
    QT_TRANSLATE_NOOP("Conversation", "выключает особый интерфейс"),
    QT_TRANSLATE_NOOP("Conversation", "включает особый интерфейс"),
    QT_TRANSLATE_NOOP("Conversation", "код %1 в байтах 23-24 ничего не делает"),
    QT_TRANSLATE_NOOP("Conversation", "даёт предмет %1"),
    QT_TRANSLATE_NOOP("Conversation", "прежде чем заговорить, выполняет действие %1"),
    QT_TRANSLATE_NOOP("Conversation", "перед уходом выполняет действие %1"),
    QT_TRANSLATE_NOOP("Conversation", "выполняет действие %1"),
    QT_TRANSLATE_NOOP("Conversation", "на месте выполняет действие %1"),
    QT_TRANSLATE_NOOP("Conversation", "идёт на клетку %1"),
    QT_TRANSLATE_NOOP("Conversation", "НПЦ подходит к наёмнику поговорить (по %1); сама запись не выполняется, разговор затем открывается как воздействие 8"),
    QT_TRANSLATE_NOOP("Conversation", "Управление переходит к %1"),
    QT_TRANSLATE_NOOP("Conversation", "%1 не срабатывает: %2"),
    QT_TRANSLATE_NOOP("Conversation", "Файла персонажа %1 нет в папке: передача управления ничего не делает"),
    QT_TRANSLATE_NOOP("Conversation", "Запись с номером %1 у персонажа %2 за пределами 50 записей: игра читает память за ними"),
    QT_TRANSLATE_NOOP("Conversation", "квеста %1 в игре нет: игра пишет в память за квестами"),
    QT_TRANSLATE_NOOP("Conversation", "Игра останавливается с ошибкой: %1, байт 09 = %2 (квеста с таким номером нет)"),
    QT_TRANSLATE_NOOP("Conversation", "Игра останавливается с ошибкой: у НПЦ нет предмета %1, который даёт %2"),
    QT_TRANSLATE_NOOP("Conversation", "Передачи управления идут по кругу: остановлено после %1"),
    QT_TRANSLATE_NOOP("Conversation", "Пропущены:"),
    QT_TRANSLATE_NOOP("Conversation", "%1: %2"),
    QT_TRANSLATE_NOOP("Conversation", "%1–%2: пустые записи (все байты 00)"),
    QT_TRANSLATE_NOOP("Conversation", "%1: пустая запись (все байты 00)"),
    QT_TRANSLATE_NOOP("Conversation", "Record #%1"),
    QT_TRANSLATE_NOOP("Conversation", "Record #%1 персонажа %2"),
    QT_TRANSLATE_NOOP("Conversation", "у НПЦ нет предмета %1"),
    QT_TRANSLATE_NOOP("Conversation", "любой предмет и любую винтовку игра сравнивает только с переданным предметом (воздействие 6)"),
    QT_TRANSLATE_NOOP("Conversation", "запись не называет переданного предмета"),
    QT_TRANSLATE_NOOP("Conversation", "переданный предмет (как игра его сравнивает: %1) — не %2"),
    QT_TRANSLATE_NOOP("Conversation", "НПЦ не стоит на клетке %1"),
    QT_TRANSLATE_NOOP("Conversation", "НПЦ не стоит на клетке %1 (стоит на %2)"),
    QT_TRANSLATE_NOOP("Conversation", "запись помечена «сказано»"),
    QT_TRANSLATE_NOOP("Conversation", "квест %1 не идёт"),
    QT_TRANSLATE_NOOP("Conversation", "квест %1 уже начат"),
    QT_TRANSLATE_NOOP("Conversation", "квест %1 не выполнен"),
    QT_TRANSLATE_NOOP("Conversation", "квеста 100 в игре нет"),
    QT_TRANSLATE_NOOP("Conversation", "тригер %1 не выполнен"),
    QT_TRANSLATE_NOOP("Conversation", "тригер %1 выполнен"),
    QT_TRANSLATE_NOOP("Conversation", "запись ждёт воздействия %1"),
    QT_TRANSLATE_NOOP("Conversation", "запись ждёт дружеского или прямого воздействия или передачи управления"),
    QT_TRANSLATE_NOOP("Conversation", "записи первой помощи игра проверяет как передачу управления (воздействие 10), и воздействие 11 не совпадает никогда"),
    QT_TRANSLATE_NOOP("Conversation", "с последнего разговора НПЦ (день %1) новый день не настал"),
    QT_TRANSLATE_NOOP("Conversation", "сейчас день %1, а запись ждёт дня %2"),
    QT_TRANSLATE_NOOP("Conversation", "сейчас день %1, а запись кончается днём %2"),
    QT_TRANSLATE_NOOP("Conversation", "желание НПЦ говорить %1 — меньше %2"),
    QT_TRANSLATE_NOOP("Conversation", "при воздействии %1 игра оставляет желание НПЦ говорить равным 0, а нужно %2"),
    QT_TRANSLATE_NOOP("Conversation", "байт 09 = %1: игра останавливается с ошибкой"),
    QT_TRANSLATE_NOOP("Conversation", "Разговор окончен: отметки «сказано» записей с флагом 0x0004 сняты"),
    QT_TRANSLATE_NOOP("Conversation", "Настал новый день: день %1"),
    QT_TRANSLATE_NOOP("Conversation", "Желание НПЦ говорить при воздействии %1: %2, задано числом"),
    QT_TRANSLATE_NOOP("Conversation", "Желание НПЦ говорить при воздействии %1: %2, из составляющих (CalcDesireToTalk)"),
    QT_TRANSLATE_NOOP("Conversation", "(личное %1 / 2 + город %2 / 2) × воздействие %3 / 100 = %4"),
    QT_TRANSLATE_NOOP("Conversation", "личное %1 = 50 + мнение НПЦ о наёмнике %2"),
    QT_TRANSLATE_NOOP("Conversation", "личное %1 = (50 + мнение НПЦ о наёмнике %2) × (200 − привязанность к городу %3) / 100"),
    QT_TRANSLATE_NOOP("Conversation", "город %1 = лояльность города %2 × привязанность к городу %3 / 100"),
    QT_TRANSLATE_NOOP("Conversation", "воздействие 100: передача предмета"),
    QT_TRANSLATE_NOOP("Conversation", "воздействие 100: НПЦ начинает разговор"),
    QT_TRANSLATE_NOOP("Conversation", "воздействие %1 = отношение НПЦ %3 к воздействию %2 × (лидерство наёмника %4 × его множитель %5 / 100) / 50"),
    QT_TRANSLATE_NOOP("Conversation", "воздействие %1 = отношение НПЦ к угрозе %2 × (угроза %3 × множитель наёмника %4 / 100) / 50"),
    QT_TRANSLATE_NOOP("Conversation", "угроза %1 = (лидерство %2 + сила %3 + оружие %4) / 2"),
    QT_TRANSLATE_NOOP("Conversation", "лидерство %1 = %2 × 120 / 100: наёмник навеселе"),
    QT_TRANSLATE_NOOP("Conversation", "оружия в руке нет: −30"),
    QT_TRANSLATE_NOOP("Conversation", "сила %1 = %2 / 2 + %2 / 2 × (здоровье %3 + перевязано %4 / 2) / наибольшее здоровье %5"),
    QT_TRANSLATE_NOOP("Conversation", "меньше 0: игра берёт 0"),
    QT_TRANSLATE_NOOP("Conversation", "игра хранит %1 в байте: %2"),
    QT_TRANSLATE_NOOP("Conversation", "НПЦ начинает разговор: −30"),
    QT_TRANSLATE_NOOP("Conversation", "Первое воздействие %1: отношение НПЦ к воздействиям теперь дружески %2, прямо %3, угроза %4, наём %5 (ApproachedForFirstTime)"),
};

// Takes a real phrase only: PhraseCount would index past the end of the table.
QString t(Phrase p)
{
    return language::translate("Conversation", Sources[static_cast<std::size_t>(p)]);
}

QString t(Phrase p, const QString& a)
{
    return t(p).arg(a);
}

// Both values go in with one call of arg, not two in a row: after a first arg(a), a "%2" that
// happened to stand in the name a would be replaced by b.
QString t(Phrase p, const QString& a, const QString& b)
{
    return t(p).arg(a, b);
}

// Callers make text of their numbers first, because QString::arg with two ints would read the
// second as a field width and not as the value for %2.
QString num(int v)
{
    return QString::number(v);
}

// The names as the rules give them.
QString item(int v) { return ruleCodeName(3, v); }
// The number passed to ruleCodeName selects the kind of code to be named. The window's factName,
// questName and itemName pass the same 5, 16 and 3, so a change here has to be made there too, or
// the window and the transcript name one code differently.
QString fact(int v) { return ruleCodeName(5, v); }
QString approachName(int v) { return ruleCodeName(12, v); }
QString quest(int v) { return ruleCodeName(16, v); }
QString character(int v) { return ruleCodeName(18, v); }
QString action(int v) { return ruleCodeName(27, v); }

// Picks between the sentence with the number alone and the one that also quotes the words. An
// empty text covers both a missing phrase file and a phrase that is not in it.
QString withText(Phrase plain, Phrase withText, int phrase, const QString& text)
{
    return text.isEmpty() ? t(plain, num(phrase)) : t(withText, num(phrase), text);
}

} // namespace

// `record` counts from 0, so 3 gives "Record #4". A negative profile stands for the character
// talked to and gets the short form; this also keeps a negative number away from character().
QString recordName(int profile, int record, int mainProfile)
{
    // The window counts records from 1.
    if (profile == mainProfile || profile < 0)
        return t(RecordOfMain, num(record + 1));
    return t(RecordOfOther, num(record + 1), character(profile));
}

// Words the single condition that stopped the record; others that might also have failed are not
// mentioned. `seen` has to be the situation in which that verdict was reached, since its day,
// desire, grid and given item are quoted as they were then.
QString reasonText(const Verdict& verdict, const Situation& seen)
{
    const Condition* c = verdict.failed;
    // A verdict without a failed condition gives the empty text, which stepJson writes as an empty
    // "reason".
    if (!c)
        return {};
    // Asked before the kind of test, because here the condition was not merely unmet: its value
    // halts the game, and the usual "not in progress" wording would mislead.
    if (verdict.outcome == Outcome::StopsGame)
        return t(StopsGame, num(c->value));
    // The sentences state the opposite of what the record asks for: a failed FactTrue reads "fact
    // is not true", a failed FactFalse "fact is true".
    switch (c->test) {
    case Test::ItemHeld:
    case Test::ItemGiven:
    case Test::GridStood:
        // When an item is being handed over, these three tests share one answer about that item,
        // so this has to come before the wording for held items and grids.
        if (seen.approach == approach::GivingItem) {
            // Zero and negative values name no item, so there is nothing to set against the given
            // one.
            if (c->never == Never::NoItemNamed || c->value <= 0)
                return t(NoItemNamed);
            return t(NotGiven, item(seen.givenItem), item(c->value));
        }
        // A negative value is a grid written with its sign turned: -12345 means grid 12345.
        // Without this branch it would reach item() as an item code.
        if (c->test == Test::GridStood || c->value < 0) {
            const int grid = c->value < 0 ? -c->value : c->value;
            // A negative seen.grid means that the place of the NPC is not known, so only the
            // wanted grid is named.
            return seen.grid < 0 ? t(NotOnGrid, num(grid)) : t(NotOnGridAt, num(grid), num(seen.grid));
        }
        // These two codes stand for a group and not for one item, so "does not have item N" would
        // make no sense. This point is reached only when the approach is not the giving of an
        // item.
        if (c->value == code::AnyItem || c->value == code::AnyRifle)
            return t(OnlyGiven);
        return t(NotHeld, item(c->value));
    case Test::NotSaid: return t(IsSaid);
    case Test::Quest:
        if (c->never == Never::QuestOutOfRange)
            return t(NoQuest100);
        // Chosen by the state the record wants: a record that wants the quest in progress failed
        // because it is not, one that wants it not started failed because it has been started, and
        // the remaining case wants it done.
        return t(c->state == QuestState::InProgress ? QuestNotInProgress
                 : c->state == QuestState::NotStarted ? QuestStarted
                                                      : QuestNotDone,
                 quest(c->value));
    case Test::FactTrue: return t(FactNotTrue, fact(c->value));
    case Test::FactFalse: return t(FactIsTrue, fact(c->value));
    case Test::Approach:
        // Both halves are needed: the same condition can fail under another approach, and then the
        // ordinary "waits for approach" wording below is the right one.
        if (c->never == Never::FirstAidAsHandOver && seen.approach == approach::Trigger)
            return t(FirstAidAsHandOver);
        return c->value == approach::None ? t(WaitsApproachZero) : t(WaitsApproach, approachName(c->value));
    case Test::NewDay: return t(NoNewDay, num(seen.lastSpokenDay));
    case Test::FirstDay: return t(BeforeFirstDay, num(seen.day), num(c->value));
    case Test::LastDay: return t(AfterLastDay, num(seen.day), num(c->value));
    case Test::Desire:
        // The comparison with the desire makes sense only where the engine computes one. For other
        // approaches the desire stays 0, and the sentence says so instead of quoting seen.desire.
        if (!desireComputed(seen.approach, seen.profile))
            return t(DesireNotComputed, approachName(seen.approach), num(c->value));
        return t(DesireBelow, num(seen.desire), num(c->value));
    }
    // Reached only for a test without a case above; the empty text is the fallback.
    return {};
}

namespace {

// The working of a desire from its parts, a line per step of CalcDesireToTalk.
QStringList desireWorking(const Desire& d)
{
    // A worked case for the formulas printed below, in whole numbers: opinion 10 and attachment 50
    // give personal (50 + 10) × (200 − 50) / 100 = 90, loyalty 60 gives town 60 × 50 / 100 = 30.
    // An attitude of 60 with leadership 70 and factor 100 gives an approach value of 60 × 70 / 50
    // = 84. The sum is then (45 + 15) × 84 / 100 = 50. The results themselves are taken from `d`,
    // not computed again here.
    QStringList lines;
    lines << t(DesireSum).arg(num(d.personal), num(d.town), num(d.approachValue), num(d.willingness));
    if (d.approach == approach::NpcInitiating)
        lines << t(InitiatingLine);
    // Two places are held open so that the personal and the town value stand right under the sum
    // and before the approach lines. They are filled further down by index, so a line added above
    // them must also move personalAt.
    lines << QString(); // the personal value, below
    lines << QString(); // the town's
    if (d.approach == approach::GivingItem) {
        lines << t(ApproachGift);
    } else if (d.approach == approach::NpcInitiating) {
        lines << t(ApproachStarts);
    } else if (d.approach == approach::Threaten) {
        // Index 2 is the threat, the third of the four attitudes, matching the code-minus-one
        // index used for the other approaches. Here the threat takes the place that leadership has
        // in the general formula.
        lines << t(ApproachThreat).arg(num(d.approachValue), num(d.parts.approachValues[2]), num(d.threat),
                                       num(d.parts.approachFactors[2]));
        // Uses d.leadership, the value after the feeling-good bonus, while the bonus line below
        // shows how it came from d.parts.leadership: 70 becomes 70 × 120 / 100 = 84.
        lines << t(ThreatLine).arg(num(d.threat), num(d.leadership), num(d.strength), num(d.weapon));
        if (d.parts.feelingGood)
            lines << t(ThreatFeelingGood).arg(num(d.leadership), num(d.parts.leadership));
        // What is missing from full life and no longer bleeds counts as bandaged: with life-max
        // 80, life 50 and bleeding 10 that is 20, and the strength formula adds half of it, 10, to
        // the life.
        const int bandaged = d.parts.lifeMax - d.parts.life - d.parts.bleeding;
        lines << t(StrengthLine).arg(num(d.strength), num(d.parts.strength), num(d.parts.life), num(bandaged),
                                     num(d.parts.lifeMax));
        if (d.parts.deadliness == 0)
            lines << t(NoWeaponLine);
    } else {
        // The arrays start with approach 1 at index 0. Giving an item, the NPC starting and
        // threatening are handled above; a code of 0 must not get here, as 0 - 1 turned into
        // size_t is a huge index.
        const std::size_t i = static_cast<std::size_t>(d.approach - 1);
        lines << t(ApproachLeadership).arg(num(d.approachValue), approachName(d.approach), num(d.parts.approachValues[i]))
                     .arg(num(d.parts.leadership), num(d.parts.approachFactors[i]));
    }
    const int personalAt = d.approach == approach::NpcInitiating ? 2 : 1;
    // From an attachment of 100 on, the weighting is left out. At exactly 100 both formulas agree,
    // since (200 − 100) / 100 is 1.
    lines[personalAt] = d.parts.attachment < 100
                            ? t(PersonalWeighted).arg(num(d.personal), num(d.parts.opinion), num(d.parts.attachment))
                            : t(PersonalPlain).arg(num(d.personal), num(d.parts.opinion));
    lines[personalAt + 1] = t(TownLine).arg(num(d.town), num(d.parts.loyalty), num(d.parts.attachment));
    // Shown only when the value used differs from the computed willingness. A byte holds 0 to 255,
    // so a willingness of 300 would leave 300 − 256 = 44.
    if (d.willingness < 0)
        lines << t(DesireBelowZero);
    else if (d.willingness > 255)
        lines << t(DesireWraps).arg(num(d.willingness), num(d.value));
    // The indent is for the transcript; stepJson trims it off again.
    for (QString& line : lines)
        line.prepend(u"  "_s);
    return lines;
}

// Gives exactly one line for an event. The callers lean on that: stepJson writes one entry per
// event, and the window counts lines through eventLines. Effects of a record are indented by two
// spaces under the line that names it. The meaning of value, count, flag and target changes with
// the kind, so each case reads only what belongs to its kind.
QString eventLine(const Event& e, int main, const PhraseText& phraseText)
{
    // phraseText may be an empty std::function, the default argument in the header, and calling
    // that would throw.
    auto text = [&](int profile, int phrase) { return phraseText ? phraseText(profile, phrase) : QString(); };
    switch (e.kind) {
    case Event::ApproachChanged: return t(ApproachChanged, approachName(e.value));
    case Event::Fires: return t(FiresLine, recordName(e.profile, e.record, main));
    case Event::Says: return u"  "_s + withText(SaysLine, SaysTextLine, e.value, text(e.profile, e.value));
    case Event::StandardPhrase: return u"  "_s + withText(StandardLine, StandardTextLine, e.value, text(e.profile, e.value));
    case Event::SaysNothing: return t(SaysNothingLine);
    case Event::MercSays: return u"  "_s + t(MercSaysLine, num(e.value));
    // A nonzero value means the mark lasts until the conversation ends, zero that it stays for
    // good.
    case Event::MarkedSaid: return u"  "_s + t(e.value ? MarkedForConversation : MarkedForGood);
    case Event::TakesItem: return u"  "_s + t(TakesItemLine, item(e.value));
    case Event::ReturnsItem: return u"  "_s + t(ReturnsItemLine, item(e.value));
    // A count above 0 is the code of the action that set the fact, and the line then names that
    // action; otherwise the bare line is enough. QuestSet below uses count in the same way.
    case Event::FactSet: {
        const QString line = t(e.flag ? FactTrueLine : FactFalseLine, fact(e.value));
        return u"  "_s + (e.count > 0 ? t(ByAction, line, action(e.count)) : line);
    }
    case Event::QuestSet: {
        // Any state other than Done is worded as "in progress".
        const QString line = t(e.state == QuestState::Done ? QuestDoneLine : QuestInProgressLine, quest(e.value));
        return u"  "_s + (e.count > 0 ? t(ByAction, line, action(e.count)) : line);
    }
    case Event::Interface: {
        // Indexed by the distance from code::InterfaceOff, so the order must follow the codes:
        // off, on, special off, special on. The clamp keeps a code outside that run within the
        // table.
        static constexpr Phrase lines[] = {InterfaceOffLine, InterfaceOnLine, SpecialOffLine, SpecialOnLine};
        return u"  "_s + t(lines[std::clamp(e.value - code::InterfaceOff, 0, 3)]);
    }
    case Event::GiftIgnored: return u"  "_s + t(GiftIgnoredLine, num(e.value));
    case Event::GivesItem: return u"  "_s + t(GivesItemLine, item(e.value));
    case Event::Acts: {
        // Here count says when the action happens: 0 before speaking, 1 before moving, 2 with no
        // special moment, 3 on arrival. The value is the action itself.
        static constexpr Phrase lines[] = {ActsBeforeSpeech, ActsBeforeMove, ActsLine, ActsOnArrival};
        return u"  "_s + t(lines[std::clamp(e.count, 0, 3)], action(e.value));
    }
    case Event::Moves: return u"  "_s + t(MovesLine, num(e.value));
    case Event::WalksUp: return t(WalksUpLine, recordName(e.profile, e.record, main));
    // The record belongs to the target, not to e.profile, which is why a hand-over to another
    // character gets the long form of the name.
    case Event::HandOver: return t(HandOverLine, recordName(e.target, e.record, main));
    case Event::HandOverFails:
        return t(HandOverFailsLine, recordName(e.target, e.record, main), reasonText(e.verdict, e.situation));
    case Event::NoScript: return t(NoScriptLine, character(e.target));
    case Event::NoSuchRecord: return t(NoSuchRecordLine, num(e.record), character(e.target));
    case Event::QuestOutOfRange: return u"  "_s + t(QuestOutOfRangeLine, num(e.value));
    case Event::GameStops:
        // Value 2 marks the stop over a gift the NPC does not have, with the item in count. For
        // the other stop, count is the number quoted as byte 09.
        if (e.value == 2)
            return t(StopsGiftLine, item(e.count), recordName(e.profile, e.record, main));
        return t(StopsQuestLine, recordName(e.profile, e.record, main), num(e.count));
    case Event::ChainTooLong: return t(ChainTooLongLine, num(64));
    case Event::NothingFires: return t(NothingFiresLine);
    // characterCase is a pointer that must be set for this kind; it is used without a check.
    case Event::CharacterCase:
        return u"  "_s + GameCodes::caseCondition(*e.characterCase) + u": "_s + GameCodes::caseEffect(*e.characterCase)
               + u" ("_s + QString::fromUtf8(e.characterCase->function) + u')';
    case Event::DesireUsed:
        return t(e.desire.fromParts ? DesireFromParts : DesireGiven, approachName(e.desire.approach), num(e.value));
    case Event::ApproachedFirst: {
        // The four attitudes after the change, in the order friendly, direct, threat, recruit.
        const std::array<int, 4>& v = e.desire.valuesAfter;
        return u"  "_s + t(ApproachedFirstLine).arg(approachName(e.value), num(v[0]), num(v[1]), num(v[2])).arg(num(v[3]));
    }
    }
    return {};
}

} // namespace

QStringList eventLines(const Event& e, int mainProfile, const PhraseText& phraseText)
{
    // The event's own line always comes first, as the window attaches a clickable record to the
    // first line only.
    QStringList lines{eventLine(e, mainProfile, phraseText)};
    if (e.kind == Event::DesireUsed && e.desire.fromParts)
        lines << desireWorking(e.desire);
    return lines;
}

// The order is relied on by ConversationWindowLogic::approach, which walks this list by position:
// one approach line, the lines of each event in turn, then the heading and the records passed
// over. A line added between these parts has to be allowed for there.
QStringList transcriptLines(const StepResult& step, const PhraseText& phraseText)
{
    QStringList lines;
    lines << t(ApproachLine, approachName(step.approach.code), character(step.profile));
    for (const Event& e : step.events)
        lines << eventLines(e, step.profile, phraseText);
    // Without passed-over records there is no heading either.
    if (!step.passedOver.isEmpty())
        lines << t(PassedHeader);
    for (qsizetype i = 0; i < step.passedOver.size(); ++i) {
        const PassedOver& p = step.passedOver[i];
        // Looks ahead for as long as the next entry is also empty, of the same character and
        // numbered one higher. Empty records 4, 5 and 7, counted from 0, become "Record #5–Record
        // #6" and a separate "Record #8".
        if (p.empty) {
            qsizetype last = i;
            while (last + 1 < step.passedOver.size() && step.passedOver[last + 1].empty
                   && step.passedOver[last + 1].profile == p.profile
                   && step.passedOver[last + 1].record == step.passedOver[last].record + 1)
                ++last;
            if (last == i)
                lines << u"  "_s + t(EmptyOne, recordName(p.profile, p.record, step.profile));
            else
                lines << u"  "_s + t(EmptyRange, recordName(p.profile, p.record, step.profile),
                                     recordName(p.profile, step.passedOver[last].record, step.profile));
            // The loop's own ++i then goes on with the first entry after the run.
            i = last;
            continue;
        }
        lines << u"  "_s + t(PassedLine, recordName(p.profile, p.record, step.profile), reasonText(p.verdict, p.situation));
    }
    return lines;
}

// Codes and numbers are written beside the sentences, so a reader need not parse text that changes
// with the language. Records count from 1 here, as in the window.
QJsonObject stepJson(const StepResult& step, const PhraseText& phraseText)
{
    QJsonObject o;
    o[u"approach"_s] = step.approach.code;
    o[u"character"_s] = step.profile;
    QJsonArray fired;
    for (const auto& [profile, record] : step.fired())
        fired.append(QJsonObject{{u"character"_s, profile}, {u"record"_s, record + 1}});
    o[u"fired"_s] = fired;
    QJsonArray phrases;
    for (const Event& e : step.events) {
        // Only what the NPC says is listed; a line spoken by a mercenary appears among the events
        // alone.
        if (e.kind != Event::Says && e.kind != Event::StandardPhrase)
            continue;
        QJsonObject p{{u"character"_s, e.profile}, {u"phrase"_s, e.value}, {u"standard"_s, e.kind == Event::StandardPhrase}};
        // The key "text" is left out when the words are not known, rather than written empty.
        if (phraseText)
            if (const QString text = phraseText(e.profile, e.value); !text.isEmpty())
                p[u"text"_s] = text;
        phrases.append(p);
    }
    o[u"phrases"_s] = phrases;
    QJsonArray events;
    // Only the first line of each event goes in. The working of a desire has its own place under
    // "desire".
    for (const Event& e : step.events)
        events.append(eventLine(e, step.profile, phraseText).trimmed());
    o[u"events"_s] = events;
    // The key is absent when the step has no desire. The parts and their working are added only if
    // the desire was computed from them, since a desire given as a number has none.
    if (const std::optional<Desire> d = step.desire()) {
        QJsonObject desire{{u"approach"_s, d->approach}, {u"value"_s, d->value}, {u"from"_s, d->fromParts ? u"parts"_s : u"number"_s}};
        if (d->fromParts) {
            desire[u"personal"_s] = d->personal;
            desire[u"town"_s] = d->town;
            desire[u"approachValue"_s] = d->approachValue;
            desire[u"willingness"_s] = d->willingness;
            QJsonArray working;
            for (const QString& line : desireWorking(*d))
                working.append(line.trimmed());
            desire[u"working"_s] = working;
        }
        o[u"desire"_s] = desire;
    }
    // Unlike in the transcript, empty records are not drawn together: each has its own entry with
    // "empty" set.
    QJsonArray passed;
    for (const PassedOver& p : step.passedOver)
        passed.append(QJsonObject{{u"character"_s, p.profile}, {u"record"_s, p.record + 1}, {u"empty"_s, p.empty},
                                  {u"reason"_s, reasonText(p.verdict, p.situation)}});
    o[u"passedOver"_s] = passed;
    o[u"stopped"_s] = step.stopped();
    return o;
}

QString conversationEndedLine()
{
    return t(ConversationEnded);
}

QString newDayLine(int day)
{
    return t(NewDayBegins, num(day));
}

} // namespace conversation
