/*
 * Pins the lines that viewListLines returns for a ViewList: their count, their order and their
 * exact text, spacing included. A line holds its code as hex bytes in brackets, low byte first,
 * and the item, name, quest and fact lists put the decimal number before that. The first tests
 * compare with literal strings, while the code lists are also compared with approachText and
 * actionText, so a list and its table cannot drift apart. The two code lists have a fixed head of
 * own lines and then an ascending tail of further codes, and the checks on the head index from the
 * front so that the tail can grow.
 */
#include "tables/codes.h"
#include "tables/view_lists.h"

#include "support/qstring_print.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives failure messages a readable list name. The return after the switch is reached just for a
// value outside the enumerators; a new enumerator needs its own case here or it will be reported
// as "?".
const char* nameOf(ViewList list)
{
    switch (list) {
    case ViewList::ActionCodes: return "ActionCodes";
    case ViewList::InputCodes: return "InputCodes";
    case ViewList::Items: return "Items";
    case ViewList::NpcNames: return "NpcNames";
    case ViewList::QuestsGive: return "QuestsGive";
    case ViewList::QuestsTake: return "QuestsTake";
    case ViewList::Trigers: return "Trigers";
    }
    return "?";
}

TEST(ViewLists, LengthsAndEnds)
{
    // The size is that of the list's own lines, so it is a lower bound for the whole list, and
    // last is the line at size - 1, not necessarily the final one.
    struct Case {
        ViewList list;
        qsizetype size;
        QString first;
        QString last;
    };
    // The bytes can be checked by hand: item 350 is 0x015E, shown low byte first as "5E 01", and
    // fact 499 is 0x01F3, shown as "F3 01". The spaces after the bracket are part of the line,
    // even where no text follows.
    const Case cases[] = {
        {ViewList::ActionCodes, 8, u"(00 00) Стандартная реакция на данное воздействие"_s,
         u"(00 00) НПЦ перемещается"_s},
        {ViewList::InputCodes, 10, u"(00) Игрок говорит дружески или прямо, или запись получила управление от другой записи"_s,
         u"(19) Игрок пытается говорить с НПЦ (дружеским) во время боя"_s},
        {ViewList::Items, 351, u"№_0 (00 00)   Игнорируется"_s, u"№_350 (5E 01)   Имячко"_s},
        {ViewList::NpcNames, 170, u"№_0 (00)   Барри"_s, u"№_169 (A9)   "_s},
        {ViewList::QuestsGive, 30, u"№_0 (00)   Доставить письмо Мигелю"_s, u"№_29 (1D)   No 29 Yet"_s},
        {ViewList::QuestsTake, 30, u"№_0 (00)   Воссоединение с повстанцами"_s, u"№_29 (1D)   No 29 Yet"_s},
        {ViewList::Trigers, 500, u"№_0 (00 00)   Омерта освобождена"_s, u"№_499 (F3 01)   "_s},
    };
    // The lists' own lines come first; the game's further codes may follow them.
    for (const Case& c : cases) {
        const QStringList lines = viewListLines(c.list);
        // A fatal check, because at(c.size - 1) below would run past the end of a shorter list.
        ASSERT_GE(lines.size(), c.size) << nameOf(c.list);
        EXPECT_EQ(lines.front(), c.first) << nameOf(c.list);
        EXPECT_EQ(lines.at(c.size - 1), c.last) << nameOf(c.list);
    }
}

TEST(ViewLists, LinesAroundTheBoundaries)
{
    // The index is both the position in the list and the number printed in the line. Items 255 and
    // 256 straddle the point where the second byte comes into use: "FF 00" is followed by "00 01".
    const std::tuple<ViewList, int, QString> cases[] = {
        {ViewList::NpcNames, 12, u"№_12 (0C)   Потрошитель"_s},
        {ViewList::NpcNames, 57, u"№_57 (39)   Мигель|PGMale4"_s},
        {ViewList::NpcNames, 162, u"№_162 (A2)   Трак"_s},
        {ViewList::NpcNames, 163, u"№_163 (A3)   Вертолет"_s}, // the game's PROF_HELICOPTER
        {ViewList::NpcNames, 166, u"№_166 (A6)   "_s},
        {ViewList::QuestsGive, 10, u"№_10 (0A)   Фермеры к востоку от Камбрии совсем охуели"_s},
        {ViewList::QuestsTake, 25, u"№_25 (19)   Дейдрана убита|Кошек больше нет"_s},
        {ViewList::Items, 60, u"№_60 (3C 00)   Танковое Орудие "_s},
        {ViewList::Items, 255, u"№_255 (FF 00)   Вино"_s},
        {ViewList::Items, 256, u"№_256 (00 01)   Пиво"_s},
        {ViewList::Items, 300, u"№_300 (2C 01)   Ключ"_s},
        {ViewList::Items, 307, u"№_307 (33 01)    Прут и пружина"_s},
        {ViewList::Trigers, 156, u"№_156 (9C 00)   Все террористы убиты"_s},
        {ViewList::Trigers, 157, u"№_157 (9D 00)   Элгин жив"_s}, // a fact only the game names
        {ViewList::Trigers, 158, u"№_158 (9E 00)   Мария (#088) осталась во вражеском секторе"_s},
        // the game's enum (Facts.h): 293 Pablo .. 297 Tony, 299 Vince, 300 Jenny, 303 Arnold
        {ViewList::Trigers, 293, u"№_293 (25 01)   Пабло жив"_s},
        {ViewList::Trigers, 296, u"№_296 (28 01)   Перко жив"_s},
        {ViewList::Trigers, 297, u"№_297 (29 01)   Тони жив"_s},
        {ViewList::Trigers, 298, u"№_298 (2A 01)   "_s},
        {ViewList::Trigers, 303, u"№_303 (2F 01)   Арнольд жив"_s},
        {ViewList::Trigers, 368, u"№_368 (70 01)   Игрок убил боксеров"_s},
        {ViewList::Trigers, 423, u"№_423 (A7 01)   Биггинс в отряде и вентилятор остановлен (UB)"_s},
        {ViewList::Trigers, 424, u"№_424 (A8 01)   "_s},
    };
    for (const auto& [list, index, line] : cases)
        EXPECT_EQ(viewListLines(list).at(index), line) << nameOf(list) << " " << index;
}

// A line carries no text exactly where its number has no row (or, for NPCs, an empty name).
TEST(ViewLists, LinesWithoutText)
{
    // Returns the numbers whose line stops after the bracket and its three spaces. The position
    // serves as the number, which holds for the lists asked about here since their lines run from
    // 0 without gaps; the code lists are spaced differently and would not fit.
    const auto textless = [](ViewList list) {
        QList<int> numbers;
        const QStringList lines = viewListLines(list);
        for (int n = 0; n < lines.size(); ++n) {
            if (lines[n].endsWith(u")   "_s))
                numbers.append(n);
        }
        return numbers;
    };
    EXPECT_EQ(textless(ViewList::NpcNames), (QList<int>{164, 165, 166, 167, 168, 169}));
    EXPECT_TRUE(textless(ViewList::Items).isEmpty());
    EXPECT_TRUE(textless(ViewList::QuestsGive).isEmpty());
    EXPECT_TRUE(textless(ViewList::QuestsTake).isEmpty());

    // Every fact the game names has a text, the fact table's or the game's own.
    QList<int> facts = {240, 241, 246, 247, 260, 262, 263, 279, 285, 286, 287, 288, 290, 298, 301, 302,
                        309, 310, 311, 312, 313, 314, 315, 316, 317, 320, 321, 322, 323, 333, 339,
                        343, 344, 345, 346, 347, 348, 349, 351, 352, 353, 361, 363, 364, 366};
    // Together with the loop below, this spells out the long unnamed runs, 369 to 399 and 424 to
    // 499, on either side of the short one at 409 to 411.
    for (int n = 369; n <= 399; ++n)
        facts.append(n);
    facts.append({409, 410, 411});
    for (int n = 424; n <= 499; ++n)
        facts.append(n);
    // Comparing QLists depends on order. The numbers above must stay ascending, since textless
    // collects them from the first line to the last.
    EXPECT_EQ(textless(ViewList::Trigers), facts);
}

TEST(ViewLists, CodeListsShowTheCodeTablesTexts)
{
    const QStringList input = viewListLines(ViewList::InputCodes);
    // The codes are not consecutive, so approach[i] is the code behind line i, and inputCodes[i]
    // is how that line spells it: 10 is "0A" and 19 is hex 13 but is spelled "19".
    const int approach[] = {0, 1, 2, 3, 4, 6, 10, 13, 14, 19};
    // Code 14 is spelled with U+0415, the Cyrillic letter that looks like a Latin E. A Latin "0E"
    // would look the same on screen and fail the comparison.
    const QString inputCodes[] = {u"00"_s, u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"06"_s, u"0A"_s, u"0D"_s,
                                  u"0"_s + QChar(0x0415), u"19"_s};
    ASSERT_GE(input.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(input[i], u"("_s + inputCodes[i] + u") "_s + Position::approachText(approach[i])) << i;

    const QStringList action = viewListLines(ViewList::ActionCodes);
    // The last own line belongs to action 65528 but shows "00 00", the same bytes as action 0. The
    // bytes therefore do not identify an own line, and the text has to be looked up by the number
    // given here.
    const int actions[] = {0, 1, 4, 21, 22, 23, 24, 65528};
    const QString actionCodes[] = {u"00 00"_s, u"01 00"_s, u"04 00"_s, u"15 00"_s,
                                   u"16 00"_s, u"17 00"_s, u"18 00"_s, u"00 00"_s};
    ASSERT_GE(action.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(action[i], u"("_s + actionCodes[i] + u") "_s + Position::actionText(actions[i])) << i;
}

// After their own lines the lists carry the game's further codes, ascending, in the same line
// form, each with the text its reading gives the code.
TEST(ViewLists, TheGamesFurtherCodesFollowTheListsOwnLines)
{
    // An index of -1 stands for the last line of the list, so one case per list pins the start of
    // the further codes and the other pins their end.
    const struct {
        ViewList list;
        qsizetype own;
        qsizetype index; // a line of the game's codes
        QString line;
    } cases[] = {
        {ViewList::ActionCodes, 8, 8, u"(02 00) НПЦ поворачивается к ближайшему наемнику"_s},
        {ViewList::ActionCodes, 8, -1, u"(8A 02) Граница кодов поворота: игра ничего не делает"_s},
        {ViewList::InputCodes, 10, 10, u"(05) Игрок повторяет вопрос"_s},
        {ViewList::InputCodes, 10, -1, u"(1E) Игрок говорит дружески, прямо или хочет нанять НПЦ"_s},
    };
    for (const auto& c : cases) {
        const QStringList lines = viewListLines(c.list);
        // Strictly greater: at least one further line must exist, or the lookup at c.own would be
        // out of range and the loop below would check nothing.
        ASSERT_GT(lines.size(), c.own) << nameOf(c.list);
        EXPECT_EQ(lines.at(c.index < 0 ? lines.size() - 1 : c.index), c.line) << nameOf(c.list);
        // Ascending codes: the bytes of each line, low byte first, read back.
        int previous = -1;
        // The own lines are skipped because they need not ascend: the action list's eighth line
        // shows "00 00" again after "18 00".
        for (qsizetype i = c.own; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const qsizetype open = line.indexOf(u'(');
            // Takes what stands between the brackets and splits it at the space. For "(8A 02)" the
            // bytes are 8A and 02, giving 138 + 256 * 2 = 650; a line of the input list has one
            // byte, which is the code itself.
            const QStringList bytes = line.mid(open + 1, line.indexOf(u')') - open - 1).split(u' ');
            const int code = bytes.size() == 2 ? bytes[0].toInt(nullptr, 16) + 256 * bytes[1].toInt(nullptr, 16)
                                               : bytes[0].toInt(nullptr, 16);
            // Strictly ascending, so a code listed twice fails as well. Starting from -1 lets a
            // first code of 0 pass.
            EXPECT_GT(code, previous) << nameOf(c.list) << ": " << line.toStdString();
            previous = code;
        }
    }
    // The action list names all 244 of the game's actions but the turns to one character
    // (501) and the codes of the list's own lines.
    EXPECT_EQ(viewListLines(ViewList::ActionCodes).size(), 8 + 244 - 1 - 7);
    // The ten own lines and 21 further ones, the last of which is code 1E.
    EXPECT_EQ(viewListLines(ViewList::InputCodes).size(), 31);
    // Every fact has its line already: the facts' list stays as it is.
    EXPECT_EQ(viewListLines(ViewList::Trigers).size(), 500);
}

} // namespace
