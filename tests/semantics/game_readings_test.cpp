// The readings of the codes that the game defines beyond the editor's own tables: each special
// value in both languages, and a sweep over every code of the game's tables.

#include "document/hex.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/short_values.h"
#include "tables/game_codes.h"
#include "tables/npc_names.h"
#include "tables/quests.h"
#include "semantics/readings_names.h"

#include "support/language_scope.h"
#include "support/npc_bytes.h"

#include "support/qstring_print.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Field indices in the order of Fields.
enum FieldIndex {
    // The numbers are positions in Fields, so they must move together with that table. The gaps,
    // such as 6, 9, 10 and 18, are fields that these tests do not set.
    Flags = 0, RequiredItem = 1, TrueFact = 2, FalseFact = 3, Quest = 4, FirstDay = 5, Approach = 7,
    Opinion = 8, QuestGiven = 11, QuestEnded = 12, NextNpc = 13, SetFact = 16, GivenItem = 17, Action = 19,
};

// A record that the game can use, with `value` in the field (a word for the word fields).
Cells recordWith(int field, int value)
{
    // Begins with the cells of a usable record, so that the reading depends on the tested field
    // and not on empty neighbours. A reading may still look at those neighbours: the expected
    // texts for RequiredItem count on the approach 1 that the record holds.
    Cells cells;
    for (const auto& [b, v] : testing_npc::cleanRecord())
        cellAt(cells, b) = Position::byteHex(v);
    // Indexes Fields without a range check, so `field` has to be a valid position in it.
    const Field& f = Fields[static_cast<size_t>(field)];
    // Words are stored low byte first. 0x10000 - 117 is 65419 or 0xFF8B, so it goes in as 8B and
    // then FF, which read as a signed word is -117 again.
    cellAt(cells, f.firstCell) = Position::byteHex(value & 0xFF);
    // The second cell is written for word fields alone. For a byte field the bits above 0xFF are
    // dropped by the mask and the next cell, which belongs to another field, keeps its value from
    // the base record.
    if (f.width == FieldWidth::Word)
        cellAt(cells, f.firstCell + 1) = Position::byteHex((value >> 8) & 0xFF);
    // A value outside 16 bits is not refused but cut to its low bits, so a caller that passes
    // 0x10000 would in fact test 0.
    return cells;
}

// One row of the table below: a raw value, the field it is put in, and the whole reading expected
// in both languages. The texts are compared in full, so a change of wording in the readings needs
// the same change here.
struct SpecialCase {
    int field;
    // Negative codes are written here as their unsigned word, 0x10000 minus the number, because
    // recordWith splits the value into bytes.
    int value; // the word or byte as the record holds it
    QString russian;
    QString english;
};

// Runs one table twice, first in the language that is in force without a scope, which has to be
// Russian, then in English. The rows are built once and hold both texts, so a code cannot be
// covered in one language and forgotten in the other.
TEST(GameReadings, EverySpecialValueInBothLanguages)
{
    // Signed words are shown in different ways. RequiredItem keeps the unsigned number and gives
    // the grid as its negation: 53191 is -12345, so grid 12345, and 0x8000 is -32768, the largest
    // grid, while 0x7FFF is positive and unknown. Action shows the signed number, 65419 as -117,
    // but an unknown one stays unsigned, as 65479 for -57. For quests the offset is taken off
    // first: 205 is over 200, so quest 5 done; 117 is over 100, so quest 17 not started; 130
    // leaves 30, one past the last quest.
    const SpecialCase cases[] = {
        // the flag bits: said, fires once, once per conversation (ResetOncePerConvoRecords
        // clears the said mark of every 0004 record at each new conversation, of no other)
        {Flags, 1, u"Запись помечена как сказанная, а без бита 0004 игра пометку не снимет: не сработает никогда"_s,
         u"The record is marked as said, and without bit 0004 the game never clears it: it never fires"_s},
        {Flags, 3, u"Один раз в игре и уже помечена как сказанная (без 0004 навсегда): не сработает никогда"_s,
         u"Once in the game and already marked as said (for good without 0004): it never fires"_s},
        {Flags, 5, u"Один раз за разговор; уже помечена как сказанная, пометка снимется в следующем разговоре"_s,
         u"Once per conversation; marked as said now, cleared at the next conversation"_s},
        {Flags, 6, u"Один раз за разговор: пометку бита 0004 игра снимает в каждом новом разговоре, 0002 ее не держит"_s,
         u"Once per conversation: the game clears bit 0004's mark at each new conversation, 0002 does not keep it"_s},
        {Flags, 7, u"Один раз за разговор (0002 не держит); уже помечена как сказанная, пометка снимется в следующем разговоре"_s,
         u"Once per conversation (0002 does not keep it); marked as said now, cleared at the next conversation"_s},
        {Flags, 8, u"<?>"_s, u"<?>"_s}, // a bit the game does not know
        // bytes 3-4, signed: any item, any rifle (on approach 1 of the clean record: they match
        // only an item handed over), a grid to stand on
        {RequiredItem, 1000, u"№_1000 Подходит только переданный предмет (воздействие 6): здесь запись не сработает никогда"_s,
         u"№_1000 Only an item handed over matches (approach 6): here the record never fires"_s},
        {RequiredItem, 1001, u"№_1001 Подходит только переданный предмет (воздействие 6): здесь запись не сработает никогда"_s,
         u"№_1001 Only an item handed over matches (approach 6): here the record never fires"_s},
        {RequiredItem, 1002, u"№_1002<?>"_s, u"№_1002<?>"_s},
        {RequiredItem, 65535, u"№_65535 НПЦ должен стоять на клетке 1"_s, u"№_65535 The NPC must stand on grid 1"_s},
        {RequiredItem, 0x10000 - 12345, u"№_53191 НПЦ должен стоять на клетке 12345"_s,
         u"№_53191 The NPC must stand on grid 12345"_s},
        {RequiredItem, 0x8000, u"№_32768 НПЦ должен стоять на клетке 32768"_s, u"№_32768 The NPC must stand on grid 32768"_s},
        {RequiredItem, 0x7FFF, u"№_32767<?>"_s, u"№_32767<?>"_s},
        // byte 9: in progress, not started (100 + q), done (200 + q)
        {Quest, 117, u"Квест №_17 <Доставить Небесного Всадника к вертолету в Драссене> еще не должен быть получен игроком (117 = 100 + 17)"_s,
         u"Quest №_17 <Bring Skyrider to the helicopter in Drassen> must not have been started by the player yet (117 = 100 + 17)"_s},
        {Quest, 101, u"Квест №_1 <Повстанцам нужна провизия из Драссена> еще не должен быть получен игроком (101 = 100 + 1)"_s,
         u"Quest №_1 <The rebels need food from Drassen> must not have been started by the player yet (101 = 100 + 1)"_s},
        // 100 and 200 pass neither quest > 100 nor quest > 200 and read quest 100
        {Quest, 100, u"№_100: игра читает здесь квест 100, которого нет (квестов 30): результат проверки не определен"_s,
         u"№_100: the game reads quest 100 here, which does not exist (there are 30 quests): the test's result is undefined"_s},
        {Quest, 205, u"Квест №_5 <Найти мальчишку Джои> уже должен быть выполнен игроком (205 = 200 + 5)"_s,
         u"Quest №_5 <Find the boy Joey> must already be done by the player (205 = 200 + 5)"_s},
        {Quest, 130, u"Квест №_130: игра остановится с ошибкой (номер квеста 30 вне 0-29)"_s,
         u"Quest №_130: the game stops with an error (quest index 30 outside 0-29)"_s},
        {Quest, 230, u"Квест №_230: игра остановится с ошибкой (номер квеста 30 вне 0-29)"_s,
         u"Quest №_230: the game stops with an error (quest index 30 outside 0-29)"_s},
        // byte 10: only on a new day
        {FirstDay, 254, u"Данная запись сработает только в новый день, после того дня, когда НПЦ говорил в последний раз"_s,
         u"This record fires only on a new day, after the day the NPC last spoke"_s},
        {FirstDay, 253, u"Данная запись сработает начиная с 253 дня"_s, u"This record fires from day 253 on"_s},
        // byte 12: the game's approaches, 29 and 30 matching several
        {Approach, 29, u"№_29 <Любое из четырех стандартных воздействий (дружески, прямо, угроза, наем)>"_s,
         u"№_29 <Any of the four standard approaches (friendly, direct, threaten, recruit)>"_s},
        {Approach, 30, u"№_30 <Игрок говорит дружески, прямо или хочет нанять НПЦ>"_s,
         u"№_30 <Player talks friendly or direct, or wants to recruit the NPC>"_s},
        {Approach, 31, u"№_31 <?>"_s, u"№_31 <?>"_s},
        // byte 13: the NPC's desire to talk; FF not checked
        {Opinion, 255, u"Данная запись не проверяет желание НПЦ говорить с игроком"_s,
         u"This record does not check the NPC's desire to talk to the player"_s},
        {Opinion, 50, u"Данный НПЦ вступит в диалог с игроком, если его желание говорить (лидерство наемника и мнение НПЦ о нем) не меньше 50"_s,
         u"This NPC talks to the player when his desire to talk (the merc's leadership and the NPC's opinion of him) is at least 50"_s},
        // byte 18: a random merc who sees the NPC, the NPC itself, a character
        {NextNpc, 0, u"Случайный наемник в секторе, который видит НПЦ, скажет свою фразу (байт 19), окно разговора закроется (№_#0)"_s,
         u"A random merc in the sector who sees the NPC says a phrase of his own (byte 19), and the talk panel closes (№_#0)"_s},
        {NextNpc, 1, u"Управление передается самому НПЦ (№_#1)"_s, u"Control passes to the NPC itself (№_#1)"_s},
        {NextNpc, 59, u"Управление передается Айра|Бычок (№_#59)"_s, u"Control passes to Ira|Stogie (№_#59)"_s},
        // bytes 23-24: the interface codes
        {GivenItem, 65000, u"№_65000 <Интерфейс игрока отключается>"_s, u"№_65000 <The player's interface is switched off>"_s},
        {GivenItem, 65001, u"№_65001 <Интерфейс игрока включается>"_s, u"№_65001 <The player's interface is switched on>"_s},
        {GivenItem, 65002, u"№_65002 <Интерфейс игрока отключается (особый режим)>"_s,
         u"№_65002 <The player's interface is switched off (special mode)>"_s},
        {GivenItem, 65003, u"№_65003 <Интерфейс игрока включается (особый режим)>"_s,
         u"№_65003 <The player's interface is switched on (special mode)>"_s},
        {GivenItem, 65004, u"№_65004 <игра ничего не делает с этим кодом>"_s, u"№_65004 <the game does nothing with this code>"_s},
        // bytes 27-28, signed: the game's actions, turns to face, before moving
        {Action, 117, u"№_117 <Дети освобождены>"_s, u"№_117 <The kids are freed>"_s},
        {Action, 57, u"№_57 <?>"_s, u"№_57 <?>"_s}, // the game has no action 57
        {Action, 500, u"№_500 <НПЦ поворачивается к ближайшему наемнику после речи и передачи предмета (по прибытии, если НПЦ перемещается)>"_s,
         u"№_500 <The NPC turns to face the nearest merc after the speech and the gift (on arrival when the NPC moves)>"_s},
        {Action, 559, u"№_559 <НПЦ поворачивается к Айра|Бычок (№_#59) после речи и передачи предмета (по прибытии, если НПЦ перемещается)>"_s,
         u"№_559 <The NPC turns to face Ira|Stogie (№_#59) after the speech and the gift (on arrival when the NPC moves)>"_s},
        {Action, 650, u"№_650 <Граница кодов поворота: игра ничего не делает>"_s,
         u"№_650 <The end of the turn-to-face codes: the game does nothing>"_s},
        {Action, 0x10000 - 117, u"№_-117 <Перед перемещением: Дети освобождены>"_s,
         u"№_-117 <Before moving: The kids are freed>"_s},
        {Action, 0x10000 - 4, u"№_-4 <Перед перемещением: НПЦ вступает в отряд (бесплатно)>"_s,
         u"№_-4 <Before moving: NPC joins the squad (for free)>"_s},
        {Action, 0x10000 - 559, u"№_-559 <НПЦ поворачивается к Айра|Бычок (№_#59), прежде чем заговорить>"_s,
         u"№_-559 <The NPC turns to face Ira|Stogie (№_#59) before speaking>"_s},
        // F8 FF is action 8 before moving (the table's row 65528 "moves" is the unsigned word)
        {Action, 65528, u"№_-8 <Перед перемещением: НПЦ переходит на бег>"_s, u"№_-8 <Before moving: NPC starts running>"_s},
        {Action, 0x10000 - 57, u"№_65479 <?>"_s, u"№_65479 <?>"_s},
        // facts that only the game names
        {TrueFact, 157, u"Тригер №_157 <Элгин жив> должен быть выполнен"_s, u"Trigger №_157 <Elgin is alive> must be fulfilled"_s},
        {SetFact, 368, u"Тригер №_368 <Игрок убил боксеров> будет переведен в значение True"_s,
         u"Trigger №_368 <The player killed the boxers> will be set to True"_s},
    };
    // EXPECT and not ASSERT, so one wrong text does not hide the others. The field and value are
    // printed because the two strings alone do not tell which row failed.
    for (const SpecialCase& c : cases)
        EXPECT_EQ(fieldReading(c.field, recordWith(c.field, c.value)), c.russian) << c.field << " = " << c.value;
    // Has to come after the Russian loop, since the language applies to the readings made from
    // here on. The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement.
    const LanguageScope english(u"en"_s);
    for (const SpecialCase& c : cases)
        EXPECT_EQ(fieldReading(c.field, recordWith(c.field, c.value)), c.english) << c.field << " = " << c.value;
}

// Every value that the game defines, as (field, value).
std::vector<std::pair<int, int>> gameDefinedValues()
{
    // Filled mostly from the GameCodes tables, so a code added there joins the sweep by itself.
    // The special values that are written out by hand have to be extended by hand. Pairs are not
    // checked for duplicates, which would only repeat a test.
    std::vector<std::pair<int, int>> values;
    // All eight combinations of the three known bits. It stops at 7 because 8 is a bit that reads
    // as unknown, which the table of special values expects.
    for (int flags = 0; flags <= 7; ++flags)
        values.emplace_back(Flags, flags);
    // The same item codes are valid in both fields, as the item asked for and as the item given,
    // and the two fields have readings of their own.
    for (const GameCodes::Code& item : GameCodes::items()) {
        values.emplace_back(RequiredItem, item.code);
        values.emplace_back(GivenItem, item.code);
    }
    // After any item and any rifle come negative words, which are grids: 0xFFFF is -1 for grid 1,
    // 0xFFFE grid 2, 0x8000 grid 32768 and 0x10000 - 500 grid 500. Both ends of the negative range
    // are thus covered.
    for (const int special : {1000, 1001, 0xFFFF, 0xFFFE, 0x8000, 0x10000 - 500})
        values.emplace_back(RequiredItem, special);
    // The codes that switch the interface. 65004 has a reading too, but the game does nothing with
    // it, so it is left to the table of special values.
    for (int gift = 65000; gift <= 65003; ++gift)
        values.emplace_back(GivenItem, gift);
    // A fact can be required true, required false or set. An entry 0xFFFF is not skipped here,
    // unlike in the test of the names, so the value for no fact has to read well too.
    for (const GameCodes::Code& fact : GameCodes::facts())
        for (const int field : {TrueFact, FalseFact, SetFact})
            values.emplace_back(field, fact.code);
    // The Quest byte carries the state as an offset on the quest number, while the other two quest
    // fields take the plain number. With quests 0 to 29 the largest sum is 29 + 200 = 229, which
    // still fits the byte.
    for (const GameCodes::NamedCode& quest : GameCodes::quests()) {
        for (const int state : {0, 100, 200})
            values.emplace_back(Quest, quest.code + state);
        values.emplace_back(QuestGiven, quest.code);
        values.emplace_back(QuestEnded, quest.code);
    }
    // Added on its own because no quest number plus state reaches 255.
    values.emplace_back(Quest, 255);
    for (const GameCodes::NamedCode& approach : GameCodes::approaches())
        values.emplace_back(Approach, approach.code);
    // Day and opinion are thresholds, so the whole byte range is legal. This takes in the special
    // ends as well, such as day 0 for any, 254 for a new day and 255 for never.
    for (int v = 0; v <= 255; ++v) {
        values.emplace_back(FirstDay, v);
        values.emplace_back(Opinion, v);
    }
    for (const GameCodes::Code& profile : GameCodes::profiles())
        values.emplace_back(NextNpc, profile.code);
    // The table's codes go in as they are, including rows given as an unsigned word such as 65528.
    for (const GameCodes::Code& action : GameCodes::actions()) {
        values.emplace_back(Action, action.code);
        // The lower bound keeps out 0, whose negation 0x10000 does not fit a word and would be
        // stored as 0. The upper bound keeps out 650, which ends the turn codes, and the unsigned
        // rows: 0x10000 - 65528 would just be action 8 again.
        if (action.code > 0 && action.code < 650) // the same done before moving
            values.emplace_back(Action, 0x10000 - action.code);
    }
    // Turn codes are 500 plus the character, so p from 0 to 149 gives 500 to 649 and stops short
    // of 650. The negated word is the turn before speaking: for p = 59 the pair is 559 and 64977,
    // which is -559.
    for (int p = 0; p < 150; ++p) {
        values.emplace_back(Action, 500 + p);
        values.emplace_back(Action, 0x10000 - 500 - p);
    }
    return values;
}

// A sweep for gaps, not for wording: it looks for the mark of an unknown code, for empty short
// values and for Russian left over in English. The exact texts are compared in the other tests.
TEST(GameReadings, NoCodeTheGameDefinesReadsUnknownOrRussianInEnglish)
{
    const std::vector<std::pair<int, int>> values = gameDefinedValues();
    // Without this the loops would pass on empty or shortened tables with little or nothing
    // checked. ASSERT ends the test here, before any of the checks.
    ASSERT_GT(values.size(), 2500u);
    // The flag does not change the language, it only turns on the search for Cyrillic. The caller
    // has to set the language first.
    const auto check = [&](bool english) {
        for (const auto& [field, value] : values) {
            // One record serves both forms, so the long reading and the short value are judged on
            // the same bytes.
            const Cells cells = recordWith(field, value);
            const QString reading = fieldReading(field, cells);
            // The readings put <?> where they do not know a code, so finding it means that a value
            // the game defines has no text.
            EXPECT_FALSE(reading.contains(u"<?>"_s)) << field << " = " << value << ": " << reading.toStdString();
            const QString shortValue = shortFieldValue(field, cells);
            EXPECT_FALSE(shortValue.isEmpty()) << field << " = " << value;
            // Cyrillic letters are expected in the Russian pass, so the search makes sense in
            // English alone. It catches a name or phrase that has no translation and falls through
            // in Russian.
            if (english) {
                EXPECT_FALSE(hasCyrillic(reading)) << field << " = " << value << ": " << reading.toStdString();
                EXPECT_FALSE(hasCyrillic(shortValue)) << field << " = " << value << ": " << shortValue.toStdString();
            }
        }
    };
    // The Russian pass must run before the scope below is created, otherwise both passes would be
    // in English.
    check(false);
    const LanguageScope english(u"en"_s);
    check(true);
}

// Every code the game names has a name of its own in the readings, in both languages: no fact,
// item, character or quest of the engine's tables reads as a bare number or an empty name.
TEST(GameReadings, EveryCodeTheGameNamesHasAName)
{
    // The flag serves only as the language label in the failure messages. The names themselves
    // follow the language in force when the lambda is called.
    const auto check = [](bool english) {
        const char* language = english ? "en" : "ru";
        for (const GameCodes::Code& fact : GameCodes::facts()) {
            // 0xFFFF stands for no fact, which the short value writes as none, so there is no name
            // to ask for.
            if (fact.code == 0xFFFF)
                continue;
            // Asks for null and not for empty, as Qt tells the two apart: a null string here means
            // that the lookup had no name at all.
            EXPECT_FALSE(ReadingNames::fact(fact.code).isNull()) << language << " " << fact.engineName;
            // The name stands in angle brackets, as in <Elgin is alive>. A reading that fell back
            // to the number would show <157>, and that is the text searched for.
            const QString reading = fieldReading(TrueFact, recordWith(TrueFact, fact.code));
            EXPECT_FALSE(reading.contains(u'<' + QString::number(fact.code) + u'>'))
                << language << " " << fact.engineName << ": " << reading;
        }
        // Items get one more test than facts: <> would be a name that was found but is empty,
        // which the search for the bare number does not notice.
        for (const GameCodes::Code& item : GameCodes::items()) {
            const QString reading = fieldReading(RequiredItem, recordWith(RequiredItem, item.code));
            EXPECT_FALSE(reading.contains(u'<' + QString::number(item.code) + u'>'))
                << language << " " << item.engineName << ": " << reading;
            EXPECT_FALSE(reading.contains(u"<>"_s)) << language << " " << item.engineName;
        }
        for (const GameCodes::Code& profile : GameCodes::profiles()) {
            // NPC164 .. NPC169 are the engine's placeholders without a character
            if (QString::fromLatin1(profile.engineName).startsWith(u"NPC"_s))
                continue;
            // Needs profiles with a real character, so the placeholders have to be skipped before
            // this point.
            const QString reading = fieldReading(NextNpc, recordWith(NextNpc, profile.code));
            // Codes 0 and 1 are the random merc and the NPC itself, whose readings are phrases
            // without a name. For the others the name stands between two spaces, so an empty one
            // leaves both side by side before the bracket.
            if (profile.code > 1) {
                EXPECT_FALSE(reading.contains(u"  (№_#"_s)) << language << " " << profile.engineName << ": " << reading;
            }
            // Outside the condition on purpose to read: codes 0 and 1 need a name in the name
            // table too, although their readings do not show it.
            EXPECT_FALSE(Position::npcNameOf(profile.code).isEmpty()) << language << " " << profile.engineName;
        }
        // QuestGiven takes the plain quest number, so no state offset gets in the way of comparing
        // the bracketed text with the code.
        for (const GameCodes::NamedCode& quest : GameCodes::quests()) {
            const QString reading = fieldReading(QuestGiven, recordWith(QuestGiven, quest.code));
            EXPECT_FALSE(reading.contains(u'<' + QString::number(quest.code) + u'>'))
                << language << " " << quest.engineName << ": " << reading;
        }
    };
    // Same order as in the sweep: Russian first, then the scope, then English.
    check(false);
    const LanguageScope english(u"en"_s);
    check(true);
}

// The short form is the number followed by a few words, without brackets. It is built by
// shortFieldValue and not cut from the long reading, so its special values need expectations of
// their own.
TEST(GameReadings, ShortValuesNameTheGamesCodesToo)
{
    // The last five rows have a word in place of the number, and the word depends on the field:
    // 255 is never for the first day but none for the next NPC, and 65535 is no fact in TrueFact
    // but grid 1 in RequiredItem. Action is signed here as well, so 65419 is shown as -117, while
    // 559 is 500 + 59 and names character 59.
    const struct {
        int field;
        int value;
        QString russian;
        QString english;
    } cases[] = {
        {RequiredItem, 1000, u"1000 любой предмет"_s, u"1000 any item"_s},
        {RequiredItem, 1001, u"1001 любая винтовка"_s, u"1001 any rifle"_s},
        {RequiredItem, 65535, u"65535 клетка 1"_s, u"65535 grid 1"_s},
        {Quest, 117, u"117 не начат: Доставить Небесного Всадника к вертолету в Драссене"_s,
         u"117 not started: Bring Skyrider to the helicopter in Drassen"_s},
        {Quest, 205, u"205 выполнен: Найти мальчишку Джои"_s, u"205 done: Find the boy Joey"_s},
        {FirstDay, 254, u"254 новый день"_s, u"254 new day"_s},
        {Approach, 30, u"30 Игрок говорит дружески, прямо или хочет нанять НПЦ"_s,
         u"30 Player talks friendly or direct, or wants to recruit the NPC"_s},
        {NextNpc, 0, u"0 случайный наемник"_s, u"0 random merc"_s},
        {NextNpc, 1, u"1 сам НПЦ"_s, u"1 the NPC itself"_s},
        {GivenItem, 65001, u"65001 Интерфейс игрока включается"_s, u"65001 The player's interface is switched on"_s},
        {Action, 117, u"117 Дети освобождены"_s, u"117 The kids are freed"_s},
        {Action, 559, u"559 поворот к Айра|Бычок"_s, u"559 faces Ira|Stogie"_s},
        {Action, 0x10000 - 117, u"-117 перед перемещением: Дети освобождены"_s, u"-117 before moving: The kids are freed"_s},
        {TrueFact, 157, u"157 Элгин жив"_s, u"157 Elgin is alive"_s},
        // The special values' words.
        {RequiredItem, 0, u"нет"_s, u"none"_s},
        {TrueFact, 65535, u"нет"_s, u"none"_s},
        {FirstDay, 255, u"никогда"_s, u"never"_s},
        {FirstDay, 0, u"любой"_s, u"any"_s},
        {NextNpc, 255, u"нет"_s, u"none"_s},
    };
    // The type of the rows has no name, hence auto. The value passes through recordWith as in the
    // long readings, so both forms are tested on the same kind of record.
    for (const auto& c : cases)
        EXPECT_EQ(shortFieldValue(c.field, recordWith(c.field, c.value)), c.russian) << c.field << " = " << c.value;
    // Created after the Russian loop and kept to the end of the test, so that the loop below reads
    // in English.
    const LanguageScope english(u"en"_s);
    for (const auto& c : cases)
        EXPECT_EQ(shortFieldValue(c.field, recordWith(c.field, c.value)), c.english) << c.field << " = " << c.value;
}

} // namespace
