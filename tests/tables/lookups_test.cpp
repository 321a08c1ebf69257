/*
 * Pins down the lookup tables through two routes into the same rows: an in-out lookup that
 * replaces a decimal code with its text, and a lookup by number. The tests first fix which codes
 * have a row and what chosen rows say, then use those results as ground for wider sweeps comparing
 * the two routes. Helpers find a table by its lookup's name and turn the in-out call into one that
 * returns its result. The expected texts are Russian, so the row checks hold only while that
 * language is in use. The tests share no changing state and can run in any order.
 */
#include "support/lookup_tables.h"

#include <QStringList>

#include "support/qstring_print.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

using testing_tables::InOut;
using Table = testing_tables::LookupTable;
const auto& kTables = testing_tables::LookupTables;

// Searches by the lookup's name, such as "NpcNameOf", not by the translation context "NpcNames".
// An unknown name records a failure but still yields the first table, so the calling test runs on
// with a valid reference; any mismatches reported after "no table" may then concern the wrong
// table.
const Table& table(const char* name)
{
    for (const Table& t : kTables) {
        if (qstrcmp(t.lookupName, name) == 0)
            return t;
    }
    ADD_FAILURE() << "no table " << name;
    return kTables[0];
}

// Takes the text by value, so the lookup edits a copy and the caller can still compare the result
// with what it passed in.
QString applied(InOut lookup, QString text)
{
    lookup(text);
    return text;
}

// Every code 0..65535 whose decimal text the lookup changes, i.e. the codes that have a row.
std::set<int> codesWithRows(InOut lookup)
{
    std::set<int> codes;
    for (int n = 0; n <= 65535; ++n) {
        const QString number = QString::number(n);
        // A changed text is the sign of a row. An empty row text counts too: NPC 164 turns "164"
        // into "". A row whose text were its own number would go unnoticed.
        if (applied(lookup, number) != number)
            codes.insert(n);
    }
    return codes;
}

// Both ends are included: range(285, 288) holds four codes. With first above last the set is
// empty.
std::set<int> range(int first, int last)
{
    std::set<int> r;
    for (int n = first; n <= last; ++n)
        r.insert(n);
    return r;
}

// Compares whole sets, so a missing row and an extra one both fail. The fact codes are built by
// starting from an unbroken run and erasing the gaps.
TEST(Tables, EachTableHasExactlyItsRows)
{
    std::set<int> facts = range(0, 423);
    for (int gap : {157, 240, 241, 246, 247, 259, 260, 262, 263, 279, 281, 290, 298, 301, 302, 305, 306})
        facts.erase(gap);
    for (const std::set<int>& gaps : {range(285, 288), range(308, 399), range(409, 411)}) {
        for (int gap : gaps)
            facts.erase(gap);
    }
    // Checks the hand-made expectation before it is used: 424 codes less 17 single gaps, less 4,
    // 92 and 3 from the runs, leaves 308. Erasing an absent code does nothing, so a gap listed
    // twice by mistake would show up only in this count.
    ASSERT_EQ(facts.size(), 308u); // 293 Pablo alive has a row, 298 and 302 none

    // This list is kept by hand, one entry for each lookup. A table added to LookupTables is
    // picked up by the sweeps below, but its rows are not checked here until it gets an entry.
    const std::pair<const char*, std::set<int>> expected[] = {
        {"NpcNameOf", range(0, 169)},
        {"QuestStartText", range(0, 29)},
        {"QuestEndText", range(0, 29)},
        {"ItemNameOf", range(0, 350)},
        {"FactText", facts},
        {"ApproachText", {0, 1, 2, 3, 4, 6, 10, 13, 14, 19}},
        {"ActionText", {0, 1, 4, 21, 22, 23, 24, 65528}},
    };
    for (const auto& [name, codes] : expected)
        EXPECT_EQ(codesWithRows(table(name).lookup), codes) << name;
}

TEST(Tables, RowTexts)
{
    struct Case {
        const char* table;
        QString code;
        QString text;
    };
    // The comparison is exact, so leading and trailing spaces in these texts matter. An empty text
    // means a row that exists but says nothing, while a text equal to its code, as with facts 298
    // and 302, means there is no row.
    const Case cases[] = {
        {"NpcNameOf", u"0"_s, u"Барри"_s},
        {"NpcNameOf", u"12"_s, u"Потрошитель"_s},
        {"NpcNameOf", u"46"_s, u"Ларри"_s},
        {"NpcNameOf", u"47"_s, u"Ларри"_s},
        {"NpcNameOf", u"57"_s, u"Мигель|PGMale4"_s},
        {"NpcNameOf", u"64"_s, u"Слай (киллер)|Текс"_s},
        {"NpcNameOf", u"65"_s, u"RPC"_s},
        {"NpcNameOf", u"71"_s, u"RPC"_s},
        {"NpcNameOf", u"105"_s, u"Док.Эрнест Пиппин (Ученый нижнего уровня Орты)"_s},
        {"NpcNameOf", u"136"_s, u"Дерик (появляется после смерти Дейдраны)"_s},
        {"NpcNameOf", u"144"_s, u"Ольга (киллерша)"_s},
        {"NpcNameOf", u"162"_s, u"Трак"_s},
        {"NpcNameOf", u"163"_s, u"Вертолет"_s}, // PROF_HELICOPTER
        {"NpcNameOf", u"164"_s, u""_s},
        {"NpcNameOf", u"169"_s, u""_s},
        {"QuestStartText", u"0"_s, u"Доставить письмо Мигелю"_s},
        {"QuestStartText", u"3"_s, u"Босс предлагает $20,000 за Кубок"_s},
        {"QuestStartText", u"8"_s, u"Отряд в плену! (и Альма не освобожденна<I-13>)"_s},
        {"QuestStartText", u"25"_s, u"Убить Дейдрану|Убрать Кошек-Убийц со склада Бетти"_s},
        {"QuestStartText", u"27"_s, u"No 27 Yet"_s},
        {"QuestStartText", u"29"_s, u"No 29 Yet"_s},
        {"QuestEndText", u"0"_s, u"Воссоединение с повстанцами"_s},
        {"QuestEndText", u"14"_s, u"Отшельник обнаружен"_s},
        {"QuestEndText", u"25"_s, u"Дейдрана убита|Кошек больше нет"_s},
        {"QuestEndText", u"27"_s, u"No 27 Yet"_s},
        {"QuestEndText", u"29"_s, u"No 29 Yet"_s},
        {"ItemNameOf", u"0"_s, u"Игнорируется"_s},
        // the game's item enum (Item_Types.h): young male, old male, young female, old female claws
        {"ItemNameOf", u"43"_s, u"Когти Молодого Самца | Барретт M82A2"_s},
        {"ItemNameOf", u"44"_s, u"Когти Старого Самца | Калико M-960A"_s},
        {"ItemNameOf", u"45"_s, u"Когти Молодой Самки | H&K PSG1"_s},
        {"ItemNameOf", u"115"_s, u"Топливо для огнемета | Ядро"_s}, // CLIPFLAME
        {"ItemNameOf", u"160"_s, u"Газ очень малой твари"_s}, // VERY_SMALL_CREATURE_GAS
        {"ItemNameOf", u"60"_s, u"Танковое Орудие "_s},
        {"ItemNameOf", u"102"_s, u"Обойма 7.62мм НАТО, 5 СЦ"_s},
        {"ItemNameOf", u"139"_s, u"C1"_s},
        {"ItemNameOf", u"163"_s, u"Бронежилет Флак с Био-покрытием"_s},
        {"ItemNameOf", u"194"_s, u"Футболка "_s + QChar(0x22) + u"I love Arulco"_s + QChar(0x22)},
        {"ItemNameOf", u"195"_s, u"Футболка "_s + QChar(0x22) + u"Deidranna Rules"_s + QChar(0x22)},
        {"ItemNameOf", u"225"_s, u"Видеокассета "_s},
        {"ItemNameOf", u"248"_s, u"Голова "_s},
        {"ItemNameOf", u"255"_s, u"Вино"_s},
        {"ItemNameOf", u"256"_s, u"Пиво"_s},
        {"ItemNameOf", u"279"_s, u"Ключ"_s},
        {"ItemNameOf", u"290"_s, u"Ключ"_s},
        {"ItemNameOf", u"302"_s, u"Ключ"_s},
        {"ItemNameOf", u"303"_s, u"Серебр. тарелка"_s},
        {"ItemNameOf", u"307"_s, u" Прут и пружина"_s},
        {"ItemNameOf", u"328"_s, u"Имячко | Видеокассета  'Т'"_s},
        {"ItemNameOf", u"329"_s, u"Имячко | Видеокассета 'Дикий, дикий Ист"_s},
        {"ItemNameOf", u"336"_s, u"Имячко | Инструкци"_s},
        {"ItemNameOf", u"350"_s, u"Имячко"_s},
        {"FactText", u"0"_s, u"Омерта освобождена"_s},
        {"FactText", u"47"_s, u"НПЦ ранен"_s},
        {"FactText", u"68"_s, u"НПЦ истекает кровью"_s}, // FACT_NPC_BLEEDING, not FACT_NPC_WOUNDED
        {"FactText", u"199"_s, u"Состояние переданного предмета < 50"_s},
        {"FactText", u"214"_s, u"Начальник тюрьмы (#102) мертв"_s},
        {"FactText", u"278"_s, u"Сигнализация в музее сработала"_s},
        {"FactText", u"95"_s, u"Mercs walked by goon"_s},
        {"FactText", u"113"_s, u"Спайк переместился на клетку с координатами -  9817"_s},
        {"FactText", u"156"_s, u"Все террористы убиты"_s},
        {"FactText", u"158"_s, u"Мария (#088) осталась во вражеском секторе"_s},
        {"FactText", u"171"_s, u"Говорящий наемник из AIM или в отряде есть наемник из AIM и  он находится не далее, чем в 10 клетках"_s},
        {"FactText", u"233"_s, u"?Лояльность к игроку больше 50% (Varek's function)"_s},
        {"FactText", u"242"_s, u"Игрок освободил 2 города и Омерта-свободна"_s},
        {"FactText", u"293"_s, u"Пабло жив"_s},
        {"FactText", u"296"_s, u"Перко жив"_s},
        {"FactText", u"297"_s, u"Тони жив"_s},
        {"FactText", u"298"_s, u"298"_s},
        {"FactText", u"299"_s, u"Винс (#069) жив"_s},
        {"FactText", u"300"_s, u"Дженни жива"_s},
        {"FactText", u"302"_s, u"302"_s},
        {"FactText", u"303"_s, u"Арнольд жив"_s},
        {"FactText", u"307"_s, u"Гамос может быть нанят"_s},
        {"FactText", u"400"_s, u"Игрок импортировал сохраненную игру и Мэри (#119) погибла (UB)"_s},
        {"FactText", u"423"_s, u"Биггинс в отряде и вентилятор остановлен (UB)"_s},
        {"ApproachText", u"0"_s, u"Игрок говорит дружески или прямо, или запись получила управление от другой записи"_s},
        {"ApproachText", u"6"_s, u"НПЦ получает\\имеет предмет от наемника\\НПЦ"_s},
        {"ApproachText", u"10"_s, u"Запись получила управление от другой записи\\НПЦ"_s},
        {"ApproachText", u"19"_s, u"Игрок пытается говорить с НПЦ (дружеским) во время боя"_s},
        {"ActionText", u"0"_s, u"Стандартная реакция на данное воздействие"_s},
        {"ActionText", u"22"_s, u"НПЦ вступает в бой (и становиться враждебен)"_s},
        {"ActionText", u"65528"_s, u"НПЦ перемещается"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applied(table(c.table).lookup, c.code), c.text) << c.table << " " << qPrintable(c.code);

    // The characters that are easy to lose: the quotation marks and backslashes, one each.
    EXPECT_EQ(Position::itemNameOf(194).count(QChar(0x22)), 2);
    EXPECT_EQ(Position::approachText(6).count(u'\\'), 2);
    EXPECT_EQ(Position::approachText(10).count(u'\\'), 1);
}

// The near misses are of three sorts: codes just past a table's end (170 after 169), gaps inside
// it (fact 157), and known codes written differently ("046" for 46). "-8" must not reach the
// action row 65528, although both have the same low 16 bits.
TEST(Tables, TextsWithoutARowStayUnchanged)
{
    const std::pair<const char*, QString> cases[] = {
        {"NpcNameOf", u"170"_s}, {"NpcNameOf", u"255"_s}, {"NpcNameOf", u"046"_s},
        {"QuestStartText", u"30"_s}, {"QuestStartText", u"255"_s}, {"QuestStartText", u"07"_s},
        {"QuestEndText", u"30"_s}, {"QuestEndText", u"255"_s}, {"QuestEndText", u"07"_s},
        {"ItemNameOf", u"351"_s}, {"ItemNameOf", u"65535"_s}, {"ItemNameOf", u"007"_s},
        {"FactText", u"157"_s}, {"FactText", u"298"_s}, {"FactText", u"409"_s}, {"FactText", u"424"_s},
        {"FactText", u"65535"_s}, {"FactText", u"085"_s},
        {"ApproachText", u"5"_s}, {"ApproachText", u"25"_s}, {"ApproachText", u"06"_s},
        {"ActionText", u"65535"_s}, {"ActionText", u"2"_s}, {"ActionText", u"-8"_s},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(applied(table(name).lookup, code), code) << name << " " << qPrintable(code);
}

// The lookups must answer exactly as comparing the whole text with each row's decimal code would.
TEST(Tables, OnlyTheExactDecimalTextOfACodeMatches)
{
    // The long numbers catch a parser that wraps around: 4294967296 would become 0 in 32 bits,
    // 4294967297 would become 1 and 4294967306 would become 10, while 18446744073709551616 would
    // become 0 in 64 bits. Codes 0 and 1 have a row in each table, so a wrapped value would
    // wrongly find a text.
    QStringList texts = {u""_s, u"0"_s, u"00"_s, u"-0"_s, u"+0"_s, u" 0"_s, u"0 "_s, u"1e1"_s, u"0x1"_s,
                         u"4294967296"_s, u"4294967297"_s, u"4294967306"_s, u"18446744073709551616"_s,
                         u"99999999999"_s, u"65528 "_s, u"Игрок"_s, u"\u0661"_s, u"\uFF11\uFF12"_s};
    for (int n = 0; n <= 500; ++n) {
        const QString number = QString::number(n);
        // For 7 these give "7", "07", " 7", "7 ", "+7", "-7" and "7" followed by a null character.
        // QString counts that null in its length, so the last differs from "7" even though it may
        // print the same.
        const QString variants[] = {number, u"0"_s + number, u" "_s + number, number + u" "_s,
                                    u"+"_s + number, u"-"_s + number, number + QChar(u'\0')};
        for (const QString& text : variants)
            texts.append(text);
        QString fullWidth; // the same digits from another script
        for (const QChar c : number)
            fullWidth.append(QChar(0xFF10 + (c.unicode() - u'0')));
        texts.append(fullWidth);
    }
    // The sweeps call lookup and byNumber without testing for nullptr. Each entry of LookupTables
    // now has both; an entry without them would have to be skipped here and in the two tests
    // below.
    for (const Table& t : kTables) {
        for (const QString& text : texts) {
            bool ok = false;
            const int value = text.toInt(&ok);
            // Converting the number back to text is what makes the match exact. toInt accepts "07"
            // and " 7" as 7, but QString::number gives "7", which differs, so the text must stay
            // as it was. "-7" does survive the round trip and goes to byNumber, which has to hand
            // back "-7" for a code without a row.
            const QString expected = ok && QString::number(value) == text ? t.byNumber(value) : text;
            EXPECT_EQ(applied(t.lookup, text), expected) << t.lookupName << " \"" << qPrintable(text) << '"';
        }
    }
}

TEST(Tables, ByNumberAgreesWithTheTextLookup)
{
    for (const Table& t : kTables) {
        // The span runs past both ends of the 16-bit codes, so negative numbers and those above
        // 65535 are covered too. For a code without a row both routes must give its plain decimal
        // text. ASSERT stops the test at the first difference instead of reporting up to 66301 of
        // them for one table.
        for (int n = -300; n <= 66000; ++n) {
            const QString number = QString::number(n);
            ASSERT_EQ(t.byNumber(n), applied(t.lookup, number)) << t.lookupName << " " << n;
        }
    }
    // Agreement alone would also hold if both routes were wrong in the same way, so these fix
    // actual answers: an empty row, a code past the end, a gap and a negative number.
    EXPECT_EQ(Position::npcNameOf(164), u""_s);
    EXPECT_EQ(Position::npcNameOf(170), u"170"_s);
    EXPECT_EQ(Position::factText(157), u"157"_s);
    EXPECT_EQ(Position::itemNameOf(-1), u"-1"_s);
}

// Guards against a row text that is itself a code with a row: if some row said "12", a second pass
// would replace it with row 12's text. An empty result must stay empty as well.
TEST(Tables, ALookupOfItsOwnResultChangesNothing)
{
    for (const Table& t : kTables) {
        for (int n = 0; n <= 65535; ++n) {
            const QString once = applied(t.lookup, QString::number(n));
            ASSERT_EQ(applied(t.lookup, once), once) << t.lookupName << " " << n;
        }
    }
}

} // namespace
