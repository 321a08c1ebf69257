/*
 * Builds records of 32 cell texts from a few byte numbers and values, passes them to the reading
 * functions and compares the returned sentences letter for letter. Most tests are tables run
 * through `expectReadings`, which makes each record with `record` and calls one reading on it. The
 * first tests instead settle what counts as an empty record and that `fieldReading` picks the
 * right function for each field index. No test here sets a language, so the expected sentences are
 * those of the language in use when the tests start. Spaces and punctuation in them count too.
 */
#include "semantics/readings.h"
#include "support/qstring_print.h"

#include "document/hex.h"
#include "semantics/field_table.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Bytes = std::vector<std::pair<int, int>>; // {byte 1..32, value}

// A record of "00" cells with the given bytes set. Unless told otherwise byte 32 is 01, so
// that a record whose other bytes are all 00 is not the empty record.
Cells record(const Bytes& bytes, int fillerByte = 32)
{
    // Byte numbers start at 1 and cells at 0, so byte b is kept in cell b - 1.
    Cells cells;
    cells.fill(u"00"_s);
    // A `fillerByte` of 0 leaves the filler out, which is how the all-zero record is made.
    if (fillerByte > 0)
        cells[static_cast<size_t>(fillerByte - 1)] = u"01"_s;
    // Runs after the filler, so a case that sets the filler's own byte replaces the 01.
    for (const auto& [b, v] : bytes)
        cells[static_cast<size_t>(b - 1)] = Position::byteHex(v);
    return cells;
}

// The bytes to set, with the others left at 00 or the filler, and the whole sentence expected for
// them.
struct Case {
    Bytes bytes;
    QString text;
};

using Reading = QString (*)(const Cells&);

// The filler has to lie outside the bytes the reading looks at, or it would change the result.
// Byte 32 suits most fields; the test of bytes 29-32 passes 1 instead.
void expectReadings(Reading reading, const std::vector<Case>& cases, int fillerByte = 32)
{
    for (const Case& c : cases) {
        const Cells cells = record(c.bytes, fillerByte);
        // Lists the bytes that were set, because a failure in a table of cases would otherwise not
        // say which record was read. A case without bytes leaves it empty.
        QString shown;
        for (const auto& [b, v] : c.bytes)
            shown += u"byte %1 = %2; "_s.arg(b).arg(Position::byteHex(v));
        EXPECT_EQ(reading(cells), c.text) << qPrintable(shown);
    }
}

// Covers both shapes of an empty record, 32 cells of "00" and 28 of them followed by four empty
// cells, and shows that one byte other than 00 is enough to end it.
TEST(RecordTest, OnlyThirtyTwoZeroCellsMakeTheEmptyRecord)
{
    Cells zero;
    zero.fill(u"00"_s);
    EXPECT_TRUE(isAllZero(zero));
    // Each byte is tried alone, so a check that skipped a cell, the last ones for instance, would
    // fail at that number.
    for (int b = 1; b <= 32; ++b) {
        Cells one = zero;
        one[static_cast<size_t>(b - 1)] = u"01"_s;
        EXPECT_FALSE(isAllZero(one)) << b;
    }
    // Record 50 of a Buka file: 28 bytes and four empty cells.
    Cells shortRecord = zero;
    // A byte the file does not have is an empty text, not "00", and must not count as a value in
    // use.
    for (int b = 29; b <= 32; ++b)
        shortRecord[static_cast<size_t>(b - 1)].clear();
    // The game's whole 50th record: empty when its 28 bytes are 00.
    EXPECT_TRUE(isAllZero(shortRecord));
    // Index 27 is byte 28, the last one a short record has, so a check that stopped too early
    // would miss it.
    shortRecord[27] = u"01"_s;
    EXPECT_FALSE(isAllZero(shortRecord));
}

TEST(Readings, AnAllZeroRecordIsABadRecordForEveryField)
{
    // Filler 0 is needed here: with the usual 01 in byte 32 the record would no longer be empty.
    const Cells zero = record({}, 0);
    for (int i = 0; i < FieldCount; ++i)
        EXPECT_EQ(fieldReading(i, zero), u"Bad record"_s) << qPrintable(Fields[static_cast<size_t>(i)].headingText());
    // One byte other than 00 anywhere is enough to read every field.
    const Cells almost = record({}, 20);
    // Fields whose own bytes are all 00 must also give their normal reading here, since the test
    // for a bad record looks at the whole record and not at the field.
    for (int i = 0; i < FieldCount; ++i)
        EXPECT_NE(fieldReading(i, almost), u"Bad record"_s) << qPrintable(Fields[static_cast<size_t>(i)].headingText());
}

TEST(Readings, TheEntryPointFollowsTheFieldTable)
{
    // The order has to follow `Fields`, because entry i is compared with `fieldReading(i, ...)`. A
    // new field needs its function at the same index.
    const Reading named[] = {
        Info_For_Bytes_1_2,   Info_For_Bytes_3_4,   Info_For_Bytes_5_6,   Info_For_Bytes_7_8,
        Info_For_Byte_9,      Info_For_Byte_10,     Info_For_Byte_11,     Info_For_Byte_12,
        Info_For_Byte_13,     Info_For_Byte_14,     Info_For_Byte_15,     Info_For_Byte_16,
        Info_For_Byte_17,     Info_For_Byte_18,     Info_For_Byte_19,     Info_For_Byte_20,
        Info_For_Bytes_21_22, Info_For_Bytes_23_24, Info_For_Bytes_25_26, Info_For_Bytes_27_28,
        Info_For_Bytes_29_32,
    };
    // A record on which the 21 readings all differ.
    const Cells cells = record({{1, 2}, {3, 1}, {5, 3}, {7, 4}, {9, 5}, {10, 6}, {11, 7}, {12, 1},
                                {13, 9}, {14, 10}, {15, 2}, {16, 12}, {17, 13}, {18, 14}, {19, 15},
                                {20, 16}, {21, 17}, {23, 18}, {25, 19}, {27, 4}, {29, 1}});
    // The texts are collected so that their differences can be checked. If two fields read alike
    // on this record, swapping their functions would go unseen.
    QStringList texts;
    for (int i = 0; i < FieldCount; ++i) {
        texts << fieldReading(i, cells);
        EXPECT_EQ(texts.back(), named[i](cells)) << qPrintable(Fields[static_cast<size_t>(i)].headingText());
    }
    texts.removeDuplicates();
    // Fewer texts than fields would mean that the record above no longer tells the fields apart
    // and needs other values.
    EXPECT_EQ(texts.size(), FieldCount);
    // An index just outside either end gives an empty text, not a reading of the nearest field.
    EXPECT_EQ(fieldReading(-1, cells), QString());
    EXPECT_EQ(fieldReading(FieldCount, cells), QString());
}

TEST(Readings, Bytes1To2FireMode)
{
    // The two bytes form one number, low byte first, and it is matched as a whole: 0, 1, 2 and 4
    // have sentences, while 0xFFFF reads as unknown although the bits of 1, 2 and 4 are all set in
    // it.
    expectReadings(Info_For_Bytes_1_2,
                   {
                       {{{1, 0}, {2, 0}}, u"Эта запись будет сработывать всегда, без передачи на стандартные записи"_s},
                       {{{1, 2}, {2, 0}},
                        u"Эта запись сработает только один раз во всей игре и управление передастся стандартной записи"_s},
                       {{{1, 4}, {2, 0}},
                        u"Эта запись сработает всегда и при повторе управление передастся стандартные записи"_s},
                       {{{1, 0}, {2, 2}}, u"<?>"_s}, // 512, not 2
                       {{{1, 0}, {2, 4}}, u"<?>"_s},
                       {{{1, 1}, {2, 0}}, // said, and only a 0004 record has it cleared (ResetOncePerConvoRecords)
                        u"Запись помечена как сказанная, а без бита 0004 игра пометку не снимет: не сработает никогда"_s},
                       {{{1, 0xFF}, {2, 0xFF}}, u"<?>"_s},
                   });
}

// The number is shown unsigned but judged as signed, which is why 0xFFFF appears as 65535 and yet
// means grid number 1.
TEST(Readings, Bytes3To4RequiredItem)
{
    // 0x5E with a high byte of 1 is 94 + 256 = 350, the last item with a name; 351 is the first
    // without one. Item 0 means that nothing is checked.
    expectReadings(Info_For_Bytes_3_4,
                   {
                       {{{3, 0}, {4, 0}}, u"№_0 Запись не проверят наличия у НПЦ предметов"_s},
                       {{{3, 1}, {4, 0}}, u"Предмет №_1 <Глок 17> должен быть у НПЦ"_s},
                       {{{3, 0}, {4, 1}}, u"Предмет №_256 <Пиво> должен быть у НПЦ"_s},
                       {{{3, 0x5E}, {4, 1}}, u"Предмет №_350 <Имячко> должен быть у НПЦ"_s},
                       {{{3, 0x5F}, {4, 1}}, u"№_351<?>"_s},
                       {{{3, 0xFF}, {4, 0xFF}}, u"№_65535 НПЦ должен стоять на клетке 1"_s}, // -1
                   });
}

// The item names end at 350 as for bytes 3-4, but a negative number has no grid meaning here:
// 0xFFFF is a gift code the game does nothing with.
TEST(Readings, Bytes23To24HandedItem)
{
    // The sentences for a handed item end in a space, which is part of the expected text.
    expectReadings(Info_For_Bytes_23_24,
                   {
                       {{{23, 0}, {24, 0}}, u"НПЦ не пердает игроку ни каких предметов"_s},
                       {{{23, 1}, {24, 0}}, u"При выполнении всех условий предмет №_1 <Глок 17> будет передан игроку "_s},
                       {{{23, 0x5E}, {24, 1}},
                        u"При выполнении всех условий предмет №_350 <Имячко> будет передан игроку "_s},
                       {{{23, 0x5F}, {24, 1}}, u"№_351 <?>"_s},
                       {{{23, 0xFF}, {24, 0xFF}}, u"№_65535 <игра ничего не делает с этим кодом>"_s}, // ConverseFull
                   });
}

// Three ranges matter: up to 368 the fact is checked, from 369 to 499 it is a valid number that
// the game drops on loading, and from 500 it is too large. Only 0xFFFF means that no fact is
// tested.
TEST(Readings, Bytes5To6TrueTrigger)
{
    // 0xF0 is 240, which has no text and is shown by its number. 0x9D is 157, which gets its name
    // from the game instead. 0x70 with a high byte of 1 is 256 + 112 = 368, the last fact kept.
    expectReadings(Info_For_Bytes_5_6,
                   {
                       {{{5, 0xFF}, {6, 0xFF}}, u"Данная запись не проверяет тригеры на логические значение True"_s},
                       {{{5, 0}, {6, 0}}, u"Тригер №_0 <Омерта освобождена> должен быть выполнен"_s},
                       {{{5, 0xF0}, {6, 0}}, u"Тригер №_240 <240> должен быть выполнен"_s}, // a missing row
                       // A missing row that the game names.
                       {{{5, 0x9D}, {6, 0}}, u"Тригер №_157 <Элгин жив> должен быть выполнен"_s},
                       // above 368 ExtractNPCQuoteInfoArrayFromFile drops the fact
                       {{{5, 0xF3}, {6, 1}}, u"Тригер №_499 <499>: игра при загрузке файла отбрасывает факты больше 368, и условие не проверяется"_s},
                       {{{5, 0x70}, {6, 1}}, u"Тригер №_368 <Игрок убил боксеров> должен быть выполнен"_s},
                       {{{5, 0xF4}, {6, 1}}, u"№_500   слишком большое число! (всего 500 тригеров (0-499))"_s},
                       // Only two "FF" cells mean "not tested"; one FF is a number.
                       {{{5, 0xFF}, {6, 1}}, u"№_511   слишком большое число! (всего 500 тригеров (0-499))"_s},
                       {{{5, 0xFF}, {6, 0}}, u"Тригер №_255 <Босс объяснил кто он> должен быть выполнен"_s},
                       {{{5, 0xFE}, {6, 0xFF}}, u"№_65534   слишком большое число! (всего 500 тригеров (0-499))"_s},
                   });
}

// The ranges of bytes 5-6 apply here with the opposite condition. 01 FF is 0xFF01 = 65281, so an
// FF in the high byte alone does not turn the test off either.
TEST(Readings, Bytes7To8FalseTrigger)
{
    expectReadings(Info_For_Bytes_7_8,
                   {
                       {{{7, 0xFF}, {8, 0xFF}}, u"Данная запись не проверяет тригеры на логические значение False"_s},
                       {{{7, 0}, {8, 0}}, u"Тригер №_0 <Омерта освобождена> не должен быть выполненым"_s},
                       {{{7, 0xF3}, {8, 1}}, u"Тригер №_499 <499>: игра при загрузке файла отбрасывает факты больше 368, и условие не проверяется"_s},
                       {{{7, 0xF4}, {8, 1}}, u"№_500   слишком большое число! (всего 500 тригеров (0-499))"_s},
                       {{{7, 0x01}, {8, 0xFF}}, u"№_65281   слишком большое число! (всего 500 тригеров (0-499))"_s},
                   });
}

// Setting a fact is a result and not a condition, so 499 is set without the remark about facts
// above 368 being dropped.
TEST(Readings, Bytes21To22SetTrigger)
{
    // The "too large" sentence has one space after the number here and three in the readings of
    // bytes 5-8; the comparison depends on it.
    expectReadings(Info_For_Bytes_21_22,
                   {
                       {{{21, 0xFF}, {22, 0xFF}}, u"Данная запись не переводит тригеры в логическое значение True"_s},
                       {{{21, 0}, {22, 0}}, u"Тригер №_0 <Омерта освобождена> будет переведен в значение True"_s},
                       {{{21, 0xF3}, {22, 1}}, u"Тригер №_499 <499> будет переведен в значение True"_s},
                       {{{21, 0xF4}, {22, 1}}, u"№_500 слишком большое число! (всего 500 тригеров (0-499))"_s},
                       {{{21, 0xFF}, {22, 1}}, u"№_511 слишком большое число! (всего 500 тригеров (0-499))"_s},
                   });
}

// Only 0xFFFF means no move. The target is read unsigned and without an upper limit: 00 FF is 255
// * 256 = 65280, 65534 is still a target, and 0 is one too.
TEST(Readings, Bytes25To26MoveTarget)
{
    expectReadings(Info_For_Bytes_25_26,
                   {
                       {{{25, 0xFF}, {26, 0xFF}}, u"Данная запись не перемещает НПЦ"_s},
                       {{{25, 0xFF}, {26, 0}}, u"НПЦ переместиться на координаты 255"_s},
                       {{{25, 0}, {26, 0xFF}}, u"НПЦ переместиться на координаты 65280"_s},
                       {{{25, 0xFE}, {26, 0xFF}}, u"НПЦ переместиться на координаты 65534"_s},
                       {{{25, 0}, {26, 0}}, u"НПЦ переместиться на координаты 0"_s},
                   });
}

// Read as a signed 16-bit number: 0xFFF8 is 65528 - 65536 = -8. Here 0xFFFF is the code -1 with a
// meaning of its own, not the sign for "none" that it is in the fact and move fields.
TEST(Readings, Bytes27To28ActionCode)
{
    expectReadings(Info_For_Bytes_27_28,
                   {
                       {{{27, 0xF8}, {28, 0xFF}}, u"№_-8 <Перед перемещением: НПЦ переходит на бег>"_s}, // signed
                       {{{27, 0}, {28, 0}}, u"№_0 <Стандартная реакция на данное воздействие>"_s},
                       {{{27, 2}, {28, 0}}, u"№_2 <НПЦ поворачивается к ближайшему наемнику>"_s},
                       {{{27, 0xFF}, {28, 0xFF}}, u"№_-1 <Перед перемещением: НПЦ возвращает предмет переданный наемником>"_s},
                   });
}

// Four 00 bytes give one sentence, and a value in any of the bytes tried gives the other, whatever
// its size.
TEST(Readings, Bytes29To32Reserved)
{
    // The filler moves to byte 1, because 01 in byte 32 would belong to this very field and spoil
    // the case with no bytes set.
    expectReadings(Info_For_Bytes_29_32,
                   {
                       {{}, u"Unknown bytes"_s},
                       {{{31, 1}}, u"Данные байты у всех существующих НПЦ = '00'!"_s},
                       {{{29, 0xFF}}, u"Данные байты у всех существующих НПЦ = '00'!"_s},
                       {{{32, 0x10}}, u"Данные байты у всех существующих НПЦ = '00'!"_s},
                   },
                   1);
}

// 255 has to be recognised before the range is checked. Quests run from 0 to 29, so 0x1E = 30 is
// the first to stop the game. Above 100 the quest is the value less 100, which makes 254 quest 54,
// also out of range.
TEST(Readings, Byte9QuestReceived)
{
    expectReadings(Info_For_Byte_9,
                   {
                       {{{9, 0xFF}}, u"№_-1 Запись не проверяет получение квеста игроком"_s},
                       {{{9, 0}}, u"Квест №_0 <Доставить письмо Мигелю> должен выполняться (получен, не выполнен)"_s},
                       {{{9, 0x1D}}, u"Квест №_29 <No 29 Yet> должен выполняться (получен, не выполнен)"_s},
                       {{{9, 0x1E}}, u"Квест №_30: игра остановится с ошибкой (номер квеста 30 вне 0-29)"_s},
                       {{{9, 0xFE}}, u"Квест №_254: игра остановится с ошибкой (номер квеста 54 вне 0-29)"_s},
                   });
}

// Uses the same quest texts as byte 9 but has no second meaning for large values: 30 is merely
// unknown here and is not said to stop the game.
TEST(Readings, Byte16QuestGiven)
{
    expectReadings(Info_For_Byte_16,
                   {
                       {{{16, 0xFF}}, u"Данная запись не дает квестов"_s},
                       {{{16, 0}}, u"Игрок получает квест №_0 <Доставить письмо Мигелю>"_s},
                       {{{16, 0x1D}}, u"Игрок получает квест №_29 <No 29 Yet>"_s},
                       {{{16, 0x1E}}, u"Квест №_30 <?>"_s},
                   });
}

// The text for quest 0 differs from the one bytes 9 and 16 show, so a lookup in the table of given
// quests would fail on the second case.
TEST(Readings, Byte17QuestTaken)
{
    expectReadings(Info_For_Byte_17,
                   {
                       {{{17, 0xFF}}, u"Данная запись не принимает квестов"_s},
                       {{{17, 0}}, u"Квест №_0 <Воссоединение с повстанцами>"_s}, // the quest as taken back
                       {{{17, 0x1D}}, u"Квест №_29 <No 29 Yet>"_s},
                       {{{17, 0x1E}}, u"Квест №_30 <?>"_s},
                   });
}

// The ends of the two ranges mean opposite things: 255 as first day never fires and as last day
// sets no limit, while 0 as first day sets no limit and as last day never fires.
TEST(Readings, Bytes10And11Days)
{
    // 254 is not a day here but the condition of a new day since the last talk.
    expectReadings(Info_For_Byte_10,
                   {
                       {{{10, 0}}, u"Данная запись сработает с начала игры"_s},
                       {{{10, 1}}, u"Данная запись сработает начиная с 1 дня"_s},
                       {{{10, 5}}, u"Данная запись сработает начиная с 5 дня"_s},
                       {{{10, 0xFE}},
                        u"Данная запись сработает только в новый день, после того дня, когда НПЦ говорил в последний раз"_s},
                       {{{10, 0xFF}}, u"Данная запись не сработает никогда!"_s},
                   });
    // 254 has no special meaning in byte 11 and is read as an ordinary last day.
    expectReadings(Info_For_Byte_11,
                   {
                       {{{11, 0}}, u"Данная запись не сработает никогда!"_s},
                       {{{11, 1}}, u"Данная запись сработает только до 1 дня"_s},
                       {{{11, 0xFE}}, u"Данная запись сработает только до 254 дня"_s},
                       {{{11, 0xFF}}, u"Ограничений на срабатование данной записи нет"_s},
                   });
}

// 0 has a text of its own and is not an empty value: it covers a friendly or direct approach and a
// hand-over. A code without a row, such as 255, reads as unknown.
TEST(Readings, Byte12ApproachCode)
{
    expectReadings(Info_For_Byte_12,
                   {
                       {{{12, 5}}, u"№_5 <Игрок повторяет вопрос>"_s},
                       {{{12, 0x13}}, u"№_19 <Игрок пытается говорить с НПЦ (дружеским) во время боя>"_s},
                       {{{12, 0}}, u"№_0 <Игрок говорит дружески или прямо, или запись получила управление от другой записи>"_s},
                       {{{12, 0xFF}}, u"№_255 <?>"_s},
                   });
}

// 0 lets anyone talk, 1 to 100 is a threshold, and from 101 the sentence says that the talk will
// probably never happen. 255 lies in that last range by number, so it has to be told apart first
// as "not checked".
TEST(Readings, Byte13Leadership)
{
    expectReadings(Info_For_Byte_13,
                   {
                       {{{13, 0}}, u"Данный НПЦ вступит в диалог с игроком независимо от его уровня лидерства"_s},
                       {{{13, 1}}, u"Данный НПЦ вступит в диалог с игроком, если его желание говорить (лидерство наемника и мнение НПЦ о нем) не меньше 1"_s},
                       {{{13, 0x64}}, u"Данный НПЦ вступит в диалог с игроком, если его желание говорить (лидерство наемника и мнение НПЦ о нем) не меньше 100"_s},
                       {{{13, 0x65}},
                        u"Вероятно данный НПЦ никогда не вступит в диалог с игроком: его желание говорить (лидерство наемника и мнение НПЦ о нем) должно быть не меньше 101"_s},
                       {{{13, 0xFF}},
                        u"Данная запись не проверяет желание НПЦ говорить с игроком"_s},
                   });
}

// Byte 14 is the first phrase and byte 15 the number of phrases, so the reading of byte 15 needs
// both bytes while that of byte 14 shows the phrase alone.
TEST(Readings, Bytes14And15Messages)
{
    expectReadings(Info_For_Byte_14,
                   {
                       {{{14, 0xFF}, {15, 1}}, u"НПЦ ничего не скажет"_s},
                       {{{14, 0x0C}, {15, 1}}, u"НПЦ скажет фразу №_12"_s},
                       {{{14, 0}, {15, 1}}, u"НПЦ скажет фразу №_0"_s},
                       {{{14, 0xFE}, {15, 1}}, u"НПЦ скажет фразу №_254"_s},
                   });
    // With phrase FF nothing is said, and any count but 01 is then reported. Otherwise 0 is
    // reported, 1 has its own sentence, and larger counts are shown as numbers: the noun has one
    // form for 2 to 4 and another from 5 on, which 22 and 255 take as well.
    expectReadings(Info_For_Byte_15,
                   {
                       {{{14, 0xFF}, {15, 1}}, u"НПЦ ничего не скажет"_s},
                       {{{14, 0xFF}, {15, 2}}, u"Байт 14 = 'FF' (НПЦ ничего не скажет), байт 15 должен быть равен '01'!"_s},
                       {{{14, 0xFF}, {15, 0}}, u"Байт 14 = 'FF' (НПЦ ничего не скажет), байт 15 должен быть равен '01'!"_s},
                       {{{14, 0x0C}, {15, 1}}, u"НПЦ скажет только фразу №_12"_s},
                       {{{14, 0x0C}, {15, 0}}, u"По умолчанию этот байт должен быть равен '01' !"_s},
                       {{{14, 0x0C}, {15, 2}}, u"НПЦ скажет 2 фразы, после фразы №_12 (включительно)"_s},
                       {{{14, 0x0C}, {15, 3}}, u"НПЦ скажет 3 фразы, после фразы №_12 (включительно)"_s},
                       {{{14, 0x0C}, {15, 4}}, u"НПЦ скажет 4 фразы, после фразы №_12 (включительно)"_s},
                       {{{14, 0x0C}, {15, 5}}, u"НПЦ скажет 5 фраз, после фразы №_12 (включительно)"_s},
                       {{{14, 0x0C}, {15, 0x16}}, u"НПЦ скажет 22 фраз, после фразы №_12 (включительно)"_s},
                       {{{14, 0}, {15, 0xFF}}, u"НПЦ скажет 255 фраз, после фразы №_0 (включительно)"_s},
                   });
}

// Four kinds of value: 255 hands nothing over, 0 has a merc in the sector speak, 1 stays with the
// same character, and 2 to 169 name another one.
TEST(Readings, Byte18NextNpc)
{
    // 0xA9 = 169 is the last number allowed and has no name, so its sentence keeps two spaces
    // where the name would be. 0xAA = 170 is the first one refused.
    expectReadings(Info_For_Byte_18,
                   {
                       {{{18, 0xFF}}, u"Данная запись не передает управление"_s},
                       {{{18, 0}}, u"Случайный наемник в секторе, который видит НПЦ, скажет свою фразу (байт 19), окно разговора закроется (№_#0)"_s},
                       {{{18, 1}}, u"Управление передается самому НПЦ (№_#1)"_s},
                       {{{18, 2}}, u"Управление передается Рысь (№_#2)"_s},
                       {{{18, 0xA9}}, u"Управление передается  (№_#169)"_s}, // NPC 169 has no name
                       {{{18, 0xAA}},
                        u"Запись не передаст управление #170 т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)"_s},
                       {{{18, 0xFE}},
                        u"Запись не передаст управление #254 т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)"_s},
                   });
}

// What byte 19 means depends on byte 18, so each case sets both. For a character, including 01 for
// itself, it is a record counted from 0: 0x31 = 49 is Record #50, and 0x32 = 50 is already past
// the file.
TEST(Readings, Byte19NextRecord)
{
    // With byte 18 at 00 the limit of 50 records does not apply, so 50 is an ordinary phrase.
    // Phrase 64 adds to its sentence the record that it sets off.
    expectReadings(Info_For_Byte_19,
                   {
                       {{{18, 0x3A}, {19, 0xFF}}, u"Данная запись не передает управление"_s},
                       {{{18, 0x3A}, {19, 0}}, u"Управление передается на запись №_0 (Record #1)"_s},
                       {{{18, 0x3A}, {19, 0x31}}, u"Управление передается на запись №_49 (Record #50)"_s},
                       {{{18, 0x3A}, {19, 0x32}}, u"№_50 - файл может иметь максимум 50 записей по 32 байта (0-49)"_s},
                       {{{18, 0x3A}, {19, 0xFE}}, u"№_254 - файл может иметь максимум 50 записей по 32 байта (0-49)"_s},
                       {{{18, 1}, {19, 0x32}}, u"№_50 - файл может иметь максимум 50 записей по 32 байта (0-49)"_s},
                       // after byte 18 = 00 byte 19 is the merc's own phrase (TriggerClosestMercWhoCanSeeNPC)
                       {{{18, 0}, {19, 0x32}}, u"Наемник скажет свою фразу №_50"_s},
                       {{{18, 0}, {19, 0}}, u"Наемник скажет свою фразу №_0"_s},
                       {{{18, 0}, {19, 64}}, u"Наемник скажет свою фразу №_64, затем сработает запись 6 Мигеля (#057)"_s},
                   });
}

// The filler in byte 32 keeps the first case from being an empty record, which would read as a bad
// record and not as an unknown byte.
TEST(Readings, Byte20ZeroByte)
{
    expectReadings(Info_For_Byte_20,
                   {
                       {{{20, 0}}, u"Unknown byte"_s},
                       {{{20, 1}}, u"Данный байт у всех существующих НПЦ = '00'!"_s},
                       {{{20, 0xFF}}, u"Данный байт у всех существующих НПЦ = '00'!"_s},
                   });
}

} // namespace
