#include "semantics/readings.h"

#include "document/hex.h"
#include "semantics/field_table.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include <iterator>

using namespace Qt::StringLiterals;

// Every reading is written once, as a template over its output: the QString of the window
// and the UTF-8 lines of corvane-tool get the same text from the same code, straight from the
// record's bytes, with each fixed text already in the output's encoding.

namespace {

constexpr int LastItem = 350;
constexpr int LastFact = 499;
constexpr int QuestCount = 30;
constexpr int LastNpc = 169;
constexpr int RecordCount = 50;
constexpr int MaxLeadership = 100;
constexpr int NoneByte = 255;

constexpr TextPair IgnoredItem = u"Игнорируется"_tp;

unsigned num(int v)
{
    return static_cast<unsigned>(v);
}

// A reading asks its record four things, answered either from the record's bytes or from the
// window's cell texts. The cells are parsed only where a reading looks, as the window reads
// one field at a time.
struct CellTexts {
    const Cells& cells;
};

int byteOf(const NpcRecord& r, int b) { return r.byte(b); }
int byteOf(const CellTexts& r, int b) { return Position::hexPairValue(r.cells[static_cast<size_t>(b - 1)]); }

// The record is the empty one: 32 bytes 00.
bool isEmptyRecord(const NpcRecord& r) { return r.allZero(); }
bool isEmptyRecord(const CellTexts& r) { return recordIsAllZero(r.cells); }

// Byte b is there and 00 (the missing bytes of a short record are not).
bool isZeroByte(const NpcRecord& r, int b) { return b <= r.size && r.byte(b) == 0; }
bool isZeroByte(const CellTexts& r, int b)
{
    const QString& c = r.cells[static_cast<size_t>(b - 1)];
    return c.size() == 2 && c[0] == u'0' && c[1] == u'0';
}

template <class Record>
int wordOf(const Record& r, int b)
{
    return byteOf(r, b) + 256 * byteOf(r, b + 1);
}

// Both bytes of the word at b are FF.
template <class Record>
bool wordIsFF(const Record& r, int b)
{
    return byteOf(r, b) == 0xFF && byteOf(r, b + 1) == 0xFF;
}

// A table's text for a code: its row, or the code in decimal when it has none.
template <class Out>
void rowOrNumber(Out& out, TextPair row, int code)
{
    if (row.isNull())
        out.number(num(code));
    else
        out.put(row);
}

bool isIgnoredItem(TextPair row)
{
    return !row.isNull() && row.utf16 == IgnoredItem.utf16;
}

// The three trigger fields share one rule with their own texts.
struct TriggerTexts {
    TextPair notTested; // both bytes FF
    TextPair tail;      // after "Тригер №_" + v + " <" + fact
    TextPair tooLarge;  // after "№_" + v
};

constexpr TriggerTexts TrueTrigger = {u"Данная запись не проверяет тригеры на логические значение True"_tp,
                                      u"> должен быть выполнен"_tp,
                                      u"   слишком большое число! (всего 500 тригеров (0-499))"_tp};
constexpr TriggerTexts FalseTrigger = {u"Данная запись не проверяет тригеры на логические значение False"_tp,
                                       u"> не должен быть выполненым"_tp,
                                       u"   слишком большое число! (всего 500 тригеров (0-499))"_tp};
constexpr TriggerTexts SetTrigger = {u"Данная запись не переводит тригеры в логическое значение True"_tp,
                                     u"> будет переведен в значение True"_tp,
                                     u" слишком большое число! (всего 500 тригеров (0-499))"_tp};

template <class Out, class Record>
void trigger(Out& out, const Record& r, int b, const TriggerTexts& texts)
{
    if (wordIsFF(r, b)) {
        out.put(texts.notTested);
        return;
    }
    const int v = wordOf(r, b);
    if (v <= LastFact) {
        out.put(u"Тригер №_"_tp);
        out.number(num(v));
        out.put(u" <"_tp);
        rowOrNumber(out, Position::factRow(v), v);
        out.put(texts.tail);
        return;
    }
    out.put(u"№_"_tp);
    out.number(num(v));
    out.put(texts.tooLarge);
}

template <class Out>
void questNumberUnknown(Out& out, int v)
{
    out.put(u"Квест №_"_tp);
    out.number(num(v));
    out.put(u" <?>"_tp);
}

// "№_" v " <" text ">" for the approach and action codes: the row's text when it has at least
// `least` characters (a code without a row would show as its number, which is shorter), "?" else.
template <class Out>
void codeReading(Out& out, int v, TextPair row, qsizetype least)
{
    out.put(u"№_"_tp);
    out.number(num(v));
    out.put(u" <"_tp);
    if (!row.isNull() && row.utf16.size() >= least)
        out.put(row);
    else
        out.put(u"?"_tp);
    out.put(u">"_tp);
}

template <class Out, class Record>
void reading(Out& out, int field, const Record& r)
{
    if (isEmptyRecord(r)) {
        out.put(u"Bad record"_tp);
        return;
    }
    switch (field) {
    case 0: { // bytes 1-2
        const int v = wordOf(r, 1);
        if (v == 0)
            out.put(u"Эта запись будет сработывать всегда, без передачи на стандартные записи"_tp);
        else if (v == 2)
            out.put(u"Эта запись сработает только один раз во всей игре и управление передастся стандартной записи"_tp);
        else if (v == 4)
            out.put(u"Эта запись сработает всегда и при повторе управление передастся стандартные записи"_tp);
        else
            out.put(u"<?>"_tp);
        return;
    }
    case 1: { // bytes 3-4
        const int v = wordOf(r, 3);
        if (v > LastItem) {
            out.put(u"№_"_tp);
            out.number(num(v));
            out.put(u"<?>"_tp);
            return;
        }
        const TextPair name = Position::itemNameRow(v);
        if (isIgnoredItem(name)) {
            out.put(u"№_"_tp);
            out.number(num(v));
            out.put(u" Запись не проверят наличия у НПЦ предметов"_tp);
            return;
        }
        out.put(u"Предмет №_"_tp);
        out.number(num(v));
        out.put(u" <"_tp);
        rowOrNumber(out, name, v);
        out.put(u"> должен быть у НПЦ"_tp);
        return;
    }
    case 2: // bytes 5-6
        trigger(out, r, 5, TrueTrigger);
        return;
    case 3: // bytes 7-8
        trigger(out, r, 7, FalseTrigger);
        return;
    case 4: { // byte 9
        const int v = byteOf(r, 9);
        if (v == NoneByte) {
            out.put(u"№_-1 Запись не проверяет получение квеста игроком"_tp);
        } else if (v < QuestCount) {
            out.put(u"Квест №_"_tp);
            out.number(num(v));
            out.put(u" <"_tp);
            rowOrNumber(out, Position::questStartRow(v), v);
            out.put(u"> уже должен быть получен игроком"_tp);
        } else {
            questNumberUnknown(out, v);
        }
        return;
    }
    case 5: { // byte 10
        const int v = byteOf(r, 10);
        if (v == NoneByte) {
            out.put(u"Данная запись не сработает никогда!"_tp);
        } else if (v == 0) {
            out.put(u"Данная запись сработает с начала игры"_tp);
        } else {
            out.put(u"Данная запись сработает начиная с "_tp);
            out.number(num(v));
            out.put(u" дня"_tp);
        }
        return;
    }
    case 6: { // byte 11
        const int v = byteOf(r, 11);
        if (v == NoneByte) {
            out.put(u"Ограничений на срабатование данной записи нет"_tp);
        } else if (v == 0) {
            out.put(u"Данная запись не сработает никогда!"_tp);
        } else {
            out.put(u"Данная запись сработает только до "_tp);
            out.number(num(v));
            out.put(u" дня"_tp);
        }
        return;
    }
    case 7: { // byte 12: a code without a row shows as its number, at most three digits
        const int v = byteOf(r, 12);
        codeReading(out, v, Position::approachRow(v), 4);
        return;
    }
    case 8: { // byte 13
        const int v = byteOf(r, 13);
        if (v > MaxLeadership) {
            out.put(u"Вероятно данный НПЦ никогда не вступит в диалог с игроком. (Ур. лид. должен быть "_tp);
            out.number(num(v));
            out.put(u")"_tp);
        } else if (v == 0) {
            out.put(u"Данный НПЦ вступит в диалог с игроком независимо от его уровня лидерства"_tp);
        } else {
            out.put(u"Данный НПЦ вступит в диалог с игроком, при уровене лидерства игрока > "_tp);
            out.number(num(v));
        }
        return;
    }
    case 9: { // byte 14
        const int v = byteOf(r, 14);
        if (v == NoneByte) {
            out.put(u"НПЦ ничего не скажет"_tp);
        } else {
            out.put(u"НПЦ скажет фразу №_"_tp);
            out.number(num(v));
        }
        return;
    }
    case 10: { // byte 15
        const int m = byteOf(r, 14);
        const int n = byteOf(r, 15);
        if (m == NoneByte && n == 1) {
            out.put(u"НПЦ ничего не скажет"_tp);
        } else if (m == NoneByte) {
            out.put(u"Байт 14 = 'FF' (НПЦ ничего не скажет), байт 15 должен быть равен '01'!"_tp);
        } else if (n == 1) {
            out.put(u"НПЦ скажет только фразу №_"_tp);
            out.number(num(m));
        } else if (n == 0) {
            out.put(u"По умолчанию этот байт должен быть равен '01' !"_tp);
        } else {
            out.put(u"НПЦ скажет "_tp);
            out.number(num(n));
            out.put(n >= 2 && n <= 4 ? u" фразы"_tp : u" фраз"_tp);
            out.put(u", после фразы №_"_tp);
            out.number(num(m));
            out.put(u" (включительно)"_tp);
        }
        return;
    }
    case 11: { // byte 16
        const int v = byteOf(r, 16);
        if (v == NoneByte) {
            out.put(u"Данная запись не дает квестов"_tp);
        } else if (v < QuestCount) {
            out.put(u"Игрок получает квест №_"_tp);
            out.number(num(v));
            out.put(u" <"_tp);
            rowOrNumber(out, Position::questStartRow(v), v);
            out.put(u">"_tp);
        } else {
            questNumberUnknown(out, v);
        }
        return;
    }
    case 12: { // byte 17
        const int v = byteOf(r, 17);
        if (v == NoneByte) {
            out.put(u"Данная запись не принимает квестов"_tp);
        } else if (v < QuestCount) {
            out.put(u"Квест №_"_tp);
            out.number(num(v));
            out.put(u" <"_tp);
            rowOrNumber(out, Position::questEndRow(v), v);
            out.put(u">"_tp);
        } else {
            questNumberUnknown(out, v);
        }
        return;
    }
    case 13: { // byte 18
        const int v = byteOf(r, 18);
        if (v == NoneByte) {
            out.put(u"Данная запись не передает управление"_tp);
        } else if (v <= LastNpc) {
            out.put(u"Управление передается "_tp);
            rowOrNumber(out, Position::npcNameRow(v), v);
            out.put(u" (№_#"_tp);
            out.number(num(v));
            out.put(u")"_tp);
        } else {
            out.put(u"Запись не передаст управление #"_tp);
            out.number(num(v));
            out.put(u" т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)"_tp);
        }
        return;
    }
    case 14: { // byte 19: inside a record the first record of a file is number 0
        const int v = byteOf(r, 19);
        if (v == NoneByte) {
            out.put(u"Данная запись не передает управление"_tp);
        } else if (v < RecordCount) {
            out.put(u"Управление передается на запись №_"_tp);
            out.number(num(v));
            out.put(u" (Record #"_tp);
            out.number(num(v + 1));
            out.put(u")"_tp);
        } else {
            out.put(u"№_"_tp);
            out.number(num(v));
            out.put(u" - файл может иметь максимум 50 записей по 32 байта (0-49)"_tp);
        }
        return;
    }
    case 15: // byte 20
        out.put(byteOf(r, 20) == 0 ? u"Unknown byte"_tp : u"Данный байт у всех существующих НПЦ = '00'!"_tp);
        return;
    case 16: // bytes 21-22
        trigger(out, r, 21, SetTrigger);
        return;
    case 17: { // bytes 23-24
        const int v = wordOf(r, 23);
        if (v > LastItem) {
            out.put(u"№_"_tp);
            out.number(num(v));
            out.put(u" <?>"_tp);
            return;
        }
        const TextPair name = Position::itemNameRow(v);
        if (isIgnoredItem(name)) {
            out.put(u"НПЦ не пердает игроку ни каких предметов"_tp);
            return;
        }
        out.put(u"При выполнении всех условий предмет №_"_tp);
        out.number(num(v));
        out.put(u" <"_tp);
        rowOrNumber(out, name, v);
        out.put(u"> будет передан игроку "_tp);
        return;
    }
    case 18: // bytes 25-26
        if (wordIsFF(r, 25)) {
            out.put(u"Данная запись не перемещает НПЦ"_tp);
        } else {
            out.put(u"НПЦ переместиться на координаты "_tp);
            out.number(num(wordOf(r, 25)));
        }
        return;
    case 19: { // bytes 27-28: a code without a row shows as its number, at most five digits
        const int v = wordOf(r, 27);
        codeReading(out, v, Position::actionRow(v), 6);
        return;
    }
    case 20: { // bytes 29-32
        bool zero = true;
        for (int b = 29; b <= 32 && zero; ++b)
            zero = isZeroByte(r, b);
        out.put(zero ? u"Unknown bytes"_tp : u"Данные байты у всех существующих НПЦ = '00'!"_tp);
        return;
    }
    default:
        return;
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
    return readingString(field, CellTexts{cells});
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

bool recordIsAllZero(const Cells& cells)
{
    for (const QString& c : cells)
        if (c.size() != 2 || c[0] != u'0' || c[1] != u'0')
            return false;
    return true;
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
