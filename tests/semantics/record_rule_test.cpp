// Each record read as one rule: conditions, then the steps in the order the game carries them
// out, with the codes named as the short values name them.

#include "document/npc_record.h"
#include "semantics/record_rule.h"

#include "support/language_scope.h"
#include "support/qstring_print.h"
#include "support/random_npc.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A record that uses nothing: facts, quests, speech, trigger, move and days at their "none"
// values, approach 1; then the given (byte, value) pairs.
NpcRecord recordWith(std::initializer_list<std::pair<int, int>> bytes)
{
    // The size is left at its default here; the short-record test lowers it itself on its own
    // copy.
    NpcRecord record;
    // The two-byte fields do not rest at the same value, which matters when a case sets one. Bytes
    // 05-08, 21-22 and 25-26 rest at FF FF, so a small number needs its high byte cleared too: {5,
    // 24} alone would leave 0xFF18 there, and only with {6, 0} does it read as fact 24. Bytes
    // 03-04, 23-24 and 27-28 rest at 00 00, so {27, 1} alone gives action 1.
    const int quiet[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                           0x01, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                           0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Bytes are counted from 1 in the table and in the cases, while data is indexed from 0, hence
    // b - 1: the approach is byte 12 and lands in data[11].
    for (int b = 1; b <= 32; ++b)
        record.data[static_cast<std::size_t>(b - 1)] = static_cast<std::uint8_t>(quiet[b - 1]);
    // Runs after the quiet values so that the given pairs replace them; if a byte is given twice,
    // the later pair wins. Two-byte fields are given low byte first: {3, 0xE8}, {4, 0x03} is
    // 0x03E8, item code 1000. The byte number has to be 1 to 32, since 0 would become a huge index
    // after the cast, and a value keeps only its low eight bits.
    for (const auto& [b, v] : bytes)
        record.data[static_cast<std::size_t>(b - 1)] = static_cast<std::uint8_t>(v);
    return record;
}



// Hand-made records, each with its rule in both languages.
struct Golden {
    // Printed after a failed comparison, as the only hint of which record in the table went wrong.
    const char* what;
    NpcRecord record;
    // The complete rule, compared character for character. It includes the names in angle
    // brackets, so renaming a fact, quest, item or action in the tables changes the expected text
    // here as well.
    QString russian;
    // Compared only while the English scope is active. It can hold no Cyrillic letter, because the
    // same rule also goes through hasCyrillic.
    QString english;
};

// Builds the whole table anew on each call and returns it by value. The order matters at one
// place: the short-record test takes element 0 and needs a record whose rule depends on bytes 01
// to 28 alone.
std::vector<Golden> goldens()
{
    // Some codes worked out. Byte 09: 0 is quest 0 in progress, 101 quest 1 not started, 205 quest
    // 5 done. Bytes 14-15 are a first phrase and a count, so 18 and 2 give phrases 18–19. Byte 19
    // counts records from 0, so 3 is Record #4. Bytes 03-04 = C7 CF are -12345 as a signed word,
    // which reads as standing on grid 12345. Bytes 27-28 = 2E 02 are 558, that is 500 + 58: face
    // character 58. E8 FF is -24: action 24 before the move.
    return {
        {"conditions, speech, fact, gift and the next record of another character",
         recordWith({{5, 24}, {6, 0}, {9, 101}, {14, 18}, {15, 2}, {21, 27}, {22, 0}, {23, 68}, {24, 0}, {18, 58}, {19, 3}}),
         u"При воздействии 1 <Игрок говорит дружески>, если тригер 24 <Айра перебила Мигеля во время чтения письма> "
         u"выполнен и квест 1 <Повстанцам нужна провизия из Драссена> не начат: говорит фразы 18–19, переводит "
         u"тригер 27 <Квест №_1 - доставить продовольствие из Драссена - уже получен> в True, даёт предмет 68 "
         u"<Имячко | Модифицированный EMF Хэртфорд шестизарядный>, затем срабатывает Record #4 персонажа 58 "
         u"<Карлос|Гастон>."_s,
         u"On approach 1 <Player talks friendly>, if fact 24 <Ira interrupted Miguel while he was reading the letter> "
         u"is true and quest 1 <The rebels need food from Drassen> is not started: says phrases 18–19, sets fact 27 "
         u"<Quest #1 - bring food from Drassen - already received> true, gives item 68 <Unnamed | Modified EMF "
         u"Hartford six-shooter>, then Record #4 of character 58 <Carlos|Gaston> fires."_s},
        {"an item handed over and given back, flags, a done quest, days, opinion, the NPC itself next",
         recordWith({{1, 0x03}, {12, 6}, {3, 1}, {27, 1}, {9, 205}, {10, 3}, {11, 10}, {13, 50}, {18, 1}, {19, 0}}),
         u"При воздействии 6 <НПЦ получает\\имеет предмет от наемника\\НПЦ>, если с записи снята отметка «сказано», "
         u"НПЦ получает предмет 1 <Глок 17>, квест 5 <Найти мальчишку Джои> выполнен, идут дни 3–10 и желание НПЦ "
         u"говорить не меньше 50: помечается «сказано» и больше не срабатывает, выполняет действие 1 <НПЦ "
         u"возвращает предмет переданный наемником>, затем срабатывает его же Record #1. Запись не срабатывает "
         u"никогда: отметку «сказано» записи без флага 0x0004 игра не снимает."_s,
         u"On approach 6 <NPC receives\\has an item from a merc\\NPC>, if the record's mark “said” is cleared, the "
         u"NPC is given item 1 <Glock 17>, quest 5 <Find the boy Joey> is done, it is day 3–10 and the NPC's desire "
         u"to talk is at least 50: is marked “said” and never fires again, carries out action 1 <NPC gives back the "
         u"item the merc handed over>, then its own Record #1 fires. The record never fires: the game never clears "
         u"the mark “said” of a record without flag 0x0004."_s},
        {"an item handed over and kept",
         recordWith({{12, 6}, {3, 1}, {14, 7}, {15, 1}}),
         u"При воздействии 6 <НПЦ получает\\имеет предмет от наемника\\НПЦ>, если НПЦ получает предмет 1 <Глок 17>: "
         u"говорит фразу 7, оставляет предмет себе."_s,
         u"On approach 6 <NPC receives\\has an item from a merc\\NPC>, if the NPC is given item 1 <Glock 17>: says "
         u"phrase 7, keeps the item."_s},
        {"a grid to stand on, a new day, the interface, turning on arrival, a merc at random next",
         recordWith({{1, 0x04}, {3, 0xC7}, {4, 0xCF}, {10, 254}, {14, 5}, {15, 1}, {27, 0x2E}, {28, 0x02}, {25, 0xD2},
                     {26, 0x04}, {23, 0xE9}, {24, 0xFD}, {18, 0}, {19, 8}}),
         u"При воздействии 1 <Игрок говорит дружески>, если НПЦ стоит на клетке 12345 и с последнего разговора НПЦ "
         u"настал новый день: говорит фразу 5, помечается «сказано» до конца разговора, включает интерфейс, идёт на "
         u"клетку 1234 и там поворачивается к персонажу 58 <Карлос|Гастон>, затем случайный наёмник в секторе, "
         u"который видит НПЦ, говорит свою фразу 8, и окно разговора закрывается."_s,
         u"On approach 1 <Player talks friendly>, if the NPC stands on grid 12345 and a new day has begun since the "
         u"NPC last spoke: says phrase 5, is marked “said” until the conversation ends, turns the interface on, "
         u"walks to grid 1234 and there turns to face character 58 <Carlos|Gaston>, then a merc in the sector who "
         u"sees the NPC, chosen at random, says its own phrase 8 and the talk panel closes."_s},
        {"a trigger's record (no opinion asked): quests, the action before the move",
         recordWith({{12, 10}, {13, 30}, {27, 0xE8}, {28, 0xFF}, {25, 0xF4}, {26, 0x01}, {16, 2}, {17, 3}}),
         u"При воздействии 10 <Запись получила управление от другой записи\\НПЦ>: завершает квест 3 <Отдал кубок "
         u"Боссу>, начинает квест 2 <Награда за головы терористов>, перед уходом выполняет действие 24 <НПЦ "
         u"прекращает разговор и диалоговое окно закрывается>, идёт на клетку 500."_s,
         u"On approach 10 <Record got control from another record\\NPC>: ends quest 3 <Gave the chalice to "
         u"Kingpin>, starts quest 2 <Bounty on the terrorists' heads>, before moving carries out action 24 <NPC ends "
         u"the talk and the dialogue box closes>, walks to grid 500."_s},
        {"the action on arrival, any item",
         recordWith({{27, 4}, {25, 0x09}, {26, 0x03}, {12, 4}, {3, 0xE8}, {4, 0x03}}),
         u"При воздействии 4 <Игрок хочет нанять НПЦ>, если у НПЦ есть любой предмет: идёт на клетку 777 и там "
         u"выполняет действие 4 <НПЦ вступает в отряд (бесплатно)>. Запись не срабатывает никогда: любой предмет "
         u"(1000) и любую винтовку (1001) игра сравнивает только с переданным предметом (воздействие 6)."_s,
         u"On approach 4 <Player wants to recruit the NPC>, if the NPC has any item: walks to grid 777 and there "
         u"carries out action 4 <NPC joins the squad (for free)>. The record never fires: the game matches any item "
         u"(1000) and any rifle (1001) only with an item handed over (approach 6)."_s},
        {"the nearest merc faced after the interface, any rifle, a day limit, control to a character with no record",
         recordWith({{27, 0xF4}, {28, 0x01}, {3, 0xE9}, {4, 0x03}, {11, 4}, {18, 58}, {23, 0xE8}, {24, 0xFD}}),
         u"При воздействии 1 <Игрок говорит дружески>, если у НПЦ есть любая винтовка и идёт день 4 или раньше: "
         u"выключает интерфейс, поворачивается к ближайшему наёмнику, затем управление переходит к персонажу 58 "
         u"<Карлос|Гастон>. Запись не срабатывает никогда: любой предмет (1000) и любую винтовку (1001) игра "
         u"сравнивает только с переданным предметом (воздействие 6)."_s,
         u"On approach 1 <Player talks friendly>, if the NPC has any rifle and it is day 4 or earlier: turns the "
         u"interface off, turns to face the nearest merc, then control passes to character 58 <Carlos|Gaston>. The "
         u"record never fires: the game matches any item (1000) and any rifle (1001) only with an item handed over "
         u"(approach 6)."_s},
        {"nothing to do",
         recordWith({{10, 2}}),
         u"При воздействии 1 <Игрок говорит дружески>, если идёт день 2 или позже: ничего не делает."_s,
         u"On approach 1 <Player talks friendly>, if it is day 2 or later: does nothing."_s},
        {"zeros read as the game reads them: fact 0, quest 0, day 0, grid 0, a merc's own phrase 0",
         [] {
             // Starts from a plain NpcRecord instead of recordWith, whose FF bytes would switch
             // off the very fields this case wants to read as 0. The approach in data[11] has to
             // be set, because a record of zeros alone counts as empty and has no rule. Byte 13
             // stays 0 and adds no condition about the desire to talk.
             NpcRecord r;
             r.data[11] = 2;
             return r;
         }(),
         u"При воздействии 2 <Игрок говорит прямо>, если тригер 0 <Омерта освобождена> выполнен, тригер 0 <Омерта "
         u"освобождена> не выполнен, квест 0 <Доставить письмо Мигелю> идёт и идёт день 0 или раньше: переводит "
         u"тригер 0 <Омерта освобождена> в True, завершает квест 0 <Воссоединение с повстанцами>, начинает квест 0 "
         u"<Доставить письмо Мигелю>, идёт на клетку 0, затем случайный наёмник в секторе, который видит НПЦ, "
         u"говорит свою фразу 0, и окно разговора закрывается."_s,
         u"On approach 2 <Player talks direct>, if fact 0 <Omerta liberated> is true, fact 0 <Omerta liberated> is "
         u"false, quest 0 <Deliver the letter to Miguel> is in progress and it is day 0 or earlier: sets fact 0 "
         u"<Omerta liberated> true, ends quest 0 <Reunited with the rebels>, starts quest 0 <Deliver the letter to "
         u"Miguel>, walks to grid 0, then a merc in the sector who sees the NPC, chosen at random, says its own "
         u"phrase 0 and the talk panel closes."_s},
    };
}

} // namespace

// Compares whole sentences, first in Russian with no scope set, then in English. recordRule takes
// no language argument and follows the current language, so the order of the two loops around the
// scope decides which text is expected.
TEST(RecordRule, HandMadeRecordsInBothLanguages)
{
    const std::vector<Golden> cases = goldens();
    for (const Golden& c : cases) {
        EXPECT_EQ(recordRule(c.record), c.russian) << c.what;
        // The same record goes in as cells, through the other overload, and has to give the
        // identical text.
        EXPECT_EQ(recordRule(cellsOf(c.record)), c.russian) << c.what;
    }
    // Stays in force to the end of the test, so Russian comparisons belong above this line.
    LanguageScope english(u"en"_s);
    for (const Golden& c : cases) {
        EXPECT_EQ(recordRule(c.record), c.english) << c.what;
        // When the comparison above fails, this tells an untranslated piece from a mere difference
        // in English wording. It also catches a Cyrillic letter that slipped into the expected
        // text itself.
        EXPECT_FALSE(hasCyrillic(recordRule(c.record))) << c.what;
    }
}

// Covers two limits of the reader: when a record has no rule at all, and how much of a short
// record is read. Empty means an empty string, unlike a record with an approach or a condition but
// no steps, whose rule ends in “does nothing”.
TEST(RecordRule, AnEmptyRecordHasNoRuleAndTheShortRecordReadsItsTwentyEightBytes)
{
    EXPECT_EQ(recordRule(NpcRecord{}), QString());
    NpcRecord shortEmpty;
    // Only the size changes and the bytes stay as in an empty record, so the length alone must not
    // make a rule appear.
    shortEmpty.size = npc::ShortRecordBytes;
    EXPECT_EQ(recordRule(shortEmpty), QString());
    // Cells taken from a short record must also be recognised as empty.
    Cells cells = cellsOf(shortEmpty);
    EXPECT_EQ(recordRule(cells), QString());

    // The fields of record 50 of a Buka file are bytes 01..28: its rule is the full record's.
    const NpcRecord full = goldens()[0].record;
    // A copy, so that the full record stays untouched for the comparisons below. full is itself a
    // copy, because the vector returned by goldens() is gone once its statement ends.
    NpcRecord shortRecord = full;
    shortRecord.size = npc::ShortRecordBytes;
    // Clears what lies past the short length, from byte 29, which is data[28], to the end of the
    // record. Equal rules then show that nothing the sentence needs is taken from there.
    for (int b = npc::ShortRecordBytes + 1; b <= npc::RecordBytes; ++b)
        shortRecord.data[static_cast<std::size_t>(b - 1)] = 0;
    // The short record goes in by both ways, bytes and cells, and each is held to the rule of the
    // full record.
    EXPECT_EQ(recordRule(shortRecord), recordRule(full));
    EXPECT_EQ(recordRule(cellsOf(shortRecord)), recordRule(full));
}

// Checks the form of the sentence over generated records instead of its wording: both overloads
// agree, and the text is never empty, opens and closes as expected and stays on one line. Two file
// kinds with four seeds each make eight files, and each record of them is checked.
TEST(RecordRule, CellsAndBytesReadAlikeAndEveryRuleIsOneSentence)
{
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            // Held in a named variable declared before the view, so the bytes outlive the
            // NpcFileView built on them.
            const QByteArray bytes = testing_npc::randomFile(kind, seed);
            const NpcFileView file(bytes);
            // Records are numbered from 1 here, so the last one is RecordCount itself.
            for (int n = 1; n <= npc::RecordCount; ++n) {
                const NpcRecord record = file.record(n);
                const QString rule = recordRule(record);
                EXPECT_EQ(recordRule(cellsOf(record)), rule) << n;
                // An ASSERT, so the test stops at the first empty rule; the checks around it let
                // the loop go on. It needs randomFile to yield no empty record, since that would
                // rightly have no rule.
                ASSERT_FALSE(rule.isEmpty()) << n;
                // Holds for the Russian text and for approaches other than 0. A record of approach
                // 0 opens with “При дружеском или прямом воздействии”, as the engine test below
                // expects, so generated records must not carry that approach.
                EXPECT_TRUE(rule.startsWith(u"При воздействии "_s)) << rule.toStdString();
                EXPECT_TRUE(rule.endsWith(u'.')) << rule.toStdString();
                // The names drawn from the tables are part of the text, so this also covers a line
                // break or a tab inside one of them.
                EXPECT_FALSE(rule.contains(u'\n') || rule.contains(u'\t')) << rule.toStdString();
            }
        }
    }
}

// The rule as the engine runs the record: each case names the engine function it follows and
// the pieces of the sentence (both languages) that say what the engine does; names of codes
// are left to the tables.
TEST(RecordRule, ReadsTheRecordAsTheEngineRunsIt)
{
    // One engine behaviour, the record that brings it out and the fragments its rule must contain.
    // Fragments are used instead of a full sentence so that a case can break off at “<” and resume
    // after “>”, leaving the name of the code out of the comparison.
    struct Case {
        // Names the engine function and the behaviour, and serves as the failure message.
        const char* engine;
        NpcRecord record;
        // Each piece is searched for on its own in the whole rule, so their order is not checked.
        std::vector<QString> russian;
        std::vector<QString> english;
        // Searched for in the English rule only; left empty where there is no such reading to rule
        // out.
        QString notEnglish; // a reading the engine contradicts
    };
    // How some numbers come about. Byte 09 = 100 still counts as in progress and names quest 100;
    // 200 is not started, with 200 - 100 = 100, so it names the same quest. Bytes 27-28 = 0C FE
    // are -500, which puts the turn before the speech, while +500 in the table above turns last.
    // F8 FF is 65528 unsigned but -8 signed, so 65528 must not appear. Bytes 05-08 = 90 01 F4 01
    // are facts 400 and 500, both above 368. EC FD in bytes 23-24 is 65004.
    const std::vector<Case> cases = {
        {"NPCConsiderQuote: approach 0 takes friendly, direct or a hand-over; desire not asked on a hand-over",
         recordWith({{12, 0}, {13, 40}, {14, 3}, {15, 1}}),
         {u"При дружеском или прямом воздействии или при передаче управления, если желание НПЦ говорить не меньше 40 "
          u"(при передаче управления не проверяется): говорит фразу 3."_s},
         {u"On a friendly or direct approach or a hand-over, if the NPC's desire to talk is at least 40 (not asked on a "
          u"hand-over): says phrase 3."_s},
         u"On approach 0"_s},
        {"ResetOncePerConvoRecords: 0x0004 clears the mark at each new conversation",
         recordWith({{1, 0x05}, {14, 3}, {15, 1}}),
         {u"если начался новый разговор (он снимает отметку «сказано»): говорит фразу 3, помечается «сказано» до конца разговора."_s},
         {u"if a new conversation has begun (it clears the mark “said”): says phrase 3, is marked “said” until the "
          u"conversation ends."_s},
         u"never fires"_s},
        {"ConverseFull, ResetOncePerConvoRecords: flags 06 fire again each conversation",
         recordWith({{1, 0x06}}), {u": помечается «сказано» до конца разговора."_s},
         {u": is marked “said” until the conversation ends."_s}, u"never fires again"_s},
        {"HandleNPCDoAction: action 21 only closes the talk panel", recordWith({{27, 21}}),
         {u"выполняет действие 21 <"_s, u">, которое в игре только закрывает окно разговора."_s},
         {u"carries out action 21 <"_s, u">, which in the game only closes the talk panel."_s}, {}},
        {"ConverseFull: -500 and below turn before the speech", recordWith({{27, 0x0C}, {28, 0xFE}, {14, 2}, {15, 1}}),
         {u": поворачивается к ближайшему наёмнику, говорит фразу 2."_s},
         {u": turns to face the nearest merc, says phrase 2."_s}, {}},
        {"ConverseFull: a signed action word, F8 FF is action 8 before the move",
         recordWith({{27, 0xF8}, {28, 0xFF}, {25, 0x10}, {26, 0}}),
         {u": перед уходом выполняет действие 8 <"_s, u">, идёт на клетку 16."_s},
         {u": before moving carries out action 8 <"_s, u">, walks to grid 16."_s}, u"65528"_s},
        {"NPCConsiderQuote: byte 09 = 100 reads quest 100", recordWith({{9, 100}}),
         {u"если квест 100 идёт: ничего не делает. Байт 09 = 100: игра читает квест 100, которого у неё нет, и что она "
          u"там прочтёт, не определено."_s},
         {u"if quest 100 is in progress: does nothing. Byte 09 is 100: the game reads quest 100, which it does not "
          u"have, and what it reads there is undefined."_s},
         u"quest 0 "_s},
        {"NPCConsiderQuote: byte 09 = 200 reads quest 100 too", recordWith({{9, 200}}),
         {u"если квест 100 не начат: ничего не делает. Байт 09 = 200: игра читает квест 100"_s},
         {u"if quest 100 is not started: does nothing. Byte 09 is 200: the game reads quest 100"_s}, u"is done"_s},
        {"NPCConsiderQuote: byte 09 naming no quest throws", recordWith({{9, 45}}),
         {u"Байт 09 = 45: проверяя эту запись, игра останавливается с ошибкой."_s},
         {u"Byte 09 is 45: the game stops with an error when it considers this record."_s}, {}},
        {"ExtractNPCQuoteInfoArrayFromFile: facts above 368 are dropped",
         recordWith({{5, 0x90}, {6, 0x01}, {7, 0xF4}, {8, 0x01}}),
         {u"При воздействии 1 <"_s, u">: ничего не делает. Тригер 400 "_s,
          u"игра отбрасывает при загрузке файла (тригеры выше 368): это условие не проверяется. Тригер 500 игра "
          u"отбрасывает при загрузке файла (тригеры выше 368): это условие не проверяется."_s},
         {u">: does nothing. The game drops fact 400 "_s,
          u" when it loads the file (facts above 368): that condition is not tested. The game drops fact 500 when it "
          u"loads the file (facts above 368): that condition is not tested."_s},
         u"is true"_s},
        {"ConverseFull: gift codes from 65004 do nothing", recordWith({{23, 0xEC}, {24, 0xFD}}),
         {u": код 65004 в байтах 23-24 в игре ничего не делает."_s},
         {u": code 65004 in bytes 23-24 does nothing in the game."_s}, u"gives item"_s},
        {"NPCConsiderReceivingItemFromMerc: a rifle handed over is matched as 1001", recordWith({{12, 6}, {3, 20}}),
         {u"если НПЦ получает предмет 20 <"_s, u"Запись не срабатывает никогда: переданный предмет 20 <"_s,
          u"> игра сравнивает как предмет 1001"_s},
         {u"if the NPC is given item 20 <"_s, u"The record never fires: the game matches item 20 <"_s,
          u"> handed over as item 1001"_s},
         {}},
        {"NPCConsiderReceivingItemFromMerc: approach 6 with no item", recordWith({{12, 6}, {14, 1}, {15, 1}}),
         {u": говорит фразу 1. Запись не срабатывает никогда: при воздействии 6 игра пропускает запись, в байтах 03-04 "
          u"которой нет предмета."_s},
         {u": says phrase 1. The record never fires: on approach 6 the game passes over a record that names no item in "
          u"bytes 03-04."_s},
         {}},
        {"NPCConsiderTalking: the desire is 0 off approaches 1-4 and 6", recordWith({{12, 12}, {13, 30}}),
         {u"если желание НПЦ говорить не меньше 30: ничего не делает. Запись не срабатывает никогда: при этом воздействии "
          u"игра оставляет желание НПЦ говорить равным 0."_s},
         {u"if the NPC's desire to talk is at least 30: does nothing. The record never fires: on this approach the game "
          u"leaves the NPC's desire to talk at 0."_s},
         {}},
        {"NPCConsiderInitiatingConv: byte 13 = 0 is never chosen", recordWith({{12, 7}, {13, 0}}),
         {u": ничего не делает. Запись не выбирается никогда: НПЦ начинает разговор только по записи, у которой байт 13 больше 0."_s},
         {u": does nothing. The record is never chosen: the NPC starts a talk only for a record whose byte 13 is above 0."_s},
         {}},
        {"PCDoesFirstAidOnNPC: a first-aid record is asked about as a hand-over", recordWith({{12, 11}, {14, 1}, {15, 1}}),
         {u": говорит фразу 1. Запись не срабатывает никогда: когда наёмник оказывает НПЦ первую помощь, игра проверяет "
          u"записи воздействия 11 как передачу управления, и воздействие не совпадает."_s},
         {u": says phrase 1. The record never fires: when a merc gives the NPC first aid, the game considers the records "
          u"of approach 11 as a hand-over, which their approach never matches."_s},
         {}},
        {"ConverseFull: approach 9 is answered without the records", recordWith({{12, 9}}),
         {u"Запись не срабатывает никогда: на воздействие 9 игра отвечает сама, не глядя в записи."_s},
         {u"The record never fires: the game answers approach 9 itself, without looking at the records."_s}, {}},
        {"No code of the engine takes approach 18", recordWith({{12, 18}}),
         {u"Запись не срабатывает никогда: воздействия 18 в игре не бывает."_s},
         {u"The record never fires: the game never takes approach 18."_s}, {}},
        {"NPCConsiderQuote: a last day before the first", recordWith({{10, 9}, {11, 4}}),
         {u"если идут дни 9–4: ничего не делает. Запись не срабатывает никогда: последний день раньше первого."_s},
         {u"if it is day 9–4: does nothing. The record never fires: its last day comes before its first."_s}, {}},
    };
    // Runs before the English scope is opened, so the rules come out in Russian.
    for (const Case& c : cases) {
        const QString rule = recordRule(c.record);
        for (const QString& piece : c.russian)
            EXPECT_TRUE(rule.contains(piece)) << c.engine << "\n" << rule.toStdString() << "\nmisses: " << piece.toStdString();
    }
    // Switches the rules of the second loop to English; the expected pieces are fixed literals and
    // do not change with it.
    LanguageScope english(u"en"_s);
    // The rules are built again, since a QString made in the first loop would still be Russian.
    for (const Case& c : cases) {
        const QString rule = recordRule(c.record);
        for (const QString& piece : c.english)
            EXPECT_TRUE(rule.contains(piece)) << c.engine << "\n" << rule.toStdString() << "\nmisses: " << piece.toStdString();
        // The guard is needed because a QString contains the empty string, so a case with no
        // forbidden reading would otherwise fail.
        if (!c.notEnglish.isEmpty()) {
            EXPECT_FALSE(rule.contains(c.notEnglish)) << c.engine << "\n" << rule.toStdString();
        }
        // Looks at the whole rule, so it also covers the names of codes that the pieces leave out.
        EXPECT_FALSE(hasCyrillic(rule)) << c.engine;
    }
}

namespace {

// NPCConsiderReceivingItemFromMerc, ConverseFull, NPCConsiderTalking (NPC.cc): what the engine
// hard-codes for one character shows in the rules of that character's records it concerns.
TEST(RecordRule, TheEnginesCasesOfTheCharacterEndItsRules)
{
    // Approach 6 with an item in bytes 03-04; both parts are needed for a record about a thing
    // handed over.
    const NpcRecord given = recordWith({{3, 219}, {4, 0}, {12, 6}, {14, 2}, {15, 1}}); // money handed over
    // The same phrase on the quiet approach 1 with no item, for the cases where the character
    // matters but the kind of record does not fit.
    const NpcRecord friendly = recordWith({{14, 2}, {15, 1}});
    // Differs from the friendly record only in the grid, bytes 25-26 = 10 01, which is 0x0110 =
    // 272. The move is what calls up the note for profile 95.
    const NpcRecord moves = recordWith({{14, 2}, {15, 1}, {25, 0x10}, {26, 0x01}});
    // The cases come in contrasts: the same record under another profile, the same profile with
    // another record, and the same profile and record under another index. A note tied to too few
    // of the three would show up in one of the cases that expect none.
    const struct {
        const char* what;
        // A reference to one of the three records above, which live until the end of the test.
        const NpcRecord& record;
        // With -1 no character is known, and the rule must stay as it is without a character.
        int profile;
        int index;
        const char16_t* mentions; // empty: the rule alone
    } cases[] = {
        {"Skyrider's debt on a record of given money", given, 97, 4, u"Небесному Всаднику передают деньги"},
        {"nothing of his debt on a friendly record", friendly, 97, 4, u""},
        {"another character's record of given money", given, 58, 4, u""},
        {"Darren's record 11 at the start of a talk", friendly, 87, 11, u"факт 281"},
        {"Darren's record 12", friendly, 87, 12, u""},
        {"Kyle's record that moves him", moves, 95, 3, u"ключи"},
        {"no character known", given, -1, 4, u""},
    };
    // Two outcomes are checked: with nothing to mention, the rule equals the one-argument rule
    // exactly; otherwise that rule stays unchanged in front and the note follows it.
    for (const auto& c : cases) {
        const QString rule = recordRule(c.record, c.profile, c.index);
        // fromUtf16 with no length reads up to the terminating zero, so u"" gives an empty string.
        const QString mentions = QString::fromUtf16(c.mentions);
        if (mentions.isEmpty()) {
            EXPECT_EQ(rule, recordRule(c.record)) << c.what;
        } else {
            // Comparing against the plain rule plus the opening words shows that the note is only
            // appended and rewrites nothing in the sentence before it.
            EXPECT_TRUE(rule.startsWith(recordRule(c.record) + u" В игре: "_s)) << c.what << ": " << rule.toStdString();
            EXPECT_TRUE(rule.contains(mentions)) << c.what << ": " << rule.toStdString();
            // The note has to name the engine source it rests on.
            EXPECT_TRUE(rule.contains(u"NPC.cc"_s)) << c.what;
        }
    }
    // Opened after the loop, because the pieces and the opening words checked there are Russian.
    const LanguageScope english(u"en"_s);
    // The handed-over money again, as a case known to carry a note; a record without one could not
    // show whether notes are translated.
    const QString rule = recordRule(given, 97, 4);
    EXPECT_TRUE(rule.contains(u" In the game: "_s)) << rule.toStdString();
    EXPECT_FALSE(hasCyrillic(rule)) << rule.toStdString();
}

} // namespace
