// The short values of the fields: numbers, table names and the words of the special values.

#include "semantics/field_table.h"
#include "semantics/short_values.h"

#include "support/qstring_print.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A record of all "00" cells with the given (byte, value) pairs set.
Cells cellsWith(std::initializer_list<std::pair<int, int>> bytes)
{
    Cells cells;
    cells.fill(u"00"_s);
    for (const auto& [b, v] : bytes)
        cellAt(cells, b) = QString::asprintf("%02X", v);
    return cells;
}

int fieldOfName(const char16_t* name)
{
    for (int f = 0; f < FieldCount; ++f)
        if (QStringView(FieldNames[static_cast<size_t>(f)]) == QStringView(name))
            return f;
    return -1;
}

struct Case {
    const char16_t* field;
    std::initializer_list<std::pair<int, int>> bytes;
    QString value;
};

TEST(ShortFieldValue, NumbersNamesAndSpecialWordsOfEveryKindOfField)
{
    const Case cases[] = {
        // FireMode, MessageCount, ZeroByte: numbers alone, whatever the value
        {u"FireMode", {{1, 0x02}}, u"2"_s},
        {u"FireMode", {{1, 0x00}, {2, 0x02}}, u"512"_s},
        {u"MessageCount", {{15, 0x01}}, u"1"_s},
        {u"ZeroByte", {{20, 0x07}}, u"7"_s},
        // items: 0 is "нет", a row's name, above the table an individual condition's number
        {u"RequiredItem", {}, u"нет"_s},
        {u"RequiredItem", {{3, 0x01}}, u"1 Глок 17"_s},
        {u"RequiredItem", {{3, 0x5E}, {4, 0x01}}, u"350 Имячко"_s},
        {u"RequiredItem", {{3, 0x5F}, {4, 0x01}}, u"351"_s},
        {u"HandedItem", {}, u"нет"_s},
        {u"HandedItem", {{23, 0x5E}, {24, 0x01}}, u"350 Имячко"_s},
        {u"HandedItem", {{23, 0xFF}, {24, 0xFF}}, u"65535"_s},
        // triggers: FF FF is "нет"; a fact without a row and one past the table are numbers
        {u"TrueTrigger", {{5, 0xFF}, {6, 0xFF}}, u"нет"_s},
        {u"TrueTrigger", {}, u"0 Омерта освобождена"_s},
        {u"FalseTrigger", {{7, 0x9E}}, u"158 Мария (#088) осталась во вражеском секторе"_s},
        {u"FalseTrigger", {{7, 0xF0}}, u"240"_s},
        {u"FalseTrigger", {{7, 0x9D}}, u"157 Элгин жив"_s}, // the game's name
        {u"SetTrigger", {{21, 0xF3}, {22, 0x01}}, u"499"_s},
        {u"SetTrigger", {{21, 0xF4}, {22, 0x01}}, u"500"_s},
        // one byte FF is a number, not "нет"
        {u"SetTrigger", {{21, 0xFF}, {22, 0x01}}, u"511"_s},
        {u"SetTrigger", {{21, 0xFF}, {22, 0xFF}}, u"нет"_s},
        // quests: the given and the taken text, FF "нет", 30 and above numbers
        {u"QuestReceived", {{9, 0xFF}}, u"нет"_s},
        {u"QuestReceived", {{9, 0x1D}}, u"29 No 29 Yet"_s},
        {u"QuestReceived", {{9, 0x1E}}, u"30"_s},
        {u"QuestGiven", {}, u"0 Доставить письмо Мигелю"_s},
        {u"QuestGiven", {{16, 0xFF}}, u"нет"_s},
        {u"QuestTaken", {}, u"0 Воссоединение с повстанцами"_s},
        {u"QuestTaken", {{17, 0xFF}}, u"нет"_s},
        // days: "любой" and "никогда" stand on opposite values of the two bytes
        {u"FirstDay", {}, u"любой"_s},
        {u"FirstDay", {{10, 0xFF}}, u"никогда"_s},
        {u"FirstDay", {{10, 0x05}}, u"5"_s},
        {u"LastDay", {}, u"никогда"_s},
        {u"LastDay", {{11, 0xFF}}, u"любой"_s},
        {u"LastDay", {{11, 0x05}}, u"5"_s},
        {u"Leadership", {}, u"любой"_s},
        {u"Leadership", {{13, 0x64}}, u"100"_s},
        {u"Leadership", {{13, 0xFF}}, u"любой"_s}, // not checked
        // codes: a row's text, or the number
        {u"ApproachCode", {{12, 0x13}}, u"19 Игрок пытается говорить с НПЦ (дружеским) во время боя"_s},
        {u"ApproachCode", {{12, 0x05}}, u"5 Игрок повторяет вопрос"_s},
        {u"ApproachCode", {{12, 0x1F}}, u"31"_s},
        {u"ActionCode", {{27, 0xF8}, {28, 0xFF}}, u"-8 перед перемещением: НПЦ переходит на бег"_s}, // signed
        {u"ActionCode", {{27, 0x0C}, {28, 0xFE}}, u"-500 до речи: Поворот к ближайшему наемнику: с минусом до речи, иначе после"_s},
        {u"ActionCode", {{27, 0x02}}, u"2 НПЦ поворачивается к ближайшему наемнику"_s},
        {u"ActionCode", {{27, 0x2D}}, u"45"_s},
        {u"MessageNumber", {{14, 0xFF}}, u"нет"_s},
        {u"MessageNumber", {{14, 0x0C}}, u"12"_s},
        // NPCs: a name, an empty name (169) as the number alone, beyond the table a number
        {u"NextNpc", {}, u"0 случайный наемник"_s},
        {u"NextNpc", {{18, 0xA9}}, u"169"_s},
        {u"NextNpc", {{18, 0xAA}}, u"170"_s},
        {u"NextNpc", {{18, 0xFF}}, u"нет"_s},
        // records: the game's number and the window's
        {u"NextRecord", {{18, 0x3A}}, u"0 (Record #1)"_s},
        {u"NextRecord", {{18, 0x3A}, {19, 0x31}}, u"49 (Record #50)"_s},
        {u"NextRecord", {{18, 0x3A}, {19, 0x32}}, u"50"_s},
        {u"NextRecord", {{18, 0x3A}, {19, 0xFF}}, u"нет"_s},
        // after byte 18 = 00, the merc's own phrase
        {u"NextRecord", {{19, 0x32}}, u"фраза наемника 50"_s},
        {u"MoveTarget", {{25, 0xFF}, {26, 0xFF}}, u"нет"_s},
        {u"MoveTarget", {{25, 0xFF}}, u"255"_s},
        // bytes 29-32 are never a number
        {u"Reserved", {{29, 0x01}}, u""_s},
    };
    for (const Case& c : cases) {
        const int f = fieldOfName(c.field);
        ASSERT_GE(f, 0) << QString::fromUtf16(c.field).toStdString();
        EXPECT_EQ(shortFieldValue(f, cellsWith(c.bytes)), c.value)
            << QString::fromUtf16(c.field).toStdString() << " -> " << shortFieldValue(f, cellsWith(c.bytes)).toStdString();
    }
}

TEST(ShortFieldValue, ReadsOnlyItsOwnFieldAndNotTheEmptyRecordFrame)
{
    // Every field of an all-zero record has a value (the readings would say "Bad record").
    const Cells zero = cellsWith({});
    for (int f = 0; f < FieldCount - 1; ++f)
        EXPECT_FALSE(shortFieldValue(f, zero).isEmpty()) << f;
    // The neighbours of a field do not change its value.
    const int nextNpc = fieldOfName(u"NextNpc");
    EXPECT_EQ(shortFieldValue(nextNpc, cellsWith({{17, 0xFF}, {19, 0xFF}, {18, 0x01}})), u"1 сам НПЦ"_s);
    // No such field: nothing.
    EXPECT_EQ(shortFieldValue(-1, zero), QString());
    EXPECT_EQ(shortFieldValue(FieldCount, zero), QString());
}

} // namespace
