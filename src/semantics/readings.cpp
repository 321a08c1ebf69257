#include "semantics/readings.h"

#include "language/language.h"
#include "semantics/reading_templates.h"

#include "document/hex.h"
#include "semantics/field_table.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"
#include "tables/table_texts.h"

#include <iterator>

using namespace Qt::StringLiterals;

// Every reading is written once, as a template over its output and its record: the QString
// of the window and the UTF-8 lines (or JSON strings) of corvane-tool get the same text from
// the same code, straight from the record's bytes or the window's cells, with each fixed
// text already in the output's encoding. The tables' texts come in the language in use.

namespace {

constexpr int LastItem = Position::ItemCount - 1;
constexpr int LastFact = Position::FactCount - 1;
using Position::QuestCount;
constexpr int LastNpc = Position::NpcNameCount - 1;
using npc::RecordCount;
constexpr int MaxLeadership = 100;
constexpr int NoneByte = 255;

constexpr TextPair IgnoredItem = u"Игнорируется"_tp;

unsigned num(int v)
{
    return static_cast<unsigned>(v);
}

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

// A table's row as a reading shows it. While Russian is in use: the row's own text in both
// encodings, nothing looked up or converted. While translating: the translator's text,
// written into the output as it comes.
struct ShownRow {
    TextPair source; // null: the code has no row
    QString translated;
    bool translating = false;

    bool isNull() const { return source.isNull(); }
    qsizetype size() const { return translating ? translated.size() : source.utf16.size(); }
    // The row's own text is `text`, whatever the language in use.
    bool is(TextPair text) const { return !isNull() && source.utf16 == text.utf16; }
};

ShownRow shown(TextPair source, const Position::TableTexts& table, qsizetype i)
{
    if (source.isNull() || !language::translating())
        return {source, {}, false};
    return {source, table.text(i), true};
}

ShownRow shownCode(int code, const Position::CodeTable& table)
{
    const TextPair source = Position::sourceRow(code, table);
    if (source.isNull() || !language::translating())
        return {source, {}, false};
    return {source, table.texts().text(table.indexOf(code)), true};
}

ShownRow itemName(int v) { return shown(Position::itemNameRow(v), Position::itemNameTable(), v); }
ShownRow fact(int v) { return shown(Position::factRow(v), Position::factTable(), v); }
ShownRow questStart(int v) { return shown(Position::questStartRow(v), Position::questStartTable(), v); }
ShownRow questEnd(int v) { return shown(Position::questEndRow(v), Position::questEndTable(), v); }
ShownRow npcName(int v) { return shown(Position::npcNameRow(v), Position::npcNameTable(), v); }
ShownRow approach(int v) { return shownCode(v, Position::approachCodeTable()); }
ShownRow action(int v) { return shownCode(v, Position::actionCodeTable()); }

template <class Out>
void put(Out& out, const ShownRow& row)
{
    if (row.translating)
        out.put(QStringView(row.translated));
    else
        out.put(row.source);
}

// A table's text for a code: its row, or the code in decimal when it has none.
template <class Out>
void rowOrNumber(Out& out, const ShownRow& row, int code)
{
    if (row.isNull())
        out.number(num(code));
    else
        put(out, row);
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
    const int v = wordAt(r, b);
    if (v <= LastFact) {
        out.put(u"Тригер №_"_tp);
        out.number(num(v));
        out.put(u" <"_tp);
        rowOrNumber(out, fact(v), v);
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
void codeReading(Out& out, int v, const ShownRow& row, qsizetype least)
{
    out.put(u"№_"_tp);
    out.number(num(v));
    out.put(u" <"_tp);
    if (!row.isNull() && row.size() >= least)
        put(out, row);
    else
        out.put(u"?"_tp);
    out.put(u">"_tp);
}

// bytes 1-2
template <class Out, class Record>
void bytes1_2(Out& out, const Record& r)
{
    const int v = wordAt(r, 1);
    if (v == 0)
        out.put(u"Эта запись будет сработывать всегда, без передачи на стандартные записи"_tp);
    else if (v == 2)
        out.put(u"Эта запись сработает только один раз во всей игре и управление передастся стандартной записи"_tp);
    else if (v == 4)
        out.put(u"Эта запись сработает всегда и при повторе управление передастся стандартные записи"_tp);
    else
        out.put(u"<?>"_tp);
}

// bytes 3-4
template <class Out, class Record>
void bytes3_4(Out& out, const Record& r)
{
    const int v = wordAt(r, 3);
    if (v > LastItem) {
        out.put(u"№_"_tp);
        out.number(num(v));
        out.put(u"<?>"_tp);
        return;
    }
    const ShownRow name = itemName(v);
    if (name.is(IgnoredItem)) {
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
}

// bytes 5-6
template <class Out, class Record>
void bytes5_6(Out& out, const Record& r)
{
    trigger(out, r, 5, TrueTrigger);
}

// bytes 7-8
template <class Out, class Record>
void bytes7_8(Out& out, const Record& r)
{
    trigger(out, r, 7, FalseTrigger);
}

// byte 9
template <class Out, class Record>
void byte9(Out& out, const Record& r)
{
    const int v = byteAt(r, 9);
    if (v == NoneByte) {
        out.put(u"№_-1 Запись не проверяет получение квеста игроком"_tp);
    } else if (v < QuestCount) {
        out.put(u"Квест №_"_tp);
        out.number(num(v));
        out.put(u" <"_tp);
        rowOrNumber(out, questStart(v), v);
        out.put(u"> уже должен быть получен игроком"_tp);
    } else {
        questNumberUnknown(out, v);
    }
}

// byte 10
template <class Out, class Record>
void byte10(Out& out, const Record& r)
{
    const int v = byteAt(r, 10);
    if (v == NoneByte) {
        out.put(u"Данная запись не сработает никогда!"_tp);
    } else if (v == 0) {
        out.put(u"Данная запись сработает с начала игры"_tp);
    } else {
        out.put(u"Данная запись сработает начиная с "_tp);
        out.number(num(v));
        out.put(u" дня"_tp);
    }
}

// byte 11
template <class Out, class Record>
void byte11(Out& out, const Record& r)
{
    const int v = byteAt(r, 11);
    if (v == NoneByte) {
        out.put(u"Ограничений на срабатование данной записи нет"_tp);
    } else if (v == 0) {
        out.put(u"Данная запись не сработает никогда!"_tp);
    } else {
        out.put(u"Данная запись сработает только до "_tp);
        out.number(num(v));
        out.put(u" дня"_tp);
    }
}

// byte 12: a code without a row shows as its number, at most three digits
template <class Out, class Record>
void byte12(Out& out, const Record& r)
{
    const int v = byteAt(r, 12);
    codeReading(out, v, approach(v), 4);
}

// byte 13
template <class Out, class Record>
void byte13(Out& out, const Record& r)
{
    const int v = byteAt(r, 13);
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
}

// byte 14
template <class Out, class Record>
void byte14(Out& out, const Record& r)
{
    const int v = byteAt(r, 14);
    if (v == NoneByte) {
        out.put(u"НПЦ ничего не скажет"_tp);
    } else {
        out.put(u"НПЦ скажет фразу №_"_tp);
        out.number(num(v));
    }
}

// byte 15
template <class Out, class Record>
void byte15(Out& out, const Record& r)
{
    const int m = byteAt(r, 14);
    const int n = byteAt(r, 15);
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
}

// byte 16
template <class Out, class Record>
void byte16(Out& out, const Record& r)
{
    const int v = byteAt(r, 16);
    if (v == NoneByte) {
        out.put(u"Данная запись не дает квестов"_tp);
    } else if (v < QuestCount) {
        out.put(u"Игрок получает квест №_"_tp);
        out.number(num(v));
        out.put(u" <"_tp);
        rowOrNumber(out, questStart(v), v);
        out.put(u">"_tp);
    } else {
        questNumberUnknown(out, v);
    }
}

// byte 17
template <class Out, class Record>
void byte17(Out& out, const Record& r)
{
    const int v = byteAt(r, 17);
    if (v == NoneByte) {
        out.put(u"Данная запись не принимает квестов"_tp);
    } else if (v < QuestCount) {
        out.put(u"Квест №_"_tp);
        out.number(num(v));
        out.put(u" <"_tp);
        rowOrNumber(out, questEnd(v), v);
        out.put(u">"_tp);
    } else {
        questNumberUnknown(out, v);
    }
}

// byte 18
template <class Out, class Record>
void byte18(Out& out, const Record& r)
{
    const int v = byteAt(r, 18);
    if (v == NoneByte) {
        out.put(u"Данная запись не передает управление"_tp);
    } else if (v <= LastNpc) {
        out.put(u"Управление передается "_tp);
        rowOrNumber(out, npcName(v), v);
        out.put(u" (№_#"_tp);
        out.number(num(v));
        out.put(u")"_tp);
    } else {
        out.put(u"Запись не передаст управление #"_tp);
        out.number(num(v));
        out.put(u" т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)"_tp);
    }
}

// byte 19: inside a record the first record of a file is number 0
template <class Out, class Record>
void byte19(Out& out, const Record& r)
{
    const int v = byteAt(r, 19);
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
}

// byte 20
template <class Out, class Record>
void byte20(Out& out, const Record& r)
{
    out.put(byteAt(r, 20) == 0 ? u"Unknown byte"_tp : u"Данный байт у всех существующих НПЦ = '00'!"_tp);
}

// bytes 21-22
template <class Out, class Record>
void bytes21_22(Out& out, const Record& r)
{
    trigger(out, r, 21, SetTrigger);
}

// bytes 23-24
template <class Out, class Record>
void bytes23_24(Out& out, const Record& r)
{
    const int v = wordAt(r, 23);
    if (v > LastItem) {
        out.put(u"№_"_tp);
        out.number(num(v));
        out.put(u" <?>"_tp);
        return;
    }
    const ShownRow name = itemName(v);
    if (name.is(IgnoredItem)) {
        out.put(u"НПЦ не пердает игроку ни каких предметов"_tp);
        return;
    }
    out.put(u"При выполнении всех условий предмет №_"_tp);
    out.number(num(v));
    out.put(u" <"_tp);
    rowOrNumber(out, name, v);
    out.put(u"> будет передан игроку "_tp);
}

// bytes 25-26
template <class Out, class Record>
void bytes25_26(Out& out, const Record& r)
{
        if (wordIsFF(r, 25)) {
            out.put(u"Данная запись не перемещает НПЦ"_tp);
        } else {
            out.put(u"НПЦ переместиться на координаты "_tp);
            out.number(num(wordAt(r, 25)));
        }
}

// bytes 27-28: a code without a row shows as its number, at most five digits
template <class Out, class Record>
void bytes27_28(Out& out, const Record& r)
{
    const int v = wordAt(r, 27);
    codeReading(out, v, action(v), 6);
}

// bytes 29-32
template <class Out, class Record>
void bytes29_32(Out& out, const Record& r)
{
    bool zero = true;
    for (int b = 29; b <= 32 && zero; ++b)
        zero = isZeroByte(r, b);
    out.put(zero ? u"Unknown bytes"_tp : u"Данные байты у всех существующих НПЦ = '00'!"_tp);
}

// The record as the window's cells show it, for the sentence templates.
const Cells& templateCells(const Cells& cells)
{
    return cells;
}

Cells templateCells(const NpcRecord& record)
{
    return cellsOf(record);
}

// The readings in the order of Fields; an empty record reads "Bad record" whatever the field.
// While a translation is in use a reading is made from its sentence template in that language
// (reading_templates.h); the Russian texts are written straight into the output.
template <class Out, class Record>
void reading(Out& out, int field, const Record& r)
{
    if (language::translating()) {
        out.put(QStringView(templateReading(field, templateCells(r))));
        return;
    }
    if (isAllZero(r)) {
        out.put(u"Bad record"_tp);
        return;
    }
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
    return language::translate("Readings", "Bad record");
}
