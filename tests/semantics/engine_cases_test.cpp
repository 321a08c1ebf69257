// The readings and check against the game's engine: each case a record as the engine meets it,
// the engine function that decides what happens, the reading in both languages, and whether
// check reports the field. The records start from one the game can use (approach 1, phrase 12).

#include "document/hex.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_check.h"
#include "tables/engine_cases.h"
#include "tables/engine_triggers.h"
#include "tables/game_codes.h"

#include "support/language_scope.h"
#include "support/npc_bytes.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Positions of the fields as fieldReading and unusableFields count them, not byte offsets: bytes
// 18 and 19 are fields 13 and 14, and a word such as bytes 21-22 is the single field 16. The enum
// is unscoped so that its values convert to the plain int those calls and EngineCase::field take.
enum FieldIndex {
    Flags = 0, RequiredItem = 1, TrueFact = 2, FalseFact = 3, Quest = 4, Approach = 7, Opinion = 8,
    Phrases = 10, NextNpc = 13, NextRecord = 14, SetFact = 16, GivenItem = 17, Action = 19,
};

// One change to a record. The value is what a single byte holds, 0 to 255; anything wider goes
// through word(), which splits it first.
struct Byte {
    int at; // 1..32
    int value;
};

// The clean record with `changes`; a word change is given as its two bytes.
NpcRecord recordWith(const std::vector<Byte>& changes)
{
    // The record is put together as cells of hex text and converted once at the end, so a change
    // replaces a cell and never has to patch a finished NpcRecord.
    Cells cells;
    // The usable base goes in first. A case then lists just the bytes it is about, and whatever
    // the check says about its field comes from those bytes.
    for (const auto& [b, v] : testing_npc::cleanRecord())
        cellAt(cells, b) = Position::byteHex(v);
    // This loop must follow the clean one, because the last write to a cell wins. The same holds
    // inside the list: with two changes to one byte, the later one stays.
    for (const Byte& c : changes)
        cellAt(cells, c.at) = Position::byteHex(c.value);
    // The same conversion serves every case, so a record here is read from cells and not from
    // hand-filled members.
    return recordOfCells(cells);
}

// A word's two bytes at b (low byte first), for a value that may be negative.
std::vector<Byte> word(int b, int value)
{
    // The mask turns a negative value into its 16-bit two's complement form: -8 becomes 0xFFF8.
    // Without it the shift below would leave a negative number for the high byte, which is no byte
    // value.
    const int w = value & 0xFFFF;
    // Example: 1000 is 0x03E8, so word(3, 1000) gives byte 3 = E8 and byte 4 = 03. -8 at byte 27
    // gives F8 and then FF.
    return {{b, w & 0xFF}, {b + 1, w >> 8}};
}

// Joins change lists so that a case can be written as a sum. The left list is taken by value and
// extended, so a shared operand such as GivingItem is not altered. A braced list cannot stand
// beside an operator, which is why one case spells out std::vector<Byte>{{13, 50}}.
std::vector<Byte> operator+(std::vector<Byte> a, const std::vector<Byte>& b)
{
    // The right operand goes behind the left, and recordWith applies changes in order, so on a
    // shared byte the right operand decides.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the table: what to change in the clean record, which field to ask about, and what
// must come out. The function name is never called or looked up; it is printed when the row fails,
// and several rows share the same one.
struct EngineCase {
    const char* function; // where the engine decides it
    // Changes on top of the clean record, not a full record of 32 bytes.
    std::vector<Byte> bytes;
    // A FieldIndex value. Both the reading and the check are asked about this one field, even when
    // the case changes other bytes to set the scene.
    int field;
    // Compared as a whole string, so number signs, quotes and spacing count as much as the
    // wording.
    QString russian;
    QString english;
    // Holds for this field alone. The check may report other fields of the same record without
    // failing the case.
    bool found; // check reports the field
};

// Byte 12 is the approach, and 6 means an item handed over. It is combined with word(3, item),
// since the same item number reads differently here and on approach 1: 25 on approach 1 is an item
// the NPC must hold, while on approach 6 the record can never fire.
const std::vector<Byte> GivingItem = {{12, 6}};

// Neighbouring rows vary one value to pin down where a reading changes. For the flags word: 1 and
// 3 are marked as said without bit 0004, so they are reported; 5 is marked too but has 0004, and 6
// is not marked, so neither is. Signedness depends on the field: -100 in bytes 3-4 reads as 65436,
// while -8 in bytes 27-28 reads as -8.
std::vector<EngineCase> engineCases()
{
    // The last value of a row cannot be guessed from a gloomy reading. Byte 13 = 50 is reported on
    // approach 11 but not on approach 19, where one character can still reach the threshold. Byte
    // 15 = 02 after byte 14 = FF reads as a demand for '01', yet the check leaves it alone.
    return {
        // ---- bytes 01-02: the said mark
        {"NPC.cc NPCConsiderQuote, ResetOncePerConvoRecords", word(1, 1), Flags,
         u"Запись помечена как сказанная, а без бита 0004 игра пометку не снимет: не сработает никогда"_s,
         u"The record is marked as said, and without bit 0004 the game never clears it: it never fires"_s, true},
        {"NPC.cc ResetOncePerConvoRecords", word(1, 6), Flags,
         u"Один раз за разговор: пометку бита 0004 игра снимает в каждом новом разговоре, 0002 ее не держит"_s,
         u"Once per conversation: the game clears bit 0004's mark at each new conversation, 0002 does not keep it"_s, false},
        {"NPC.cc ResetOncePerConvoRecords", word(1, 5), Flags,
         u"Один раз за разговор; уже помечена как сказанная, пометка снимется в следующем разговоре"_s,
         u"Once per conversation; marked as said now, cleared at the next conversation"_s, false},
        {"NPC.cc NPCConsiderQuote", word(1, 3), Flags,
         u"Один раз в игре и уже помечена как сказанная (без 0004 навсегда): не сработает никогда"_s,
         u"Once in the game and already marked as said (for good without 0004): it never fires"_s, true},
        // ---- bytes 03-04 and approach 6
        {"NPC.cc NPCConsiderReceivingItemFromMerc", GivingItem + word(3, 1000), RequiredItem,
         u"№_1000 НПЦ должны передать любой предмет"_s, u"№_1000 Any item must be handed to the NPC"_s, false},
        {"NPC.cc NPCConsiderReceivingItemFromMerc", GivingItem + word(3, 1001), RequiredItem,
         u"№_1001 НПЦ должны передать любую винтовку или пулемет (игра сравнивает так каждую переданную винтовку)"_s,
         u"№_1001 Any rifle or machine gun must be handed to the NPC (the game matches every rifle handed over so)"_s, false},
        {"NPC.cc NPCConsiderTalking (FindObjectInSoldierProfile)", word(3, 1001), RequiredItem,
         u"№_1001 Подходит только переданный предмет (воздействие 6): здесь запись не сработает никогда"_s,
         u"№_1001 Only an item handed over matches (approach 6): here the record never fires"_s, true},
        {"NPC.cc NPCConsiderReceivingItemFromMerc (ANY_RIFLE)", GivingItem + word(3, 25), RequiredItem,
         u"Предмет №_25 <АК-74>: переданную винтовку игра сравнивает как №_1001 (любая винтовка), поэтому запись не сработает никогда"_s,
         u"Item №_25 <AK-74>: the game matches a rifle handed over as №_1001 (any rifle), so the record never fires"_s, true},
        {"NPC.cc NPCConsiderReceivingItemFromMerc (ALCOHOL)", GivingItem + word(3, 255), RequiredItem,
         u"Предмет №_255 <Вино>: переданный предмет игра сравнивает как №_245 <Бутылка спиртного>, поэтому запись не сработает никогда"_s,
         u"Item №_255 <Wine>: the game matches this item, when handed over, as №_245 <Bottle of alcohol>, so the record never fires"_s, true},
        {"NPC.cc NPCConsiderReceivingItemFromMerc", GivingItem + word(3, 45), RequiredItem,
         u"Предмет №_45 <Когти Молодой Самки | H&K PSG1> должен быть передан НПЦ"_s,
         u"Item №_45 <Young female claws | H&K PSG1> must be handed to the NPC"_s, false},
        {"NPC.cc NPCConsiderReceivingItemFromMerc", GivingItem + word(3, 0), RequiredItem,
         u"№_0 Запись не называет предмет: на воздействии 6 (передача предмета) игра ее никогда не выбирает"_s,
         u"№_0 The record names no item: on approach 6 (an item handed over) the game never picks it"_s, true},
        {"NPC.cc NPCConsiderReceivingItemFromMerc", GivingItem + word(3, -100), RequiredItem,
         u"№_65436 На воздействии 6 игра сравнивает только переданный предмет: запись с номером клетки не сработает никогда"_s,
         u"№_65436 On approach 6 the game matches only the item handed over: a record with a grid number never fires"_s, true},
        {"NPC.cc NPCConsiderTalking", word(3, 25), RequiredItem, u"Предмет №_25 <АК-74> должен быть у НПЦ"_s,
         u"Item №_25 <AK-74> must be held by the NPC"_s, false},
        // ---- bytes 05-08, 21-22: facts above 368
        {"NPC.cc ExtractNPCQuoteInfoArrayFromFile", word(5, 400), TrueFact,
         u"Тригер №_400 <Игрок импортировал сохраненную игру и Мэри (#119) погибла (UB)>: игра при загрузке файла отбрасывает факты больше 368, и условие не проверяется"_s,
         u"Trigger №_400 <The player imported a saved game and Mary (#119) is dead (UB)>: the game drops facts above 368 when it loads the file, so the condition is not tested"_s, true},
        {"NPC.cc ExtractNPCQuoteInfoArrayFromFile", word(7, 369), FalseFact,
         u"Тригер №_369 <369>: игра при загрузке файла отбрасывает факты больше 368, и условие не проверяется"_s,
         u"Trigger №_369 <369>: the game drops facts above 368 when it loads the file, so the condition is not tested"_s, true},
        {"Quests.cc SetFactTrue (gubFact[500])", word(21, 400), SetFact,
         u"Тригер №_400 <Игрок импортировал сохраненную игру и Мэри (#119) погибла (UB)> будет переведен в значение True"_s,
         u"Trigger №_400 <The player imported a saved game and Mary (#119) is dead (UB)> will be set to True"_s, false},
        {"Quests.cc CheckFact", word(5, 293), TrueFact, u"Тригер №_293 <Пабло жив> должен быть выполнен"_s,
         u"Trigger №_293 <Pablo is alive> must be fulfilled"_s, false},
        // ---- byte 09
        {"NPC.cc NPCConsiderQuote", {{9, 5}}, Quest,
         u"Квест №_5 <Найти мальчишку Джои> должен выполняться (получен, не выполнен)"_s,
         u"Quest №_5 <Find the boy Joey> must be in progress (started, not done)"_s, false},
        {"NPC.cc NPCConsiderQuote", {{9, 200}}, Quest,
         u"№_200: игра читает здесь квест 100, которого нет (квестов 30): результат проверки не определен"_s,
         u"№_200: the game reads quest 100 here, which does not exist (there are 30 quests): the test's result is undefined"_s, true},
        {"NPC.cc NPCConsiderQuote (std::out_of_range)", {{9, 150}}, Quest,
         u"Квест №_150: игра остановится с ошибкой (номер квеста 50 вне 0-29)"_s,
         u"Quest №_150: the game stops with an error (quest index 50 outside 0-29)"_s, true},
        {"NPC.cc NPCConsiderQuote", {{9, 229}}, Quest,
         u"Квест №_29 <No 29 Yet> уже должен быть выполнен игроком (229 = 200 + 29)"_s,
         u"Quest №_29 <No 29 Yet> must already be done by the player (229 = 200 + 29)"_s, false},
        // ---- byte 12: approach 0
        {"NPC.cc NPCConsiderQuote", {{12, 0}}, Approach,
         u"№_0 <Игрок говорит дружески или прямо, или запись получила управление от другой записи>"_s,
         u"№_0 <The player talks friendly or direct, or the record gets control from another record>"_s, false},
        // ---- byte 13: the desire to talk
        {"NPC.cc NPCConsiderQuote (TRIGGER_NPC)", {{12, 10}, {13, 101}}, Opinion,
         u"Данная запись не проверяет желание НПЦ говорить: игра не проверяет его у записи, получившей управление от другой записи"_s,
         u"This record does not check the NPC's desire to talk: the game never checks it on a record reached by a hand-over"_s, false},
        {"NPC.cc NPCConsiderTalking", {{12, 11}, {13, 50}}, Opinion,
         u"Порог 50 не будет достигнут: на этом воздействии игра не вычисляет желание НПЦ говорить, оно остается 0"_s,
         u"The threshold 50 is never reached: on this approach the game does not work out the NPC's desire to talk, it stays 0"_s, true},
        {"NPC.cc NPCConsiderTalking (PABLO)", {{12, 19}, {13, 50}}, Opinion,
         u"Порог 50 не будет достигнут: на этом воздействии игра оставляет желание НПЦ говорить равным 0; только у Пабло (#098) она считает его как при угрозе"_s,
         u"The threshold 50 is never reached: on this approach the game leaves the NPC's desire to talk at 0; only for Pablo (#098) it works it out as for a threat"_s, false},
        {"NPC.cc NPCConsiderInitiatingConv", {{12, 7}, {13, 0}}, Opinion,
         u"НПЦ сам не начнет разговор этой записью: игра выбирает для этого только записи с байтом 13 больше '00'"_s,
         u"The NPC never starts a talk through this record: for that the game picks only records whose byte 13 is above '00'"_s, true},
        {"NPC.cc NPCConsiderInitiatingConv", {{12, 7}, {13, 40}}, Opinion,
         u"НПЦ сам не начнет разговор этой записью: тогда игра считает его желание говорить равным 0, и порог 40 не достигается (проходит только 'FF')"_s,
         u"The NPC never starts a talk through this record: then the game takes its desire to talk as 0, and the threshold 40 is never reached (only 'FF' passes)"_s, true},
        {"NPC.cc NPCConsiderInitiatingConv", {{12, 7}, {13, 0xFF}}, Opinion,
         u"Данная запись не проверяет желание НПЦ говорить с игроком"_s,
         u"This record does not check the NPC's desire to talk to the player"_s, false},
        {"NPC.cc NPCConsiderReceivingItemFromMerc (CalcDesireToTalk)", GivingItem + word(3, 45) + std::vector<Byte>{{13, 50}}, Opinion,
         u"Данный НПЦ вступит в диалог с игроком, если его желание говорить (лидерство наемника и мнение НПЦ о нем) не меньше 50"_s,
         u"This NPC talks to the player when his desire to talk (the merc's leadership and the NPC's opinion of him) is at least 50"_s, false},
        // ---- byte 15 when byte 14 says nothing
        {"NPC.cc ConverseFull", {{14, 0xFF}, {15, 0xFF}}, Phrases, u"НПЦ ничего не скажет"_s, u"The NPC says nothing"_s, false},
        {"NPC.cc ConverseFull", {{14, 0xFF}, {15, 0x02}}, Phrases,
         u"Байт 14 = 'FF' (НПЦ ничего не скажет), байт 15 должен быть равен '01'!"_s,
         u"Byte 14 = 'FF' (the NPC says nothing), byte 15 must be '01'!"_s, false},
        // ---- bytes 18-19: byte 18 = 00
        {"NPC.cc TriggerClosestMercWhoCanSeeNPC", {{18, 0}, {19, 99}}, NextNpc,
         u"Случайный наемник в секторе, который видит НПЦ, скажет свою фразу (байт 19), окно разговора закроется (№_#0)"_s,
         u"A random merc in the sector who sees the NPC says a phrase of his own (byte 19), and the talk panel closes (№_#0)"_s, false},
        {"NPC.cc TriggerClosestMercWhoCanSeeNPC", {{18, 0}, {19, 99}}, NextRecord, u"Наемник скажет свою фразу №_99"_s,
         u"The merc says his own phrase №_99"_s, false},
        {"NPC.cc TriggerClosestMercWhoCanSeeNPC", {{18, 0}, {19, 64}}, NextRecord,
         u"Наемник скажет свою фразу №_64, затем сработает запись 6 Мигеля (#057)"_s,
         u"The merc says his own phrase №_64, then Miguel's (#057) record 6 fires"_s, false},
        {"NPC.cc ConverseFull (TriggerNPCRecord)", {{18, 60}, {19, 99}}, NextRecord,
         u"№_99 - файл может иметь максимум 50 записей по 32 байта (0-49)"_s,
         u"№_99 - a file can have at most 50 records of 32 bytes (0-49)"_s, true},
        // ---- bytes 23-24
        {"NPC.cc ConverseFull", word(23, 65004), GivenItem, u"№_65004 <игра ничего не делает с этим кодом>"_s,
         u"№_65004 <the game does nothing with this code>"_s, false},
        {"NPC.cc ConverseFull", word(23, 65002), GivenItem, u"№_65002 <Интерфейс игрока отключается (особый режим)>"_s,
         u"№_65002 <The player's interface is switched off (special mode)>"_s, false},
        // ---- bytes 27-28, signed
        {"NPC.cc ConverseFull", word(27, -8), Action, u"№_-8 <Перед перемещением: НПЦ переходит на бег>"_s,
         u"№_-8 <Before moving: NPC starts running>"_s, false},
        {"NPC.cc ConverseFull (sActionData <= -500)", word(27, -(500 + 59)), Action,
         u"№_-559 <НПЦ поворачивается к Айра|Бычок (№_#59), прежде чем заговорить>"_s,
         u"№_-559 <The NPC turns to face Ira|Stogie (№_#59) before speaking>"_s, false},
        {"NPC.cc ConverseFull (sActionData <= -500)", word(27, -500), Action,
         u"№_-500 <НПЦ поворачивается к ближайшему наемнику, прежде чем заговорить>"_s,
         u"№_-500 <The NPC turns to face the nearest merc before speaking>"_s, false},
        {"NPC.cc ConverseFull, NPCReachedDestination", word(27, 500 + 59), Action,
         u"№_559 <НПЦ поворачивается к Айра|Бычок (№_#59) после речи и передачи предмета (по прибытии, если НПЦ перемещается)>"_s,
         u"№_559 <The NPC turns to face Ira|Stogie (№_#59) after the speech and the gift (on arrival when the NPC moves)>"_s, false},
        {"Interface_Dialogue.cc HandleNPCDoAction", word(27, 650), Action,
         u"№_650 <Граница кодов поворота: игра ничего не делает>"_s,
         u"№_650 <The end of the turn-to-face codes: the game does nothing>"_s, false},
        {"Interface_Dialogue.cc HandleNPCDoAction", word(27, -650), Action,
         u"№_-650 <Прежде чем заговорить: Граница кодов поворота: игра ничего не делает>"_s,
         u"№_-650 <Before speaking: The end of the turn-to-face codes: the game does nothing>"_s, false},
        {"Interface_Dialogue.cc HandleNPCDoAction", word(27, 21), Action,
         u"№_21 <НПЦ закрывает окно разговора (враждебная фраза друга в игре отключена)>"_s,
         u"№_21 <NPC closes the talk panel (the friend's hostile quote is switched off in the game)>"_s, false},
    };
}

// Runs the table twice, because the language is a setting around the calls and not an argument of
// fieldReading. The Russian pass relies on Russian being in force when the test starts.
TEST(EngineCases, ReadingsInBothLanguagesAndChecksFinding)
{
    // Built once for both passes. The expected texts are literals, so the language switch further
    // down does not touch them.
    const std::vector<EngineCase> cases = engineCases();
    // EXPECT is used throughout the loop, so one wrong row does not hide the rows after it.
    for (const EngineCase& c : cases) {
        // Kept in a variable so that the reading and the check judge the very same record.
        const NpcRecord r = recordWith(c.bytes);
        EXPECT_EQ(fieldReading(c.field, r), c.russian) << c.function;
        // The finding is asked for the Ja2Ub kind of file only. The Russian text joins the message
        // because the function name alone does not tell rows apart.
        EXPECT_EQ(unusableFields(r, FileKind::Ja2Ub).contains(c.field), c.found) << c.function << ": " << c.russian;
    }
    // Declared after the first loop on purpose: placed higher, it would put the Russian readings
    // into English as well. It stays in force until the test ends.
    const LanguageScope english(u"en"_s);
    // Only the reading is repeated. The check returns fields and no text to compare, so its result
    // is settled in the first pass.
    for (const EngineCase& c : cases)
        EXPECT_EQ(fieldReading(c.field, recordWith(c.bytes)), c.english) << c.function;
}

// The items NPCConsiderReceivingItemFromMerc matches under another code: the rifles and machine
// guns (not the rocket launcher, a gun of its own class), money, alcohol, the heads but Slay's.
TEST(EngineCases, GivenItemsMatchedUnderAnotherCode)
{
    // Left is the item handed over, right the code it is matched as. Equal numbers mean the item
    // keeps its own code, and those rows mark the edges of each group: 17 turns into AnyRifle,
    // while its neighbour 16 stays 16.
    const std::pair<int, int> cases[] = {
        {17, GameCodes::AnyRifle},  // SKS
        {30, GameCodes::AnyRifle},  // G11
        {36, GameCodes::AnyRifle},  // HK21E, a machine gun
        {55, GameCodes::AnyRifle},  // ROCKET_RIFLE
        {16, 16},                   // TYPE85, a submachine gun
        {31, 31},                   // M870, a shotgun
        {51, 51},                   // ROCKET_LAUNCHER
        {325, GameCodes::Money},    // SILVER
        {219, 219},                 // MONEY itself
        {256, GameCodes::Alcohol},  // BEER
        {250, GameCodes::Head2},    // HEAD_3
        {251, 251},                 // HEAD_4, Slay's
        {45, 45},
    };
    // The hand-picked pairs test the mapping from item to code; the loop after this one comes from
    // the other side, from code to items.
    for (const auto& [item, matched] : cases)
        EXPECT_EQ(GameCodes::givenItemMatchedAs(item), matched) << item;
    // Every item turned is a game item, turned into a code that is not turned again.
    for (const int code : {GameCodes::AnyRifle, GameCodes::Money, GameCodes::Alcohol, GameCodes::Head2}) {
        // itemsMatchedAs is the reverse of givenItemMatchedAs, and the two must agree on every
        // item listed.
        for (const int item : GameCodes::itemsMatchedAs(code)) {
            // find returns a null pointer for an unknown number, so this catches a listed number
            // that the item table does not have.
            EXPECT_NE(GameCodes::find(GameCodes::items(), item), nullptr) << item;
            // The round trip: an item listed under a code must be turned into that same code.
            EXPECT_EQ(GameCodes::givenItemMatchedAs(item), code) << item;
        }
        // The target code maps to itself, so applying the mapping a second time changes nothing
        // and callers need a single step.
        EXPECT_EQ(GameCodes::givenItemMatchedAs(code), code);
    }
}

// The engine's own calls of a fixed record: found by character and record, with the place
// in the engine's source; characters by the engine's names.
TEST(EngineTriggers, LookUpByCharacterAndRecord)
{
    // Stops the test here if the pair is unknown, as the details checked next would have nothing
    // to describe.
    ASSERT_TRUE(GameCodes::engineFiresRecord(88, 8)); // TriggerNPCRecord(MARIA, 8)
    const auto maria = GameCodes::engineTriggersOf(88, 8);
    // Guards the maria[0] accesses below, and also states that this record has a single place that
    // fires it.
    ASSERT_EQ(maria.size(), 1u);
    // The place is put together as source file, line and function, in that order.
    EXPECT_EQ(GameCodes::enginePlace(maria[0]), u"Interface_Dialogue.cc:2506 HandleNPCDoAction"_s);
    // The name is a C string. EXPECT_STREQ compares the characters, where EXPECT_EQ would compare
    // the pointers.
    EXPECT_STREQ(maria[0].character, "MARIA");
    // Two near misses: the right character with another record, then another character with the
    // right record. Both halves of the pair must take part in the lookup.
    EXPECT_FALSE(GameCodes::engineFiresRecord(88, 7));
    EXPECT_FALSE(GameCodes::engineFiresRecord(87, 8));
    // Madame's record 16 is fired from two places: money given, and an action of her script.
    EXPECT_GE(GameCodes::engineTriggersOf(107, 16).size(), 1u);
    EXPECT_TRUE(GameCodes::engineFiresRecord(97, 15)); // Skyrider near the helicopter (Overhead.cc)
    // Record 0 is an ordinary record, so a lookup must not treat 0 as "none".
    EXPECT_TRUE(GameCodes::engineFiresRecord(59, 0));  // RecruitRPC: Ira

    // Lower than the smallest possible key, 0 for profile 0 and record 0, so the first row passes
    // the order test.
    int previous = -1;
    // Walks the whole table for the rules the lookup depends on: known characters, records in
    // range, rows in order.
    for (const GameCodes::EngineTrigger& t : GameCodes::engineTriggers()) {
        const GameCodes::Code* profile = GameCodes::find(GameCodes::profiles(), t.profile);
        // Has to be an ASSERT, since the next line reads through the pointer.
        ASSERT_NE(profile, nullptr) << t.character;
        EXPECT_STREQ(profile->engineName, t.character);
        EXPECT_GE(t.record, 0);
        // A file holds records 0 to 49. The limit also keeps the key below unambiguous, because a
        // record number stays under the factor 64.
        EXPECT_LT(t.record, 50) << t.character;
        // Folds character and record into one number that sorts by character first. Example: 88
        // and 8 give 5640; the last record of 88 gives 5681, still below 5696, where character 89
        // begins.
        const int key = t.profile * 64 + t.record;
        // Equal keys are allowed, because one record may be fired from several places; such rows
        // must stand next to each other.
        EXPECT_GE(key, previous) << t.character << " " << t.record; // sorted for the lookup
        previous = key;
        // Each row seen by walking the table must also be found by the lookup, so a break in the
        // search shows up here for the exact row.
        EXPECT_TRUE(GameCodes::engineFiresRecord(t.profile, t.record));
    }
}

// The per-character cases name a character of the game and an engine function, and read in
// both languages.
TEST(EngineCases, CharacterCasesOfOneCharacter)
{
    const auto madame = GameCodes::characterCasesOf(107);
    // With no cases at all the loop would check nothing, so the test ends here with a clear
    // failure.
    ASSERT_FALSE(madame.empty());
    bool foundMoney = false;
    for (const GameCodes::CharacterCase* c : madame) {
        EXPECT_EQ(c->profile, 107);
        // Gathers over all cases, since just one of them has to mention record 25. The effect is
        // read as stored, in Russian UTF-8, whatever the language setting.
        foundMoney = foundMoney || QString::fromUtf8(c->effect).contains(u"запись 25"_s);
    }
    EXPECT_TRUE(foundMoney);
    EXPECT_EQ(GameCodes::characterCasesOf(143).size(), 1u); // Ray, one of the killers
    // A character without special cases gets an empty list.
    EXPECT_TRUE(GameCodes::characterCasesOf(1).empty());
    for (const GameCodes::CharacterCase& c : GameCodes::characterCases()) {
        // A negative profile stands for no entry in the profile table, so such a case skips the
        // lookup and has only its function text checked.
        if (c.profile >= 0) {
            EXPECT_NE(GameCodes::find(GameCodes::profiles(), c.profile), nullptr) << c.function;
        }
        // The expected shape is a source file, a space and a function, as in "NPC.cc
        // ConverseFull"; a bare function name fails.
        EXPECT_TRUE(QString::fromLatin1(c.function).contains(u".cc "_s)) << c.function;
    }
    // From here on caseCondition and caseEffect answer in English, unlike the stored members read
    // above.
    const LanguageScope english(u"en"_s);
    for (const GameCodes::CharacterCase& c : GameCodes::characterCases()) {
        // Any Cyrillic letter left in the English text gives away a missing translation. The
        // message prints the stored condition, which leads to the entry concerned.
        EXPECT_FALSE(hasCyrillic(GameCodes::caseCondition(c))) << c.condition;
        EXPECT_FALSE(hasCyrillic(GameCodes::caseEffect(c))) << c.effect;
    }
}

} // namespace
