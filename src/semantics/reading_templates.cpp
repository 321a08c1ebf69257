#include "semantics/reading_templates.h"

#include "language/language.h"
#include "semantics/field_table.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int LastItem = Position::ItemCount - 1;
constexpr int LastFact = Position::FactCount - 1;
constexpr int LastNpc = Position::NpcNameCount - 1;
constexpr int MaxLeadership = 100;
constexpr int NoneByte = 255;

// The templates of one reading's field, with the number v filled in as decimal text.
class Sentences {
public:
    Sentences(const Cells& cells, ReadingTemplateText text) : cells_(cells), text_(text) {}

    const Cells& cells() const { return cells_; }
    QString operator()(const char* source) const { return text_(source); }
    QString operator()(const char* source, int a) const { return text_(source).arg(a); }
    QString operator()(const char* source, int a, const QString& b) const
    {
        return text_(source).arg(QString::number(a), b);
    }
    QString operator()(const char* source, const QString& a, int b) const
    {
        return text_(source).arg(a, QString::number(b));
    }
    QString operator()(const char* source, int a, int b) const
    {
        return text_(source).arg(QString::number(a), QString::number(b));
    }

private:
    const Cells& cells_;
    ReadingTemplateText text_;
};

bool cellIs(const Cells& cells, int b, QStringView text)
{
    return cellAt(cells, b) == text;
}

bool wordCellsAreFF(const Cells& cells, int b)
{
    return cellIs(cells, b, u"FF") && cellIs(cells, b + 1, u"FF");
}

// The text of a sparse table's row, or "?" when the code has none.
QString codeRowOrQuestion(const Position::CodeTable& table, int code)
{
    const qsizetype i = table.indexOf(code);
    return i >= 0 ? table.texts().text(i) : u"?"_s;
}

struct TriggerTemplates {
    const char* notTested;
    const char* fact;
    const char* tooLarge;
};

QString triggerReading(const Sentences& s, int b, const TriggerTemplates& t)
{
    if (wordCellsAreFF(s.cells(), b))
        return s(t.notTested);
    const int v = wordAt(s.cells(), b);
    if (v <= LastFact)
        return s(t.fact, v, Position::factText(v));
    return s(t.tooLarge, v);
}

QString questUnknown(const Sentences& s, int v)
{
    return s(QT_TRANSLATE_NOOP("Readings", "Квест №_%1 <?>"), v);
}

QString fieldSentence(int fieldIndex, const Sentences& s)
{
    const Cells& cells = s.cells();
    const Field& field = Fields[static_cast<size_t>(fieldIndex)];
    const int first = field.firstCell;
    const int v = field.width == FieldWidth::Word   ? wordAt(cells, first)
                  : field.width == FieldWidth::Byte ? byteAt(cells, first)
                                                    : 0;
    switch (first) {
    case 1: {
        if (cellIs(cells, 1, u"00") && cellIs(cells, 2, u"00"))
            return s(QT_TRANSLATE_NOOP("Readings", "Эта запись будет сработывать всегда, без передачи на стандартные записи"));
        if (cellIs(cells, 1, u"02") && cellIs(cells, 2, u"00"))
            return s(QT_TRANSLATE_NOOP(
                "Readings", "Эта запись сработает только один раз во всей игре и управление передастся стандартной записи"));
        if (cellIs(cells, 1, u"04") && cellIs(cells, 2, u"00"))
            return s(QT_TRANSLATE_NOOP(
                "Readings", "Эта запись сработает всегда и при повторе управление передастся стандартные записи"));
        return s(QT_TRANSLATE_NOOP("Readings", "<?>"));
    }
    case 3:
        if (v == 0) // item 0, "Игнорируется": nothing to have
            return s(QT_TRANSLATE_NOOP("Readings", "№_%1 Запись не проверят наличия у НПЦ предметов"), v);
        if (v <= LastItem)
            return s(QT_TRANSLATE_NOOP("Readings", "Предмет №_%1 <%2> должен быть у НПЦ"), v, Position::itemNameOf(v));
        return s(QT_TRANSLATE_NOOP("Readings", "№_%1<?>"), v);
    case 5:
        return triggerReading(
            s, 5,
            {QT_TRANSLATE_NOOP("Readings", "Данная запись не проверяет тригеры на логические значение True"),
             QT_TRANSLATE_NOOP("Readings", "Тригер №_%1 <%2> должен быть выполнен"),
             QT_TRANSLATE_NOOP("Readings", "№_%1   слишком большое число! (всего 500 тригеров (0-499))")});
    case 7:
        return triggerReading(
            s, 7,
            {QT_TRANSLATE_NOOP("Readings", "Данная запись не проверяет тригеры на логические значение False"),
             QT_TRANSLATE_NOOP("Readings", "Тригер №_%1 <%2> не должен быть выполненым"),
             QT_TRANSLATE_NOOP("Readings", "№_%1   слишком большое число! (всего 500 тригеров (0-499))")});
    case 9:
        if (v == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings", "№_-1 Запись не проверяет получение квеста игроком"));
        if (v < Position::QuestCount)
            return s(QT_TRANSLATE_NOOP("Readings", "Квест №_%1 <%2> уже должен быть получен игроком"), v,
                     Position::questStartText(v));
        return questUnknown(s, v);
    case 10:
        if (v == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings", "Данная запись не сработает никогда!"));
        if (v == 0)
            return s(QT_TRANSLATE_NOOP("Readings", "Данная запись сработает с начала игры"));
        return s(QT_TRANSLATE_NOOP("Readings", "Данная запись сработает начиная с %1 дня"), v);
    case 11:
        if (v == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings", "Ограничений на срабатование данной записи нет"));
        if (v == 0)
            return s(QT_TRANSLATE_NOOP("Readings", "Данная запись не сработает никогда!"));
        return s(QT_TRANSLATE_NOOP("Readings", "Данная запись сработает только до %1 дня"), v);
    case 12:
        return s(QT_TRANSLATE_NOOP("Readings", "№_%1 <%2>"), v, codeRowOrQuestion(Position::approachCodeTable(), v));
    case 13:
        if (v > MaxLeadership)
            return s(QT_TRANSLATE_NOOP(
                         "Readings",
                         "Вероятно данный НПЦ никогда не вступит в диалог с игроком. (Ур. лид. должен быть %1)"),
                     v);
        if (v == 0)
            return s(QT_TRANSLATE_NOOP("Readings",
                                       "Данный НПЦ вступит в диалог с игроком независимо от его уровня лидерства"));
        return s(QT_TRANSLATE_NOOP("Readings", "Данный НПЦ вступит в диалог с игроком, при уровене лидерства игрока > %1"),
                 v);
    case 14:
        if (v == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings", "НПЦ ничего не скажет"));
        return s(QT_TRANSLATE_NOOP("Readings", "НПЦ скажет фразу №_%1"), v);
    case 15: {
        const int m = byteAt(cells, 14);
        const int n = v;
        if (m == NoneByte && n == 1)
            return s(QT_TRANSLATE_NOOP("Readings", "НПЦ ничего не скажет"));
        if (m == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings",
                                       "Байт 14 = 'FF' (НПЦ ничего не скажет), байт 15 должен быть равен '01'!"));
        if (n == 1)
            return s(QT_TRANSLATE_NOOP("Readings", "НПЦ скажет только фразу №_%1"), m);
        if (n == 0)
            return s(QT_TRANSLATE_NOOP("Readings", "По умолчанию этот байт должен быть равен '01' !"));
        // The Russian word for "phrases" after 2, 3 and 4, and after every other count.
        if (n >= 2 && n <= 4)
            return s(QT_TRANSLATE_NOOP("Readings", "НПЦ скажет %1 фразы, после фразы №_%2 (включительно)"), n, m);
        return s(QT_TRANSLATE_NOOP("Readings", "НПЦ скажет %1 фраз, после фразы №_%2 (включительно)"), n, m);
    }
    case 16:
        if (v == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings", "Данная запись не дает квестов"));
        if (v < Position::QuestCount)
            return s(QT_TRANSLATE_NOOP("Readings", "Игрок получает квест №_%1 <%2>"), v, Position::questStartText(v));
        return questUnknown(s, v);
    case 17:
        if (v == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings", "Данная запись не принимает квестов"));
        if (v < Position::QuestCount)
            return s(QT_TRANSLATE_NOOP("Readings", "Квест №_%1 <%2>"), v, Position::questEndText(v));
        return questUnknown(s, v);
    case 18:
        if (v == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings", "Данная запись не передает управление"));
        if (v <= LastNpc)
            return s(QT_TRANSLATE_NOOP("Readings", "Управление передается %1 (№_#%2)"), Position::npcNameOf(v), v);
        return s(QT_TRANSLATE_NOOP("Readings",
                                   "Запись не передаст управление #%1 т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)"),
                 v);
    case 19:
        if (v == NoneByte)
            return s(QT_TRANSLATE_NOOP("Readings", "Данная запись не передает управление"));
        // Inside a record the first record of a file is number 0; the window shows it as Record #1.
        if (v < npc::RecordCount)
            return s(QT_TRANSLATE_NOOP("Readings", "Управление передается на запись №_%1 (Record #%2)"), v, v + 1);
        return s(QT_TRANSLATE_NOOP("Readings", "№_%1 - файл может иметь максимум 50 записей по 32 байта (0-49)"), v);
    case 20:
        if (v == 0)
            return s(QT_TRANSLATE_NOOP("Readings", "Unknown byte"));
        return s(QT_TRANSLATE_NOOP("Readings", "Данный байт у всех существующих НПЦ = '00'!"));
    case 21:
        return triggerReading(
            s, 21,
            {QT_TRANSLATE_NOOP("Readings", "Данная запись не переводит тригеры в логическое значение True"),
             QT_TRANSLATE_NOOP("Readings", "Тригер №_%1 <%2> будет переведен в значение True"),
             QT_TRANSLATE_NOOP("Readings", "№_%1 слишком большое число! (всего 500 тригеров (0-499))")});
    case 23:
        if (v == 0)
            return s(QT_TRANSLATE_NOOP("Readings", "НПЦ не пердает игроку ни каких предметов"));
        if (v <= LastItem)
            return s(QT_TRANSLATE_NOOP("Readings", "При выполнении всех условий предмет №_%1 <%2> будет передан игроку "),
                     v, Position::itemNameOf(v));
        return s(QT_TRANSLATE_NOOP("Readings", "№_%1 <?>"), v);
    case 25:
        if (wordCellsAreFF(cells, 25))
            return s(QT_TRANSLATE_NOOP("Readings", "Данная запись не перемещает НПЦ"));
        return s(QT_TRANSLATE_NOOP("Readings", "НПЦ переместиться на координаты %1"), v);
    case 27:
        return s(QT_TRANSLATE_NOOP("Readings", "№_%1 <%2>"), v, codeRowOrQuestion(Position::actionCodeTable(), v));
    default: // 29: bytes 29-32
        for (int b = 29; b <= 32; ++b)
            if (!cellIs(cells, b, u"00"))
                return s(QT_TRANSLATE_NOOP("Readings", "Данные байты у всех существующих НПЦ = '00'!"));
        return s(QT_TRANSLATE_NOOP("Readings", "Unknown bytes"));
    }
}

QString inUse(const char* source)
{
    return language::translate("Readings", source);
}

} // namespace

QString templateReading(int fieldIndex, const Cells& cells, ReadingTemplateText text)
{
    if (fieldIndex < 0 || fieldIndex >= FieldCount)
        return QString();
    if (isAllZero(cells))
        return text(QT_TRANSLATE_NOOP("Readings", "Bad record"));
    return fieldSentence(fieldIndex, Sentences(cells, text));
}

QString templateReading(int fieldIndex, const Cells& cells)
{
    return templateReading(fieldIndex, cells, inUse);
}
