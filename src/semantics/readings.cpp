#include "semantics/readings.h"

#include "document/hex.h"
#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/reading_templates.h"
#include "tables/codes.h"
#include "tables/decimal_code.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include <cstdint>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The cell's text is exactly the two characters `high` `low`.
bool cellIs(const QString& text, char16_t high, char16_t low)
{
    return text.size() == 2 && text[0] == high && text[1] == low;
}

// Both bytes of the word at b are "FF" as text.
bool wordCellsAreFF(const Cells& cells, int b)
{
    return cellIs(cellAt(cells, b), u'F', u'F') && cellIs(cellAt(cells, b + 1), u'F', u'F');
}

// The decimal text of a number as QString::number writes it, held in place: a reading
// concatenates it straight into its result, with neither the locale machinery of
// QString::number nor a string of its own (together most of a reading's time).
class Decimal {
public:
    explicit Decimal(int v)
    {
        // Negative values through unsigned arithmetic, so that INT_MIN has a magnitude too.
        unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
        do {
            digits_[Capacity - ++size_] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (v < 0)
            digits_[Capacity - ++size_] = u'-';
    }
    // The size is kept in a byte, so the compiler sees that it is small and never negative.
    qsizetype size() const { return size_; }
    QStringView view() const { return QStringView(digits_ + (Capacity - size_), size_); }

private:
    static constexpr int Capacity = 11; // "-2147483648"
    char16_t digits_[Capacity];
    std::uint8_t size_ = 0;
};

} // namespace

// A Decimal takes part in QStringBuilder concatenations like a QStringView of its digits.
template <> struct QConcatenable<Decimal> {
    using type = Decimal;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(const Decimal& d) { return d.size(); }
    static void appendTo(const Decimal& d, QChar*& out) { QConcatenable<QStringView>::appendTo(d.view(), out); }
};

namespace {

Decimal num(int v)
{
    return Decimal(v);
}

constexpr int LastItem = Position::ItemCount - 1;
constexpr int LastFact = Position::FactCount - 1;
using Position::QuestCount;
constexpr int LastNpc = Position::NpcNameCount - 1;
using npc::RecordCount;
constexpr int MaxLeadership = 100;
constexpr int NoneByte = 255;

// The three trigger fields share one rule with their own texts.
struct TriggerTexts {
    const char16_t* notTested; // both cells "FF"
    const char16_t* tail;      // after "Тригер №_" + v + " <" + fact
    const char16_t* tooLarge;  // after "№_" + v
};

QString triggerReading(const Cells& cells, int b, const TriggerTexts& texts)
{
    if (isAllZero(cells))
        return BadRecordText;
    if (wordCellsAreFF(cells, b))
        return Position::rowText(texts.notTested);
    const int v = wordAt(cells, b);
    if (v <= LastFact)
        return u"Тригер №_"_s + num(v) + u" <"_s + Position::factText(v) + QStringView(texts.tail);
    return u"№_"_s + num(v) + QStringView(texts.tooLarge);
}

QString questNumberUnknown(int v)
{
    return u"Квест №_"_s + num(v) + u" <?>"_s;
}

} // namespace

QString Info_For_Bytes_1_2(const Cells& cells)
{
    if (language::translating())
        return templateReading(0, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const QString digits = cellAt(cells, 1) + cellAt(cells, 2);
    if (digits == u"0000"_s)
        return u"Эта запись будет сработывать всегда, без передачи на стандартные записи"_s;
    if (digits == u"0200"_s)
        return u"Эта запись сработает только один раз во всей игре и управление передастся стандартной записи"_s;
    if (digits == u"0400"_s)
        return u"Эта запись сработает всегда и при повторе управление передастся стандартные записи"_s;
    return u"<?>"_s;
}

QString Info_For_Bytes_3_4(const Cells& cells)
{
    if (language::translating())
        return templateReading(1, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = wordAt(cells, 3);
    if (v <= LastItem) {
        if (v == 0) // item 0, "Игнорируется": nothing to have
            return u"№_"_s + num(v) + u" Запись не проверят наличия у НПЦ предметов"_s;
        return u"Предмет №_"_s + num(v) + u" <"_s + Position::itemNameOf(v) + u"> должен быть у НПЦ"_s;
    }
    return u"№_"_s + num(v) + u"<?>"_s;
}

QString Info_For_Bytes_5_6(const Cells& cells)
{
    if (language::translating())
        return templateReading(2, cells);
    return triggerReading(cells, 5,
                          {u"Данная запись не проверяет тригеры на логические значение True",
                           u"> должен быть выполнен",
                           u"   слишком большое число! (всего 500 тригеров (0-499))"});
}

QString Info_For_Bytes_7_8(const Cells& cells)
{
    if (language::translating())
        return templateReading(3, cells);
    return triggerReading(cells, 7,
                          {u"Данная запись не проверяет тригеры на логические значение False",
                           u"> не должен быть выполненым",
                           u"   слишком большое число! (всего 500 тригеров (0-499))"});
}

QString Info_For_Byte_9(const Cells& cells)
{
    if (language::translating())
        return templateReading(4, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 9);
    if (v == NoneByte)
        return u"№_-1 Запись не проверяет получение квеста игроком"_s;
    if (v < QuestCount)
        return u"Квест №_"_s + num(v) + u" <"_s + Position::questStartText(v)
               + u"> уже должен быть получен игроком"_s;
    return questNumberUnknown(v);
}

QString Info_For_Byte_10(const Cells& cells)
{
    if (language::translating())
        return templateReading(5, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 10);
    if (v == NoneByte)
        return u"Данная запись не сработает никогда!"_s;
    if (v == 0)
        return u"Данная запись сработает с начала игры"_s;
    return u"Данная запись сработает начиная с "_s + num(v) + u" дня"_s;
}

QString Info_For_Byte_11(const Cells& cells)
{
    if (language::translating())
        return templateReading(6, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 11);
    if (v == NoneByte)
        return u"Ограничений на срабатование данной записи нет"_s;
    if (v == 0)
        return u"Данная запись не сработает никогда!"_s;
    return u"Данная запись сработает только до "_s + num(v) + u" дня"_s;
}

QString Info_For_Byte_12(const Cells& cells)
{
    if (language::translating())
        return templateReading(7, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 12);
    QString t = Position::approachText(v);
    // Without a row the text is still the number, at most three digits.
    if (t.size() < 4)
        t = u"?"_s;
    return u"№_"_s + num(v) + u" <"_s + t + u">"_s;
}

QString Info_For_Byte_13(const Cells& cells)
{
    if (language::translating())
        return templateReading(8, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 13);
    if (v > MaxLeadership)
        return u"Вероятно данный НПЦ никогда не вступит в диалог с игроком. (Ур. лид. должен быть "_s + num(v)
               + u")"_s;
    if (v == 0)
        return u"Данный НПЦ вступит в диалог с игроком независимо от его уровня лидерства"_s;
    return u"Данный НПЦ вступит в диалог с игроком, при уровене лидерства игрока > "_s + num(v);
}

QString Info_For_Byte_14(const Cells& cells)
{
    if (language::translating())
        return templateReading(9, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 14);
    if (v == NoneByte)
        return u"НПЦ ничего не скажет"_s;
    return u"НПЦ скажет фразу №_"_s + num(v);
}

QString Info_For_Byte_15(const Cells& cells)
{
    if (language::translating())
        return templateReading(10, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int m = byteAt(cells, 14);
    const int n = byteAt(cells, 15);
    if (m == NoneByte && n == 1)
        return u"НПЦ ничего не скажет"_s;
    if (m == NoneByte)
        return u"Байт 14 = 'FF' (НПЦ ничего не скажет), байт 15 должен быть равен '01'!"_s;
    if (n == 1)
        return u"НПЦ скажет только фразу №_"_s + num(m);
    if (n == 0)
        return u"По умолчанию этот байт должен быть равен '01' !"_s;
    const QString w = n >= 2 && n <= 4 ? u" фразы"_s : u" фраз"_s;
    return u"НПЦ скажет "_s + num(n) + w + u", после фразы №_"_s + num(m) + u" (включительно)"_s;
}

QString Info_For_Byte_16(const Cells& cells)
{
    if (language::translating())
        return templateReading(11, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 16);
    if (v == NoneByte)
        return u"Данная запись не дает квестов"_s;
    if (v < QuestCount)
        return u"Игрок получает квест №_"_s + num(v) + u" <"_s + Position::questStartText(v) + u">"_s;
    return questNumberUnknown(v);
}

QString Info_For_Byte_17(const Cells& cells)
{
    if (language::translating())
        return templateReading(12, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 17);
    if (v == NoneByte)
        return u"Данная запись не принимает квестов"_s;
    if (v < QuestCount)
        return u"Квест №_"_s + num(v) + u" <"_s + Position::questEndText(v) + u">"_s;
    return questNumberUnknown(v);
}

QString Info_For_Byte_18(const Cells& cells)
{
    if (language::translating())
        return templateReading(13, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 18);
    if (v == NoneByte)
        return u"Данная запись не передает управление"_s;
    if (v <= LastNpc)
        return u"Управление передается "_s + Position::npcNameOf(v) + u" (№_#"_s + num(v) + u")"_s;
    return u"Запись не передаст управление #"_s + num(v)
           + u" т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)"_s;
}

QString Info_For_Byte_19(const Cells& cells)
{
    if (language::translating())
        return templateReading(14, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = byteAt(cells, 19);
    if (v == NoneByte)
        return u"Данная запись не передает управление"_s;
    // Inside a record the first record of a file is number 0; the window shows it as Record #1.
    if (v < RecordCount)
        return u"Управление передается на запись №_"_s + num(v) + u" (Record #"_s + num(v + 1) + u")"_s;
    return u"№_"_s + num(v) + u" - файл может иметь максимум 50 записей по 32 байта (0-49)"_s;
}

QString Info_For_Byte_20(const Cells& cells)
{
    if (language::translating())
        return templateReading(15, cells);
    if (isAllZero(cells))
        return BadRecordText;
    if (byteAt(cells, 20) == 0)
        return u"Unknown byte"_s;
    return u"Данный байт у всех существующих НПЦ = '00'!"_s;
}

QString Info_For_Bytes_21_22(const Cells& cells)
{
    if (language::translating())
        return templateReading(16, cells);
    return triggerReading(cells, 21,
                          {u"Данная запись не переводит тригеры в логическое значение True",
                           u"> будет переведен в значение True",
                           u" слишком большое число! (всего 500 тригеров (0-499))"});
}

QString Info_For_Bytes_23_24(const Cells& cells)
{
    if (language::translating())
        return templateReading(17, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = wordAt(cells, 23);
    if (v <= LastItem) {
        if (v == 0) // item 0, "Игнорируется": nothing to hand
            return u"НПЦ не пердает игроку ни каких предметов"_s;
        return u"При выполнении всех условий предмет №_"_s + num(v) + u" <"_s + Position::itemNameOf(v)
               + u"> будет передан игроку "_s;
    }
    return u"№_"_s + num(v) + u" <?>"_s;
}

QString Info_For_Bytes_25_26(const Cells& cells)
{
    if (language::translating())
        return templateReading(18, cells);
    if (isAllZero(cells))
        return BadRecordText;
    if (wordCellsAreFF(cells, 25))
        return u"Данная запись не перемещает НПЦ"_s;
    return u"НПЦ переместиться на координаты "_s + num(wordAt(cells, 25));
}

QString Info_For_Bytes_27_28(const Cells& cells)
{
    if (language::translating())
        return templateReading(19, cells);
    if (isAllZero(cells))
        return BadRecordText;
    const int v = wordAt(cells, 27);
    QString t = Position::actionText(v);
    // Without a row the text is still the number, at most five digits.
    if (t.size() < 6)
        t = u"?"_s;
    return u"№_"_s + num(v) + u" <"_s + t + u">"_s;
}

QString Info_For_Bytes_29_32(const Cells& cells)
{
    if (language::translating())
        return templateReading(20, cells);
    if (isAllZero(cells))
        return BadRecordText;
    for (int b = 29; b <= 32; ++b)
        if (!cellIs(cellAt(cells, b), u'0', u'0'))
            return u"Данные байты у всех существующих НПЦ = '00'!"_s;
    return u"Unknown bytes"_s;
}

QString fieldReading(int fieldIndex, const Cells& cells)
{
    using Reading = QString (*)(const Cells&);
    // In the order of Fields.
    static constexpr Reading Readings[] = {
        Info_For_Bytes_1_2,   Info_For_Bytes_3_4,   Info_For_Bytes_5_6,   Info_For_Bytes_7_8,
        Info_For_Byte_9,      Info_For_Byte_10,     Info_For_Byte_11,     Info_For_Byte_12,
        Info_For_Byte_13,     Info_For_Byte_14,     Info_For_Byte_15,     Info_For_Byte_16,
        Info_For_Byte_17,     Info_For_Byte_18,     Info_For_Byte_19,     Info_For_Byte_20,
        Info_For_Bytes_21_22, Info_For_Bytes_23_24, Info_For_Bytes_25_26, Info_For_Bytes_27_28,
        Info_For_Bytes_29_32,
    };
    static_assert(std::size(Readings) == FieldCount);
    if (fieldIndex < 0 || fieldIndex >= FieldCount)
        return QString();
    return Readings[fieldIndex](cells);
}

QString badRecordText()
{
    return language::translate("Readings", "Bad record");
}
