#include "semantics/readings.h"

#include "language/language.h"
#include "semantics/reading_templates.h"

#include "document/hex.h"
#include "semantics/field_table.h"
#include "semantics/readings_names.h"
#include "tables/codes.h"
#include "tables/engine_cases.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"
#include "tables/table_texts.h"

using namespace Qt::StringLiterals;

// Every reading is written once, as a template over its output and its record, and each of its
// cases is one sentence (reading_templates.h): the QString of the window and the UTF-8 lines
// (or JSON strings) of corvane-tool get the same text from the same code, straight from the
// record's bytes or the window's cells, in the language in use, with the sentences' pieces and
// the tables' texts already in the output's encoding.

namespace {

constexpr int LastItem = Position::ItemCount - 1;
constexpr int LastFact = Position::FactCount - 1;
using Position::QuestCount;
constexpr int LastNpc = Position::NpcNameCount - 1;
using npc::RecordCount;
constexpr int MaxLeadership = 100;
constexpr int NoneByte = 255;
// bytes 3-4: any item, any rifle
constexpr int AnyItem = 1000;
constexpr int AnyRifle = 1001;
// byte 9: quest q not started, done
constexpr int NotStarted = 100;
constexpr int Done = 200;
// byte 10: only on a new day since the NPC last spoke
constexpr int NewDay = 254;
// byte 18: the closest merc who sees the NPC, the NPC itself
constexpr int ClosestMerc = 0;
constexpr int Itself = 1;
// byte 12: the approaches whose records the readings of other bytes depend on
constexpr int GivingItem = 6;      // APPROACH_GIVINGITEM
constexpr int NpcStartsTalk = 7;   // NPC_INITIATING_CONV
constexpr int HandOver = 10;       // TRIGGER_NPC
constexpr int SectorNotSafe = 19;  // APPROACH_SECTOR_NOT_SAFE
// bytes 05-06, 07-08: the last fact ExtractNPCQuoteInfoArrayFromFile keeps (FACT_PLAYER_KILLED_BOXERS)
constexpr int LastLoadedFact = 368;
// bytes 23-24: the interface codes end here; ConverseFull does nothing with the codes above
constexpr int LastInterfaceCode = 65003;
// bytes 27-28: NPC_ACTION_TURN_TO_FACE_NEAREST_MERC
constexpr int TurnToNearestMerc = 500;
// byte 19 after byte 18 = 00: the merc's phrase after which Miguel's record 6 fires
constexpr int MercAnswersMiguel = 64;

// A reading asks its record (an NpcRecord or the window's Cells) what byteAt, wordAt and
// isAllZero answer for either, and the one thing below. The cells are parsed only where a
// reading looks, as the window reads one field at a time.

// Byte b is there and 00 (the missing bytes of a short record are not).
bool isZeroByte(const NpcRecord& r, int b) { return b <= r.size && byteAt(r, b) == 0; }
bool isZeroByte(const Cells& cells, int b)
{
    const QString& c = cellAt(cells, b);
    return c.size() == 2 && c[0] == u'0' && c[1] == u'0';
}

// Both bytes of the word at b are FF.
template <class Record>
bool wordIsFF(const Record& r, int b)
{
    return byteAt(r, b) == 0xFF && byteAt(r, b + 1) == 0xFF;
}

// A table's row in the language in use, in both encodings; a null pair for a code without one.
TextPair itemName(int v) { return Position::itemNameTable().shownPair(v); }
TextPair fact(int v) { return ReadingNames::fact(v); }
TextPair questStart(int v) { return Position::questStartTable().shownPair(v); }
TextPair questEnd(int v) { return Position::questEndTable().shownPair(v); }
TextPair npcName(int v) { return Position::npcNameTable().shownPair(v); }
TextPair approach(int v) { return Position::approachCodeTable().texts().shownPair(Position::approachCodeTable().indexOf(v)); }

// A table's text for a code: its row, or the code in decimal when it has none.
SentenceArg rowOrNumber(TextPair row, int code)
{
    return row.isNull() ? SentenceArg(code) : SentenceArg(row);
}

// Every sentence of the readings, grouped by the field that says it.

// bytes 1-2
constexpr SentenceText AlwaysFires{
    QT_TRANSLATE_NOOP("Readings", "Эта запись будет сработывать всегда, без передачи на стандартные записи")};
constexpr SentenceText FiresOnce{QT_TRANSLATE_NOOP(
    "Readings", "Эта запись сработает только один раз во всей игре и управление передастся стандартной записи")};
constexpr SentenceText FiresAlwaysRepeat{QT_TRANSLATE_NOOP(
    "Readings", "Эта запись сработает всегда и при повторе управление передастся стандартные записи")};
constexpr SentenceText Unknown{QT_TRANSLATE_NOOP("Readings", "<?>")};
// the flag bits 0001 (said), 0002 (fires once in the game), 0004 (once per conversation) in
// the combinations that the sentences above leave out
// (ConverseFull sets the said mark after 0002 or 0004; NPCConsiderQuote passes over a record
// with the mark; ResetOncePerConvoRecords clears it at each new conversation on every record
// with 0004, and on no other)
constexpr SentenceText MarkedSaid{QT_TRANSLATE_NOOP(
    "Readings", "Запись помечена как сказанная, а без бита 0004 игра пометку не снимет: не сработает никогда")};
constexpr SentenceText OnceMarkedSaid{QT_TRANSLATE_NOOP(
    "Readings", "Один раз в игре и уже помечена как сказанная (без 0004 навсегда): не сработает никогда")};
constexpr SentenceText ConversationMarkedSaid{QT_TRANSLATE_NOOP(
    "Readings", "Один раз за разговор; уже помечена как сказанная, пометка снимется в следующем разговоре")};
constexpr SentenceText OnceAndPerConversation{QT_TRANSLATE_NOOP(
    "Readings", "Один раз за разговор: пометку бита 0004 игра снимает в каждом новом разговоре, 0002 ее не держит")};
constexpr SentenceText OnceAndPerConversationSaid{QT_TRANSLATE_NOOP(
    "Readings", "Один раз за разговор (0002 не держит); уже помечена как сказанная, пометка снимется в следующем разговоре")};
// bytes 3-4
constexpr SentenceText NoItemChecked{QT_TRANSLATE_NOOP("Readings", "№_%1 Запись не проверят наличия у НПЦ предметов")};
constexpr SentenceText ItemHeld{QT_TRANSLATE_NOOP("Readings", "Предмет №_%1 <%2> должен быть у НПЦ")};
constexpr SentenceText ItemUnknown{QT_TRANSLATE_NOOP("Readings", "№_%1<?>")};
constexpr SentenceText AnyItemHeld{QT_TRANSLATE_NOOP("Readings", "№_%1 У НПЦ должен быть любой предмет")};
constexpr SentenceText AnyRifleHeld{QT_TRANSLATE_NOOP("Readings", "№_%1 У НПЦ должна быть любая винтовка")};
constexpr SentenceText MustStandOn{QT_TRANSLATE_NOOP("Readings", "№_%1 НПЦ должен стоять на клетке %2")};
// on approach 6 (NPCConsiderReceivingItemFromMerc): only a record naming an item matches, and a
// given item is matched under the code givenItemMatchedAs gives it
constexpr SentenceText ItemGivenToNpc{QT_TRANSLATE_NOOP("Readings", "Предмет №_%1 <%2> должен быть передан НПЦ")};
constexpr SentenceText AnyItemGiven{QT_TRANSLATE_NOOP("Readings", "№_%1 НПЦ должны передать любой предмет")};
constexpr SentenceText AnyRifleGiven{QT_TRANSLATE_NOOP(
    "Readings", "№_%1 НПЦ должны передать любую винтовку или пулемет (игра сравнивает так каждую переданную винтовку)")};
constexpr SentenceText AnyItemNeverHeld{QT_TRANSLATE_NOOP(
    "Readings", "№_%1 Подходит только переданный предмет (воздействие 6): здесь запись не сработает никогда")};
constexpr SentenceText NoItemOnGift{QT_TRANSLATE_NOOP(
    "Readings", "№_%1 Запись не называет предмет: на воздействии 6 (передача предмета) игра ее никогда не выбирает")};
constexpr SentenceText GridOnGift{QT_TRANSLATE_NOOP(
    "Readings", "№_%1 На воздействии 6 игра сравнивает только переданный предмет: запись с номером клетки не сработает никогда")};
constexpr SentenceText ItemMatchedAsRifle{QT_TRANSLATE_NOOP(
    "Readings", "Предмет №_%1 <%2>: переданную винтовку игра сравнивает как №_1001 (любая винтовка), поэтому запись не сработает никогда")};
constexpr SentenceText ItemMatchedAsOther{QT_TRANSLATE_NOOP(
    "Readings", "Предмет №_%1 <%2>: переданный предмет игра сравнивает как №_%3 <%4>, поэтому запись не сработает никогда")};
// bytes 5-6, 7-8, 21-22
constexpr SentenceText NoTrueFact{
    QT_TRANSLATE_NOOP("Readings", "Данная запись не проверяет тригеры на логические значение True")};
constexpr SentenceText FactTrue{QT_TRANSLATE_NOOP("Readings", "Тригер №_%1 <%2> должен быть выполнен")};
constexpr SentenceText FactTooLarge{
    QT_TRANSLATE_NOOP("Readings", "№_%1   слишком большое число! (всего 500 тригеров (0-499))")};
constexpr SentenceText NoFalseFact{
    QT_TRANSLATE_NOOP("Readings", "Данная запись не проверяет тригеры на логические значение False")};
constexpr SentenceText FactFalse{QT_TRANSLATE_NOOP("Readings", "Тригер №_%1 <%2> не должен быть выполненым")};
// facts 369..499 in bytes 05-08: ExtractNPCQuoteInfoArrayFromFile sets them to "none"
constexpr SentenceText FactDropped{QT_TRANSLATE_NOOP(
    "Readings", "Тригер №_%1 <%2>: игра при загрузке файла отбрасывает факты больше 368, и условие не проверяется")};
constexpr SentenceText NoFactSet{
    QT_TRANSLATE_NOOP("Readings", "Данная запись не переводит тригеры в логическое значение True")};
constexpr SentenceText FactSet{QT_TRANSLATE_NOOP("Readings", "Тригер №_%1 <%2> будет переведен в значение True")};
constexpr SentenceText SetFactTooLarge{
    QT_TRANSLATE_NOOP("Readings", "№_%1 слишком большое число! (всего 500 тригеров (0-499))")};
// byte 9, 16, 17
constexpr SentenceText NoQuestChecked{QT_TRANSLATE_NOOP("Readings", "№_-1 Запись не проверяет получение квеста игроком")};
// (NPCConsiderQuote: q in progress; above 100, not started; above 200, done; q % 100 from 30 on
// throws; 100 and 200 read quest 100, past the 30 quests)
constexpr SentenceText QuestInProgress{QT_TRANSLATE_NOOP(
    "Readings", "Квест №_%1 <%2> должен выполняться (получен, не выполнен)")};
constexpr SentenceText QuestHundred{QT_TRANSLATE_NOOP(
    "Readings", "№_%1: игра читает здесь квест 100, которого нет (квестов 30): результат проверки не определен")};
constexpr SentenceText QuestIndexError{QT_TRANSLATE_NOOP(
    "Readings", "Квест №_%1: игра остановится с ошибкой (номер квеста %2 вне 0-29)")};
constexpr SentenceText QuestUnknown{QT_TRANSLATE_NOOP("Readings", "Квест №_%1 <?>")};
constexpr SentenceText QuestNotStarted{
    QT_TRANSLATE_NOOP("Readings", "Квест №_%1 <%2> еще не должен быть получен игроком (%3 = 100 + %1)")};
constexpr SentenceText QuestDone{
    QT_TRANSLATE_NOOP("Readings", "Квест №_%1 <%2> уже должен быть выполнен игроком (%3 = 200 + %1)")};
constexpr SentenceText NoQuestGiven{QT_TRANSLATE_NOOP("Readings", "Данная запись не дает квестов")};
constexpr SentenceText QuestGiven{QT_TRANSLATE_NOOP("Readings", "Игрок получает квест №_%1 <%2>")};
constexpr SentenceText NoQuestEnded{QT_TRANSLATE_NOOP("Readings", "Данная запись не принимает квестов")};
constexpr SentenceText QuestEnded{QT_TRANSLATE_NOOP("Readings", "Квест №_%1 <%2>")};
// bytes 10, 11
constexpr SentenceText NeverFires{QT_TRANSLATE_NOOP("Readings", "Данная запись не сработает никогда!")};
constexpr SentenceText FromStart{QT_TRANSLATE_NOOP("Readings", "Данная запись сработает с начала игры")};
constexpr SentenceText FromDay{QT_TRANSLATE_NOOP("Readings", "Данная запись сработает начиная с %1 дня")};
constexpr SentenceText NewDayOnly{QT_TRANSLATE_NOOP(
    "Readings", "Данная запись сработает только в новый день, после того дня, когда НПЦ говорил в последний раз")};
constexpr SentenceText NoDayLimit{QT_TRANSLATE_NOOP("Readings", "Ограничений на срабатование данной записи нет")};
constexpr SentenceText UntilDay{QT_TRANSLATE_NOOP("Readings", "Данная запись сработает только до %1 дня")};
// bytes 12, 27-28
constexpr SentenceText CodeNamed{QT_TRANSLATE_NOOP("Readings", "№_%1 <%2>")};
// byte 13: the NPC's desire to talk, which the merc's leadership and the NPC's opinion of him
// make up, must reach the value
constexpr SentenceText DesireTooHigh{QT_TRANSLATE_NOOP(
    "Readings", "Вероятно данный НПЦ никогда не вступит в диалог с игроком: его желание говорить (лидерство наемника и мнение НПЦ о нем) должно быть не меньше %1")};
constexpr SentenceText AnyLeadership{
    QT_TRANSLATE_NOOP("Readings", "Данный НПЦ вступит в диалог с игроком независимо от его уровня лидерства")};
constexpr SentenceText DesireAtLeast{QT_TRANSLATE_NOOP(
    "Readings", "Данный НПЦ вступит в диалог с игроком, если его желание говорить (лидерство наемника и мнение НПЦ о нем) не меньше %1")};
constexpr SentenceText DesireNotChecked{
    QT_TRANSLATE_NOOP("Readings", "Данная запись не проверяет желание НПЦ говорить с игроком")};
// (NPCConsiderTalking works the desire out for approaches 1-4, CalcDesireToTalk for a given
// item; NPCConsiderQuote skips the test on a hand-over; on every other approach it stays 0)
constexpr SentenceText DesireNotCheckedOnHandOver{QT_TRANSLATE_NOOP(
    "Readings", "Данная запись не проверяет желание НПЦ говорить: игра не проверяет его у записи, получившей управление от другой записи")};
constexpr SentenceText DesireNeverReached{QT_TRANSLATE_NOOP(
    "Readings", "Порог %1 не будет достигнут: на этом воздействии игра не вычисляет желание НПЦ говорить, оно остается 0")};
constexpr SentenceText DesireNeverReachedButPablo{QT_TRANSLATE_NOOP(
    "Readings", "Порог %1 не будет достигнут: на этом воздействии игра оставляет желание НПЦ говорить равным 0; только у Пабло (#098) она считает его как при угрозе")};
// (NPCConsiderInitiatingConv: the NPC walks up to a merc through the record of the highest
// byte 13 above 00 that passes, with the desire left at 0)
constexpr SentenceText NpcStartsNeedsAbove00{QT_TRANSLATE_NOOP(
    "Readings", "НПЦ сам не начнет разговор этой записью: игра выбирает для этого только записи с байтом 13 больше '00'")};
constexpr SentenceText NpcStartsDesireZero{QT_TRANSLATE_NOOP(
    "Readings", "НПЦ сам не начнет разговор этой записью: тогда игра считает его желание говорить равным 0, и порог %1 не достигается (проходит только 'FF')")};
// bytes 14, 15
constexpr SentenceText SaysNothing{QT_TRANSLATE_NOOP("Readings", "НПЦ ничего не скажет")};
constexpr SentenceText SaysPhrase{QT_TRANSLATE_NOOP("Readings", "НПЦ скажет фразу №_%1")};
constexpr SentenceText NothingNeeds01{
    QT_TRANSLATE_NOOP("Readings", "Байт 14 = 'FF' (НПЦ ничего не скажет), байт 15 должен быть равен '01'!")};
constexpr SentenceText SaysOnlyPhrase{QT_TRANSLATE_NOOP("Readings", "НПЦ скажет только фразу №_%1")};
constexpr SentenceText Default01{QT_TRANSLATE_NOOP("Readings", "По умолчанию этот байт должен быть равен '01' !")};
// The Russian word for "phrases" after 2, 3 and 4, and after every other count.
constexpr SentenceText SaysFewPhrases{
    QT_TRANSLATE_NOOP("Readings", "НПЦ скажет %1 фразы, после фразы №_%2 (включительно)")};
constexpr SentenceText SaysManyPhrases{
    QT_TRANSLATE_NOOP("Readings", "НПЦ скажет %1 фраз, после фразы №_%2 (включительно)")};
// bytes 18, 19
constexpr SentenceText NoControlPassed{QT_TRANSLATE_NOOP("Readings", "Данная запись не передает управление")};
constexpr SentenceText ControlToNpc{QT_TRANSLATE_NOOP("Readings", "Управление передается %1 (№_#%2)")};
// (TriggerClosestMercWhoCanSeeNPC: a random one of the mercs who see the NPC, not the closest)
constexpr SentenceText ControlToRandomMerc{QT_TRANSLATE_NOOP(
    "Readings", "Случайный наемник в секторе, который видит НПЦ, скажет свою фразу (байт 19), окно разговора закроется (№_#%1)")};
constexpr SentenceText MercSaysPhrase{QT_TRANSLATE_NOOP("Readings", "Наемник скажет свою фразу №_%1")};
constexpr SentenceText MercSaysPhraseThenMiguel{
    QT_TRANSLATE_NOOP("Readings", "Наемник скажет свою фразу №_%1, затем сработает запись 6 Мигеля (#057)")};
constexpr SentenceText ControlToItself{QT_TRANSLATE_NOOP("Readings", "Управление передается самому НПЦ (№_#%1)")};
constexpr SentenceText NpcTooLarge{QT_TRANSLATE_NOOP(
    "Readings", "Запись не передаст управление #%1 т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)")};
constexpr SentenceText ControlToRecord{
    QT_TRANSLATE_NOOP("Readings", "Управление передается на запись №_%1 (Record #%2)")};
constexpr SentenceText RecordTooLarge{
    QT_TRANSLATE_NOOP("Readings", "№_%1 - файл может иметь максимум 50 записей по 32 байта (0-49)")};
// bytes 20, 29-32
constexpr SentenceText UnknownByte{QT_TRANSLATE_NOOP("Readings", "Unknown byte")};
constexpr SentenceText ByteAlways00{QT_TRANSLATE_NOOP("Readings", "Данный байт у всех существующих НПЦ = '00'!")};
constexpr SentenceText UnknownBytes{QT_TRANSLATE_NOOP("Readings", "Unknown bytes")};
constexpr SentenceText BytesAlways00{QT_TRANSLATE_NOOP("Readings", "Данные байты у всех существующих НПЦ = '00'!")};
// bytes 23-24
constexpr SentenceText NoItemGiven{QT_TRANSLATE_NOOP("Readings", "НПЦ не пердает игроку ни каких предметов")};
constexpr SentenceText ItemGiven{
    QT_TRANSLATE_NOOP("Readings", "При выполнении всех условий предмет №_%1 <%2> будет передан игроку ")};
constexpr SentenceText GivenUnknown{QT_TRANSLATE_NOOP("Readings", "№_%1 <?>")};
constexpr SentenceText GiftDoesNothing{QT_TRANSLATE_NOOP("Readings", "№_%1 <игра ничего не делает с этим кодом>")};
// bytes 25-26
constexpr SentenceText NoMove{QT_TRANSLATE_NOOP("Readings", "Данная запись не перемещает НПЦ")};
constexpr SentenceText MovesTo{QT_TRANSLATE_NOOP("Readings", "НПЦ переместиться на координаты %1")};
// bytes 27-28, signed (ConverseFull): -(500 + p) turns the NPC to face character p (500: the
// nearest merc) before the speech; +(500 + p) turns it with the other actions, after the gift,
// or on arrival when the NPC moves (NPCReachedDestination); -1..-499 is that action done after
// the gift, before the move
constexpr SentenceText FacesCharacterBefore{
    QT_TRANSLATE_NOOP("Readings", "№_%1 <НПЦ поворачивается к %2 (№_#%3), прежде чем заговорить>")};
constexpr SentenceText FacesNearestBefore{
    QT_TRANSLATE_NOOP("Readings", "№_%1 <НПЦ поворачивается к ближайшему наемнику, прежде чем заговорить>")};
constexpr SentenceText FacesCharacterAfter{QT_TRANSLATE_NOOP(
    "Readings", "№_%1 <НПЦ поворачивается к %2 (№_#%3) после речи и передачи предмета (по прибытии, если НПЦ перемещается)>")};
constexpr SentenceText FacesNearestAfter{QT_TRANSLATE_NOOP(
    "Readings", "№_%1 <НПЦ поворачивается к ближайшему наемнику после речи и передачи предмета (по прибытии, если НПЦ перемещается)>")};
constexpr SentenceText BeforeMoving{QT_TRANSLATE_NOOP("Readings", "№_%1 <Перед перемещением: %2>")};
constexpr SentenceText BeforeSpeaking{QT_TRANSLATE_NOOP("Readings", "№_%1 <Прежде чем заговорить: %2>")};
// every field of an all-zero record
constexpr SentenceText BadRecord{QT_TRANSLATE_NOOP("Readings", "Bad record")};

// The three trigger fields share one rule with their own sentences: NotTested when both bytes
// are FF, Named for a fact, TooLarge beyond the last one.
template <const auto& NotTested, const auto& Named, const auto& TooLarge, class Out, class Record>
void trigger(Out& out, const Record& r, int b)
{
    if (wordIsFF(r, b))
        return say<NotTested>(out);
    const int v = wordAt(r, b);
    if (b != 21 && v > LastLoadedFact && v <= LastFact) // a condition the game drops at load
        return say<FactDropped>(out, v, rowOrNumber(fact(v), v));
    if (v <= LastFact)
        return say<Named>(out, v, rowOrNumber(fact(v), v));
    say<TooLarge>(out, v);
}

// "№_" v " <" text ">" for the approach and action codes: the row's text when it has at least
// `least` characters (a code without a row would show as its number, which is shorter), "?" else.
template <class Out>
void codeReading(Out& out, int v, TextPair row, qsizetype least)
{
    say<CodeNamed>(out, v, !row.isNull() && row.utf16.size() >= least ? row : u"?"_tp);
}

// bytes 1-2
template <class Out, class Record>
void bytes1_2(Out& out, const Record& r)
{
    const int v = wordAt(r, 1);
    if (v == 0)
        say<AlwaysFires>(out);
    else if (v == 2)
        say<FiresOnce>(out);
    else if (v == 4)
        say<FiresAlwaysRepeat>(out);
    else if (v == 1)
        say<MarkedSaid>(out);
    else if (v == 3)
        say<OnceMarkedSaid>(out);
    else if (v == 5)
        say<ConversationMarkedSaid>(out);
    else if (v == 6)
        say<OnceAndPerConversation>(out);
    else if (v == 7)
        say<OnceAndPerConversationSaid>(out);
    else // bits that the game does not know
        say<Unknown>(out);
}

// bytes 3-4
template <class Out, class Record>
void bytes3_4(Out& out, const Record& r)
{
    const int v = wordAt(r, 3);
    const int s = ReadingNames::signedWord(v);
    const bool given = byteAt(r, 12) == GivingItem; // the item is the one handed over
    if (s < 0) // the game tests where the NPC stands instead
        return given ? say<GridOnGift>(out, v) : say<MustStandOn>(out, v, -s);
    if (v == AnyItem)
        return given ? say<AnyItemGiven>(out, v) : say<AnyItemNeverHeld>(out, v);
    if (v == AnyRifle)
        return given ? say<AnyRifleGiven>(out, v) : say<AnyItemNeverHeld>(out, v);
    if (v > LastItem)
        return say<ItemUnknown>(out, v);
    if (v == 0) // item 0: nothing to hold
        return given ? say<NoItemOnGift>(out, v) : say<NoItemChecked>(out, v);
    const SentenceArg name = rowOrNumber(itemName(v), v);
    if (!given)
        return say<ItemHeld>(out, v, name);
    const int matched = GameCodes::givenItemMatchedAs(v);
    if (matched == AnyRifle)
        return say<ItemMatchedAsRifle>(out, v, name);
    if (matched != v)
        return say<ItemMatchedAsOther>(out, v, name, matched, rowOrNumber(itemName(matched), matched));
    say<ItemGivenToNpc>(out, v, name);
}

// bytes 5-6
template <class Out, class Record>
void bytes5_6(Out& out, const Record& r)
{
    trigger<NoTrueFact, FactTrue, FactTooLarge>(out, r, 5);
}

// bytes 7-8
template <class Out, class Record>
void bytes7_8(Out& out, const Record& r)
{
    trigger<NoFalseFact, FactFalse, FactTooLarge>(out, r, 7);
}

// byte 9
template <class Out, class Record>
void byte9(Out& out, const Record& r)
{
    const int v = byteAt(r, 9);
    if (v == NoneByte)
        say<NoQuestChecked>(out);
    else if (v % NotStarted >= QuestCount) // the engine throws std::out_of_range
        say<QuestIndexError>(out, v, v % NotStarted);
    else if (v < QuestCount)
        say<QuestInProgress>(out, v, rowOrNumber(questStart(v), v));
    else if (v == NotStarted || v == Done) // quest > 100 and quest > 200 are not met: gubQuest[100]
        say<QuestHundred>(out, v);
    else if (v < Done)
        say<QuestNotStarted>(out, v - NotStarted, rowOrNumber(questStart(v - NotStarted), v - NotStarted), v);
    else
        say<QuestDone>(out, v - Done, rowOrNumber(questStart(v - Done), v - Done), v);
}

// byte 10
template <class Out, class Record>
void byte10(Out& out, const Record& r)
{
    const int v = byteAt(r, 10);
    if (v == NoneByte)
        say<NeverFires>(out);
    else if (v == NewDay)
        say<NewDayOnly>(out);
    else if (v == 0)
        say<FromStart>(out);
    else
        say<FromDay>(out, v);
}

// byte 11
template <class Out, class Record>
void byte11(Out& out, const Record& r)
{
    const int v = byteAt(r, 11);
    if (v == NoneByte)
        say<NoDayLimit>(out);
    else if (v == 0)
        say<NeverFires>(out);
    else
        say<UntilDay>(out, v);
}

// byte 12: a code without a row shows as its number, at most three digits
template <class Out, class Record>
void byte12(Out& out, const Record& r)
{
    const int v = byteAt(r, 12);
    const TextPair own = approach(v);
    if (own.isNull()) {
        const TextPair game = ReadingNames::gameApproach(v);
        if (!game.isNull())
            return say<CodeNamed>(out, v, game);
    }
    codeReading(out, v, own, 4);
}

// byte 13
template <class Out, class Record>
void byte13(Out& out, const Record& r)
{
    const int v = byteAt(r, 13);
    const int approach = byteAt(r, 12);
    if (v == NoneByte)
        return say<DesireNotChecked>(out);
    switch (ReadingNames::desireOn(approach)) {
    case ReadingNames::Desire::NotChecked:
        return say<DesireNotCheckedOnHandOver>(out);
    case ReadingNames::Desire::NpcStarts:
        return v == 0 ? say<NpcStartsNeedsAbove00>(out) : say<NpcStartsDesireZero>(out, v);
    case ReadingNames::Desire::Zero:
        if (v == 0)
            return say<AnyLeadership>(out);
        return approach == SectorNotSafe ? say<DesireNeverReachedButPablo>(out, v) : say<DesireNeverReached>(out, v);
    case ReadingNames::Desire::WorkedOut:
        break;
    }
    if (v > MaxLeadership)
        say<DesireTooHigh>(out, v);
    else if (v == 0)
        say<AnyLeadership>(out);
    else
        say<DesireAtLeast>(out, v);
}

// byte 14
template <class Out, class Record>
void byte14(Out& out, const Record& r)
{
    const int v = byteAt(r, 14);
    if (v == NoneByte)
        say<SaysNothing>(out);
    else
        say<SaysPhrase>(out, v);
}

// byte 15
template <class Out, class Record>
void byte15(Out& out, const Record& r)
{
    const int m = byteAt(r, 14);
    const int n = byteAt(r, 15);
    if (m == NoneByte && (n == 1 || n == NoneByte)) // FF: the engine's own default there
        say<SaysNothing>(out);
    else if (m == NoneByte)
        say<NothingNeeds01>(out);
    else if (n == 1)
        say<SaysOnlyPhrase>(out, m);
    else if (n == 0)
        say<Default01>(out);
    else if (n >= 2 && n <= 4)
        say<SaysFewPhrases>(out, n, m);
    else
        say<SaysManyPhrases>(out, n, m);
}

// byte 16
template <class Out, class Record>
void byte16(Out& out, const Record& r)
{
    const int v = byteAt(r, 16);
    if (v == NoneByte)
        say<NoQuestGiven>(out);
    else if (v < QuestCount)
        say<QuestGiven>(out, v, rowOrNumber(questStart(v), v));
    else
        say<QuestUnknown>(out, v);
}

// byte 17
template <class Out, class Record>
void byte17(Out& out, const Record& r)
{
    const int v = byteAt(r, 17);
    if (v == NoneByte)
        say<NoQuestEnded>(out);
    else if (v < QuestCount)
        say<QuestEnded>(out, v, rowOrNumber(questEnd(v), v));
    else
        say<QuestUnknown>(out, v);
}

// byte 18
template <class Out, class Record>
void byte18(Out& out, const Record& r)
{
    const int v = byteAt(r, 18);
    if (v == NoneByte)
        say<NoControlPassed>(out);
    else if (v == ClosestMerc)
        say<ControlToRandomMerc>(out, v);
    else if (v == Itself)
        say<ControlToItself>(out, v);
    else if (v <= LastNpc)
        say<ControlToNpc>(out, rowOrNumber(npcName(v), v), v);
    else
        say<NpcTooLarge>(out, v);
}

// byte 19: inside a record the first record of a file is number 0; the window shows it as
// Record #1
template <class Out, class Record>
void byte19(Out& out, const Record& r)
{
    const int v = byteAt(r, 19);
    if (byteAt(r, 18) == ClosestMerc) // the merc's own phrase, not a record
        return v == MercAnswersMiguel ? say<MercSaysPhraseThenMiguel>(out, v) : say<MercSaysPhrase>(out, v);
    if (v == NoneByte)
        say<NoControlPassed>(out);
    else if (v < RecordCount)
        say<ControlToRecord>(out, v, v + 1);
    else
        say<RecordTooLarge>(out, v);
}

// byte 20
template <class Out, class Record>
void byte20(Out& out, const Record& r)
{
    if (byteAt(r, 20) == 0)
        say<UnknownByte>(out);
    else
        say<ByteAlways00>(out);
}

// bytes 21-22
template <class Out, class Record>
void bytes21_22(Out& out, const Record& r)
{
    trigger<NoFactSet, FactSet, SetFactTooLarge>(out, r, 21);
}

// bytes 23-24
template <class Out, class Record>
void bytes23_24(Out& out, const Record& r)
{
    const int v = wordAt(r, 23);
    if (v > LastInterfaceCode)
        return say<GiftDoesNothing>(out, v);
    if (v > LastItem) {
        const TextPair gift = ReadingNames::gift(v);
        if (!gift.isNull())
            return say<CodeNamed>(out, v, gift);
        return say<GivenUnknown>(out, v);
    }
    if (v == 0) // item 0: nothing given
        return say<NoItemGiven>(out);
    say<ItemGiven>(out, v, rowOrNumber(itemName(v), v));
}

// bytes 25-26
template <class Out, class Record>
void bytes25_26(Out& out, const Record& r)
{
    if (wordIsFF(r, 25))
        say<NoMove>(out);
    else
        say<MovesTo>(out, wordAt(r, 25));
}

// bytes 27-28: a code without a row shows as its number, at most five digits
template <class Out, class Record>
void bytes27_28(Out& out, const Record& r)
{
    const int v = wordAt(r, 27);
    const int s = ReadingNames::signedWord(v);
    if (s >= 0) {
        const TextPair own = ReadingNames::tableAction(v);
        if (!own.isNull())
            return codeReading(out, v, own, 6);
        if (s == TurnToNearestMerc)
            return say<FacesNearestAfter>(out, s);
        if (const int p = ReadingNames::faceCharacter(s); p >= 0)
            return say<FacesCharacterAfter>(out, s, rowOrNumber(npcName(p), p), p);
        const TextPair named = ReadingNames::gameAction(s);
        if (named.isNull() || s == 0)
            return codeReading(out, v, {}, 6);
        return say<CodeNamed>(out, v, named);
    }
    const int code = -s;
    if (code == TurnToNearestMerc)
        return say<FacesNearestBefore>(out, s);
    if (const int p = ReadingNames::faceCharacter(code); p >= 0)
        return say<FacesCharacterBefore>(out, s, rowOrNumber(npcName(p), p), p);
    TextPair named = ReadingNames::tableAction(code);
    if (named.isNull())
        named = ReadingNames::gameAction(code);
    if (named.isNull())
        return codeReading(out, v, {}, 6);
    if (code > TurnToNearestMerc) // sActionData <= -500: done before the speech
        return say<BeforeSpeaking>(out, s, named);
    say<BeforeMoving>(out, s, named);
}

// bytes 29-32
template <class Out, class Record>
void bytes29_32(Out& out, const Record& r)
{
    bool zero = true;
    for (int b = 29; b <= 32 && zero; ++b)
        zero = isZeroByte(r, b);
    if (zero)
        say<UnknownBytes>(out);
    else
        say<BytesAlways00>(out);
}

// The readings in the order of Fields; an empty record reads "Bad record" whatever the field.
template <class Out, class Record>
void reading(Out& out, int field, const Record& r)
{
    if (isAllZero(r))
        return say<BadRecord>(out);
    switch (field) {
    case 0: bytes1_2(out, r); return;
    case 1: bytes3_4(out, r); return;
    case 2: bytes5_6(out, r); return;
    case 3: bytes7_8(out, r); return;
    case 4: byte9(out, r); return;
    case 5: byte10(out, r); return;
    case 6: byte11(out, r); return;
    case 7: byte12(out, r); return;
    case 8: byte13(out, r); return;
    case 9: byte14(out, r); return;
    case 10: byte15(out, r); return;
    case 11: byte16(out, r); return;
    case 12: byte17(out, r); return;
    case 13: byte18(out, r); return;
    case 14: byte19(out, r); return;
    case 15: byte20(out, r); return;
    case 16: bytes21_22(out, r); return;
    case 17: bytes23_24(out, r); return;
    case 18: bytes25_26(out, r); return;
    case 19: bytes27_28(out, r); return;
    case 20: bytes29_32(out, r); return;
    default: return;
    }
}

// A reading as a QString of its own: written into a buffer kept for the purpose, then copied
// into a string of exactly its size (one allocation, as a reading built in one go has).
template <class Record>
QString readingString(int field, const Record& record)
{
    thread_local Utf16Text scratch;
    scratch.clear();
    reading(scratch, field, record);
    return QString(reinterpret_cast<const QChar*>(scratch.data()), scratch.size());
}

QString readingText(int field, const Cells& cells)
{
    return readingString(field, cells);
}

} // namespace

void writeFieldReading(Utf8Text& out, int fieldIndex, const NpcRecord& record)
{
    reading(out, fieldIndex, record);
}

void writeFieldReading(Utf16Text& out, int fieldIndex, const NpcRecord& record)
{
    reading(out, fieldIndex, record);
}

void writeFieldReading(JsonText& out, int fieldIndex, const NpcRecord& record)
{
    reading(out, fieldIndex, record);
}

QString fieldReading(int fieldIndex, const NpcRecord& record)
{
    if (fieldIndex < 0 || fieldIndex >= FieldCount)
        return QString();
    return readingString(fieldIndex, record);
}

QString Info_For_Bytes_1_2(const Cells& cells) { return readingText(0, cells); }
QString Info_For_Bytes_3_4(const Cells& cells) { return readingText(1, cells); }
QString Info_For_Bytes_5_6(const Cells& cells) { return readingText(2, cells); }
QString Info_For_Bytes_7_8(const Cells& cells) { return readingText(3, cells); }
QString Info_For_Byte_9(const Cells& cells) { return readingText(4, cells); }
QString Info_For_Byte_10(const Cells& cells) { return readingText(5, cells); }
QString Info_For_Byte_11(const Cells& cells) { return readingText(6, cells); }
QString Info_For_Byte_12(const Cells& cells) { return readingText(7, cells); }
QString Info_For_Byte_13(const Cells& cells) { return readingText(8, cells); }
QString Info_For_Byte_14(const Cells& cells) { return readingText(9, cells); }
QString Info_For_Byte_15(const Cells& cells) { return readingText(10, cells); }
QString Info_For_Byte_16(const Cells& cells) { return readingText(11, cells); }
QString Info_For_Byte_17(const Cells& cells) { return readingText(12, cells); }
QString Info_For_Byte_18(const Cells& cells) { return readingText(13, cells); }
QString Info_For_Byte_19(const Cells& cells) { return readingText(14, cells); }
QString Info_For_Byte_20(const Cells& cells) { return readingText(15, cells); }
QString Info_For_Bytes_21_22(const Cells& cells) { return readingText(16, cells); }
QString Info_For_Bytes_23_24(const Cells& cells) { return readingText(17, cells); }
QString Info_For_Bytes_25_26(const Cells& cells) { return readingText(18, cells); }
QString Info_For_Bytes_27_28(const Cells& cells) { return readingText(19, cells); }
QString Info_For_Bytes_29_32(const Cells& cells) { return readingText(20, cells); }

QString fieldReading(int fieldIndex, const Cells& cells)
{
    if (fieldIndex < 0 || fieldIndex >= FieldCount)
        return QString();
    return readingText(fieldIndex, cells);
}

QString badRecordText()
{
    return sentenceString<BadRecord>();
}
