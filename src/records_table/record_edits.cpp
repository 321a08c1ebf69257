/*
 * Turns the text typed into a cell of the records table into byte texts and commits them through
 * the main window's grid. commitCellEdit checks the record, has readCellEdit parse the text by the
 * field's editor kind, then shows the record, fills its cells and commits them. Refusals travel
 * back as translated text, and an empty text means success. Choice fields draw on lists of codes
 * and names that are built on first use and kept per language and field; the same lists serve
 * display, searching and reading back.
 */
#include "records_table/record_edits.h"

#include "document/decimal_number.h"
#include "document/hex.h"
#include "editor/corvane.h"
#include "language/language.h"
#include "semantics/field_table.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/game_codes.h"
#include "tables/game_texts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include <QHash>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QString trCount(const char* text, qsizetype n)
{
    return language::translateCount("RecordsWindow", text, n);
}

const Field& fieldAt(int fieldIndex)
{
    return Fields[static_cast<size_t>(fieldIndex)];
}

// The choices of one field, made up as lines are added: the first line given for a code wins.
class ChoiceList {
public:
    // Because a code already present is skipped, the order of the add calls decides which name a
    // code shows.
    void add(int code, const QString& name, const char* gameName = nullptr)
    {
        if (!codes_.insert(code).second)
            return;
        CodeChoice c;
        c.code = code;
        // The layout is relied on elsewhere: nameOf splits at the two spaces, and readCellEdit
        // takes the code from what stands before the first space.
        c.line = QString::number(code) + u"  "_s + name;
        c.search = c.line;
        // The engine name goes into the search text only, so a line can be found by it without
        // showing it.
        if (gameName && *gameName)
            c.search += u"  "_s + QString::fromLatin1(gameName);
        choices_.push_back(std::move(c));
    }
    void addTable(const Position::TableTexts& table, std::span<const GameCodes::Code> game = {})
    {
        // Here the row number is the code, so rows the table lacks are skipped rather than closed
        // up.
        for (qsizetype i = 0; i < table.size(); ++i)
            if (table.hasRow(i))
                add(static_cast<int>(i), table.text(i), gameNameOf(game, static_cast<int>(i)));
    }
    void addCodeTable(const Position::CodeTable& table)
    {
        // Unlike addTable, the code comes from the table's own codeAt and not from the row number.
        for (qsizetype i = 0; i < table.texts().size(); ++i)
            add(table.codeAt(i), table.texts().text(i));
    }
    // The game's codes by their engine names, after the lines with texts.
    void addGame(std::span<const GameCodes::Code> game)
    {
        for (const GameCodes::Code& g : game)
            add(g.code, QString::fromLatin1(g.engineName));
    }
    void addGame(std::span<const GameCodes::NamedCode> game)
    {
        for (const GameCodes::NamedCode& g : game)
            add(g.code, QString::fromLatin1(g.engineName));
    }
    // Moves the lines out while codes_ stays filled, so the list is finished after this call.
    std::vector<CodeChoice> take() { return std::move(choices_); }

    static const char* gameNameOf(std::span<const GameCodes::Code> game, int code)
    {
        // An empty span means the table has no engine names to go with it; its lines are then
        // searched by their own text alone.
        const GameCodes::Code* g = game.empty() ? nullptr : GameCodes::find(game, code);
        return g ? g->engineName : nullptr;
    }

private:
    std::set<int> codes_;
    std::vector<CodeChoice> choices_;
};

// In each case the calls run from the preferred source to the fallback: tables with texts first,
// then the game's codes, which only fill in codes that still have no line.
std::vector<CodeChoice> makeChoices(int fieldIndex)
{
    ChoiceList list;
    switch (fieldIndex) {
    case 0: // bytes 01-02: the flag bits
        list.addGame(GameCodes::quoteFlags());
        break;
    case 1:  // bytes 03-04: the required item
    case 17: // bytes 23-24: the item handed over
        list.addTable(Position::itemNameTable(), GameCodes::items());
        list.addGame(GameCodes::items());
        // Both item fields share the item names, but only the item handed over can also take the
        // gift codes.
        if (fieldIndex == 17)
            list.addCodeTable(Position::gameGiftTable());
        break;
    case 2:
    case 3:
    case 16: // the facts
        list.addTable(Position::factTable(), GameCodes::facts());
        list.addCodeTable(Position::gameFactTable());
        list.addGame(GameCodes::facts());
        break;
    case 4:  // byte 09: the quest received
    case 11: // byte 16: the quest given
        list.addTable(Position::questStartTable());
        list.addGame(GameCodes::quests());
        break;
    case 12: // byte 17: the quest taken
        list.addTable(Position::questEndTable());
        list.addGame(GameCodes::quests());
        break;
    case 7: // byte 12: the approach
        list.addCodeTable(Position::approachCodeTable());
        list.addCodeTable(Position::gameApproachTable());
        list.addGame(GameCodes::approaches());
        break;
    case 13: // byte 18: the character
        list.addTable(Position::npcNameTable(), GameCodes::profiles());
        list.addGame(GameCodes::profiles());
        break;
    case 19: // bytes 27-28: the action
        list.addCodeTable(Position::actionCodeTable());
        list.addCodeTable(Position::gameActionTable());
        list.addGame(GameCodes::actions());
        break;
    default:
        break;
    }
    std::vector<CodeChoice> choices = list.take();
    // Codes the field cannot store are dropped, so a chosen line always fits its bytes: a code 300
    // would go from a one-byte field but stay in a word.
    const int limit = fieldLimit(fieldIndex);
    std::erase_if(choices, [limit](const CodeChoice& c) { return c.code < 0 || c.code > limit; });
    return choices;
}

// The name part of a choice line: what follows the code and its two spaces.
QStringView nameOf(const CodeChoice& choice)
{
    // The code has no spaces in it, so the first double space is the separator even if the name
    // holds another. The view points into choice.line and is valid only as long as that choice.
    const qsizetype gap = choice.line.indexOf(u"  "_s);
    return gap < 0 ? QStringView(choice.line) : QStringView(choice.line).sliced(gap + 2);
}

int fieldValue(int fieldIndex, const Cells& cells)
{
    const Field& f = fieldAt(fieldIndex);
    return f.width == FieldWidth::Word ? wordAt(cells, f.firstCell) : byteAt(cells, f.firstCell);
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

CellEditValue refused(const QString& reason)
{
    return {{}, reason};
}

// Splits the value low byte first: 300 in a word field gives 300 % 256 = 44, "2C", then 300 / 256
// = 1, "01". The value must already be within fieldLimit, since a byte field drops the high part
// without notice.
CellEditValue numberValue(int fieldIndex, int value)
{
    const Field& f = fieldAt(fieldIndex);
    CellEditValue v;
    v.bytes << Position::byteHex(value % 256);
    if (f.width == FieldWidth::Word)
        v.bytes << Position::byteHex(value / 256);
    return v;
}

// A run of digits read as the field's number, or the reason it is none.
CellEditValue readNumber(int fieldIndex, QStringView digits)
{
    const int limit = fieldLimit(fieldIndex);
    // The limit goes into the read itself, so a number too large for the field gets a message
    // naming the range instead of the one for text that is no number.
    const decimal::Reading r = decimal::read(digits, limit);
    switch (r.status) {
    case decimal::Status::Number:
        return numberValue(fieldIndex, r.value);
    case decimal::Status::TooLarge:
        return refused(language::translate("RecordsWindow", "%1 вне диапазона: поле принимает числа от 0 до %2").arg(digits.toString()).arg(limit));
    case decimal::Status::NotANumber:
        break;
    }
    return refused(language::translate("RecordsWindow", "«%1» - не число (только цифры, без нуля в начале)").arg(digits.toString()));
}

// Empty text counts as no number, and only the digits 0 to 9 are accepted, not those of other
// scripts.
bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

// The Choice indices must match the cases of makeChoices: a field listed here without a case there
// would get an empty list and show bare numbers.
CellEditorKind cellEditorKind(int fieldIndex)
{
    switch (fieldIndex) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 11:
    case 12:
    case 13:
    case 16:
    case 17:
    case 19:
        return CellEditorKind::Choice;
    case 15:
    case 20:
        return CellEditorKind::Hex;
    default:
        return CellEditorKind::Number;
    }
}

// The largest number that numberValue can split into the field's bytes; it also filters the choice
// lists.
int fieldLimit(int fieldIndex)
{
    switch (fieldAt(fieldIndex).width) {
    case FieldWidth::Word: return 65535;
    case FieldWidth::Byte: return 255;
    case FieldWidth::Bytes4: return 0;
    }
    return 0;
}

// The lists sit in map nodes, which keep their address when other fields are added, so a returned
// reference stays good. A field without choices, or an index out of range, gets the shared empty
// list.
const std::vector<CodeChoice>& codeChoices(int fieldIndex)
{
    // Per language: the lines are in the language in use.
    static QHash<QString, std::map<int, std::vector<CodeChoice>>> made;
    static const std::vector<CodeChoice> none;
    if (fieldIndex < 0 || fieldIndex >= FieldCount || cellEditorKind(fieldIndex) != CellEditorKind::Choice)
        return none;
    auto& ofLanguage = made[language::currentLanguage()];
    auto it = ofLanguage.find(fieldIndex);
    if (it == ofLanguage.end())
        it = ofLanguage.emplace(fieldIndex, makeChoices(fieldIndex)).first;
    return it->second;
}

bool choiceMatches(const CodeChoice& choice, QStringView typed)
{
    const QStringView t = typed.trimmed();
    if (t.isEmpty())
        return true;
    // Digits are looked for in the whole search text, code included: "12" finds the codes 12, 120
    // and 112, and also a name containing "12".
    if (allDigits(t))
        return QString::number(choice.code).startsWith(t) || choice.search.contains(t);
    return choice.search.contains(t, Qt::CaseInsensitive);
}

// The text is made so that readCellEdit accepts it back: hex bytes parted by spaces, a plain
// number, or a choice line that begins with its code.
QString cellEditText(int fieldIndex, const Cells& cells)
{
    const Field& f = fieldAt(fieldIndex);
    switch (cellEditorKind(fieldIndex)) {
    case CellEditorKind::Hex: {
        QStringList bytes;
        for (int b = f.firstCell; b <= f.lastCell(); ++b)
            bytes << cellAt(cells, b);
        return bytes.join(u' ');
    }
    case CellEditorKind::Number:
        return QString::number(fieldValue(fieldIndex, cells));
    case CellEditorKind::Choice:
        break;
    }
    const int value = fieldValue(fieldIndex, cells);
    for (const CodeChoice& c : codeChoices(fieldIndex))
        if (c.code == value)
            return c.line;
    // A value with no line in the list is shown as its bare number, which can be typed back just
    // the same.
    return QString::number(value);
}

// The bytes come back in cell order, one text per cell, or a refusal is set; nothing in the
// document is touched here.
CellEditValue readCellEdit(int fieldIndex, const QString& text)
{
    if (fieldIndex < 0 || fieldIndex >= FieldCount)
        return refused(language::translate("RecordsWindow", "Нет такого поля"));
    const Field& f = fieldAt(fieldIndex);
    const QStringView typed = QStringView(text).trimmed();
    if (typed.isEmpty())
        return refused(language::translate("RecordsWindow", "Нет значения: введите его или нажмите Esc"));

    switch (cellEditorKind(fieldIndex)) {
    case CellEditorKind::Hex: {
        // Spaces may stand anywhere, so "2c01" and "2C 01" read alike. The digits go to the cells
        // in the order typed, with no swapping of low and high byte as for numbers.
        QString digits;
        for (QChar c : typed) {
            if (c == u' ')
                continue;
            if (!isHexDigit(c))
                return refused(language::translate("RecordsWindow", "«%1» - не шестнадцатеричное число: допустимы только цифры 0-9 и A-F").arg(typed.toString()));
            digits += c.toUpper();
        }
        // Short input is not padded: the split below needs exactly two digits for each cell.
        if (digits.size() != 2 * f.cellCount)
            return refused(trCount(QT_TRANSLATE_N_NOOP("RecordsWindow", "Нужна %n шестнадцатеричная цифра, по две на байт|"
                                                            "Нужны %n шестнадцатеричные цифры, по две на байт|"
                                                            "Нужно %n шестнадцатеричных цифр, по две на байт"),
                                 2 * f.cellCount));
        CellEditValue v;
        for (int i = 0; i < f.cellCount; ++i)
            v.bytes << digits.mid(2 * i, 2);
        return v;
    }
    case CellEditorKind::Number:
        return readNumber(fieldIndex, typed);
    case CellEditorKind::Choice:
        break;
    }

    // A choice line or a number: the code is what the text starts with.
    const qsizetype gap = typed.indexOf(u' ');
    // Only the part before the first space is read when it is all digits, so "12  Name" gives 12
    // whatever follows. The code need not be in the list; it only has to fit the field.
    const QStringView first = gap < 0 ? typed : typed.first(gap);
    if (allDigits(first))
        return readNumber(fieldIndex, first);

    // A name: one line whose name it is, or the one line that contains it.
    const std::vector<CodeChoice>& choices = codeChoices(fieldIndex);
    // An exact name beats partial ones: with lines named "Axe" and "Axe head", typing "axe"
    // matches two lines, yet the first is taken. Where two lines bear the same name, the earlier
    // one wins.
    const CodeChoice* exact = nullptr;
    const CodeChoice* found = nullptr;
    int matches = 0;
    for (const CodeChoice& c : choices) {
        if (!exact && nameOf(c).compare(typed, Qt::CaseInsensitive) == 0)
            exact = &c;
        if (choiceMatches(c, typed)) {
            ++matches;
            // Holds the last match, so it is used only when the count is exactly one.
            found = &c;
        }
    }
    if (exact)
        return numberValue(fieldIndex, exact->code);
    if (matches == 1)
        return numberValue(fieldIndex, found->code);
    if (matches == 0)
        return refused(language::translate("RecordsWindow", "В этом поле нет кода с именем «%1»").arg(typed.toString()));
    // The count is filled in by trCount first, and the typed name takes %1 afterwards.
    return refused(trCount(QT_TRANSLATE_N_NOOP("RecordsWindow", "Имени «%1» отвечает %n код: выберите один из списка|"
                                                           "Имени «%1» отвечают %n кода: выберите один из списка|"
                                                           "Имени «%1» отвечают %n кодов: выберите один из списка"),
                           matches)
                       .arg(typed.toString()));
}

// An empty answer means the record may be edited; records count from 1.
QString recordEditRefusal(const NpcDocument& document, int record)
{
    if (!document.isLoaded())
        return language::translate("RecordsWindow", "Документ не открыт");
    if (record < 1 || record > npc::RecordCount)
        return language::translate("RecordsWindow", "Нет такой записи");
    return {};
}

// The text is checked in full before the slider moves, so a value that cannot be read leaves the
// shown record and its cells as they were.
QString commitCellEdit(Corvane& corvane, int record, int fieldIndex, const QString& text)
{
    if (!corvane.Enabled)
        return language::translate("RecordsWindow", "Редактор сейчас занят другим окном");
    if (QString why = recordEditRefusal(corvane.Document.content(), record); !why.isEmpty())
        return why;
    // The short record 50 of a Buka file is edited as in the byte editor: its 28 bytes, the
    // game's whole 50th record; its bytes 29-32 do not exist.
    if (isShortRecord(corvane.Document.kind(), record) && fieldAt(fieldIndex).lastCell() > npc::ShortRecordBytes)
        return language::translate("RecordsWindow", "У короткой последней записи файла Buka нет байтов 29-32");
    const CellEditValue value = readCellEdit(fieldIndex, text);
    if (!value.ok())
        return value.refusal;

    // The grid buffers one record at a time and Read_From_File commits its cells, so the target
    // record has to be the shown one before a cell is changed.
    corvane.setSlider(record);
    if (!corvane.Move_L())
        return language::translate("RecordsWindow", "Короткая последняя запись файла Buka не редактируется");
    const Field& f = fieldAt(fieldIndex);
    // Relies on readCellEdit having given one byte text for each cell of the field; the record's
    // other cells keep their texts.
    for (int i = 0; i < f.cellCount; ++i)
        corvane.grid.cell(f.firstCell + i).text = value.bytes.at(i);
    // As the byte editor's Apply: the cells into the document, one step of its history.
    corvane.Read_From_File();
    corvane.markField(fieldIndex);
    return {};
}
