/*
 * Converts NPC records to CSV lines and builds the bytes of an NPC file back from a dump in JSON
 * or from CSV. Either source is read record by record into a FileAssembly, which holds 50 byte
 * arrays of the lengths that the file kind demands and joins them at the end. Checks run in file
 * order, and the first one that fails throws a Refusal, which buildFromJson and buildFromCsv turn
 * into the error text of their result. JSON names its file kind itself, while the caller of the
 * CSV side has to supply it. sourceFormOf tells the two forms apart by the first telling byte.
 */
#include "formats/script_text.h"

#include "document/decimal_number.h"
#include "formats/csv_rows.h"
#include "formats/json_reader.h"
#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/record_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

// These two spellings are what fileKindOfId accepts, so the pair must change together.
QString fileKindId(FileKind kind)
{
    return kind == FileKind::Buka ? u"Buka"_s : u"Ja2Ub"_s;
}

// Matches the whole text, case included: "buka" gives none. An empty text gives none too, which
// buildJson relies on when "kind" is not a string.
std::optional<FileKind> fileKindOfId(QStringView id)
{
    if (id == u"Buka")
        return FileKind::Buka;
    if (id == u"Ja2Ub")
        return FileKind::Ja2Ub;
    return std::nullopt;
}

// Written by recordsCsvLines and demanded by buildCsv, which splits it at the commas. The names go
// in unquoted, so a comma inside one would shift the columns.
QString csvHeaderLine()
{
    QString line = u"record"_s;
    for (const char16_t* name : FieldNames)
        line += u',' + QString::fromUtf16(name);
    return line;
}

// The header and then one line per record, without line ends. Column 0 is the record number and
// column i + 1 is Fields[i], the layout that buildCsv reads back.
QStringList recordsCsvLines(const NpcDocument& document)
{
    QStringList lines{csvHeaderLine()};
    for (int n = 1; n <= npc::RecordCount; ++n) {
        const Cells cells = document.cellsOfRecord(n);
        const bool shortRecord = isShortRecord(document.Kind, n);
        QString line = QString::number(n);
        for (const Field& field : Fields) {
            line += u',';
            // A field with a number is written in decimal. Otherwise its cells are joined without
            // spaces, so "5E 01 00 00" becomes the eight digits "5E010000" that csvFieldBytes asks
            // for. In the short record such a field stays empty but keeps its comma, because
            // buildCsv refuses any text there.
            if (const std::optional<int> value = fieldNumber(field, cells))
                line += QString::number(*value);
            else if (!shortRecord)
                line += joinedCells(cells, field.firstCell, field.lastCell()).remove(u' ');
        }
        lines.append(line);
    }
    return lines;
}

namespace {

// What the bytes EF BB BF decode to.
constexpr char16_t ByteOrderMark = 0xFEFF;

QString recordName(int record)
{
    return u"Record #"_s + QString::number(record);
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// A reason in the words of its reader: the tool's English as scripts read it, or the window's
// text (`window`, marked under "ScriptText") in the language in use.
QString reason(language::Reader reader, const QString& tool, const char* window)
{
    // Callers put their arguments into whichever text comes back, so both must carry the same %1,
    // %2 markers. The window text is also the key of its translation.
    return reader == language::Reader::Tool ? tool : language::translate("ScriptText", window);
}

// The length that every record must have: 28 bytes for the short record, 32 for the others.
// FileAssembly sizes its records by it and setRecord checks against it.
int bytesInRecord(FileKind kind, int record)
{
    return isShortRecord(kind, record) ? npc::ShortRecordBytes : npc::RecordBytes;
}

// Fields 1..20 for the short record (bytes 1-28), all 21 for the others.
int fieldsInRecord(FileKind kind, int record)
{
    return isShortRecord(kind, record) ? FieldCount - 1 : FieldCount;
}

// An error of one record, or of one field of a record.
struct Refusal {
    // Thrown from any depth of the build functions, so that the readers need no error returns. It
    // must not leave this source file: each public build function catches it.
    QString text;
};

// Gives, for example, "Record #7: missing". Being noreturn, it lets callers use an optional right
// after the check that refuses an empty one.
[[noreturn]] void refuse(int record, const QString& why)
{
    throw Refusal{recordName(record) + u": "_s + why};
}

// The same with the field's heading between the record and the reason.
[[noreturn]] void refuse(int record, const Field& field, const QString& why)
{
    throw Refusal{recordName(record) + u": "_s + field.headingText() + u": "_s + why};
}

// For errors that belong to no single record, such as broken JSON or a wrong CSV header.
[[noreturn]] void refuseWhole(const QString& why)
{
    throw Refusal{why};
}

// Hexadecimal text as the tool writes it, "5E 01" or "5E01": pairs of digits (either case),
// spaces allowed between pairs. None when it is anything else.
std::optional<QByteArray> parseHexBytes(QStringView text)
{
    const auto digit = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        // Out of the range of a digit, so that one test for a negative number catches every other
        // character, a space inside a pair included.
        return -1;
    };
    // An empty text, or one of spaces alone, gives an empty array and not none. The callers'
    // length checks then refuse it.
    QByteArray bytes;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u' ') {
            ++i;
            continue;
        }
        // A last digit without its partner, as in "5E 0".
        if (i + 1 >= text.size())
            return std::nullopt;
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "5E" gives 5 * 16 + 14 = 94, the byte 0x5E.
        bytes.append(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return bytes;
}

// Puts the bytes of a number into the "5E 01" form, so that a message can set them beside the hex
// text they disagree with.
QString spacedHex(QByteArrayView bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += u' ';
        text += bytesToHex(bytes.sliced(i, 1));
    }
    return text;
}

QString byteCountText(qsizetype count)
{
    return QString::number(count) + (count == 1 ? u" byte"_s : u" bytes"_s);
}

// The bytes of a field from its hex text, or a refusal.
QByteArray fieldBytesOfHex(int record, const Field& field, const QString& hex, language::Reader reader)
{
    // First the text must be pairs of digits, then their count must fit the field.
    const std::optional<QByteArray> bytes = parseHexBytes(hex);
    if (!bytes)
        refuse(record, field,
               reason(reader, u"bytes \"%1\" are not hexadecimal"_s,
                      QT_TRANSLATE_NOOP("ScriptText", "«%1» - не шестнадцатеричные байты"))
                   .arg(hex));
    // The exact count matters beyond the message: setField replaces cellCount bytes with what is
    // returned here, and another length would shift the rest of the record.
    if (bytes->size() != field.cellCount) {
        if (reader == language::Reader::Tool)
            refuse(record, field, u"bytes "_s + quoted(hex) + u" are "_s + byteCountText(bytes->size())
                                      + u", the field has "_s + QString::number(field.cellCount));
        refuse(record, field,
               language::translateCount("ScriptText",
                                        QT_TRANSLATE_N_NOOP("ScriptText", "«%1» - %n байт, а в поле их %2|"
                                                                          "«%1» - %n байта, а в поле их %2|"
                                                                          "«%1» - %n байтов, а в поле их %2"),
                                        bytes->size())
                   .arg(hex, QString::number(field.cellCount)));
    }
    return *bytes;
}

// The bytes of a whole number for a byte or word field, or a refusal. `written` is the value
// as the source wrote it: a CSV cell, or a JSON value with its name.
int maxOfField(const Field& field)
{
    // Fields of four bytes would get 255 as well, but they do not come this far: readJsonField
    // refuses a number for them and csvFieldBytes reads them as hex.
    return field.width == FieldWidth::Word ? 65535 : 255;
}

// That the value `written` is no whole number: a CSV cell, or for the tool a JSON value with
// its name, which is not quoted again.
QString notWholeText(language::Reader reader, const QString& written, bool jsonValue = false)
{
    // With jsonValue set, `written` already looks like "value" 1.5 with its own quotes, so it goes
    // into the message as it is.
    if (reader == language::Reader::Tool)
        return (jsonValue ? written : quoted(written)) + u" is not a whole number"_s;
    return language::translate("ScriptText", "«%1» - не целое число").arg(written);
}

QString outsideText(language::Reader reader, const QString& written, int max, bool jsonValue = false)
{
    if (reader == language::Reader::Tool)
        return (jsonValue ? written : quoted(written)) + u" is outside 0.."_s + QString::number(max);
    return language::translate("ScriptText", "«%1» - вне диапазона от 0 до %2").arg(written, QString::number(max));
}

// Takes a double so that fractions and huge numbers of the source arrive here unchanged and are
// refused instead of being cut to an int.
QByteArray fieldBytesOfValue(int record, const Field& field, double value, const QString& written,
                             language::Reader reader, bool jsonValue = false)
{
    // Infinity equals its own truncation, hence the separate test for finite values.
    if (!std::isfinite(value) || value != std::trunc(value))
        refuse(record, field, notWholeText(reader, written, jsonValue));
    const int max = maxOfField(field);
    // Must come before the cast below, since converting a double that does not fit an int is
    // undefined in C++.
    if (value < 0 || value > max)
        refuse(record, field, outsideText(reader, written, max, jsonValue));
    const auto v = static_cast<int>(value);
    // Low byte first: 350 is 0x015E, so the word becomes 5E 01. A byte field ends after this first
    // byte.
    QByteArray bytes(1, static_cast<char>(v & 0xFF));
    if (field.width == FieldWidth::Word)
        bytes.append(static_cast<char>(v >> 8));
    return bytes;
}

// The 50 records as they are given, put together into the file of their kind.
class FileAssembly {
public:
    // Every record starts as zeros at its full length, so that setField has bytes to replace. The
    // kind fixes these lengths and cannot change afterwards.
    FileAssembly(FileKind kind, language::Reader reader) : kind_(kind), reader_(reader)
    {
        for (int n = 1; n <= npc::RecordCount; ++n)
            records_[static_cast<size_t>(n - 1)] = QByteArray(bytesInRecord(kind, n), '\0');
    }

    FileKind kind() const { return kind_; }

    // Cells count from 1 and the array from 0: bytes 03-04 are replaced at position 2. `bytes`
    // must hold exactly cellCount bytes to keep the record's length.
    void setField(int record, const Field& field, QByteArrayView bytes)
    {
        records_[static_cast<size_t>(record - 1)].replace(field.firstCell - 1, field.cellCount, bytes);
    }

    // Replaces a whole record from hex text. Its messages are in the tool's English alone, as
    // readJsonRecord is its one caller.
    void setRecord(int record, const QString& hex)
    {
        const std::optional<QByteArray> bytes = parseHexBytes(hex);
        if (!bytes)
            refuse(record, u"bytes "_s + quoted(hex) + u" are not hexadecimal"_s);
        const int expected = bytesInRecord(kind_, record);
        if (bytes->size() != expected)
            refuse(record, u"bytes "_s + quoted(hex) + u" are "_s + byteCountText(bytes->size())
                               + u", the record has "_s + QString::number(expected)
                               + (isShortRecord(kind_, record) ? u" (the short record of a Buka file)"_s
                                                               : QString()));
        records_[static_cast<size_t>(record - 1)] = *bytes;
    }

    const QByteArray& record(int record) const { return records_[static_cast<size_t>(record - 1)]; }

    // Joins the records in order. Both kinds come to the same length: 50 * 32 = 1600 bytes, or a
    // header of 4 and 49 * 32 + 28 bytes of records. It can refuse, so it has to run where a
    // Refusal is caught.
    QByteArray bytes() const
    {
        QByteArray file;
        file.reserve(npc::FileSize);
        // The length is given because the header contains zero bytes, at the first of which a
        // plain C string would end.
        if (kind_ == FileKind::Buka)
            file.append("\x39\x00\x35\x00", 4);
        for (const QByteArray& record : records_)
            file.append(record);
        // A Ja2Ub file beginning with the Buka header would be read back as a Buka file, its
        // records four bytes further on.
        if (kind_ == FileKind::Ja2Ub && kindOfBytes(file) == FileKind::Buka)
            refuse(1, Fields[0],
                   reason(reader_,
                          u"a Ja2Ub file cannot begin with 39 00 35 00, the header of a Buka file: it would be read "
                          u"as one"_s,
                          QT_TRANSLATE_NOOP("ScriptText", "файл Ja2Ub не может начинаться с 39 00 35 00, "
                                                          "заголовка файла Buka: он читался бы как файл Buka")));
        return file;
    }

private:
    FileKind kind_;
    language::Reader reader_;
    // Record n is at index n - 1.
    std::array<QByteArray, npc::RecordCount> records_;
};

// Asking for the bytes may still throw the refusal about a Ja2Ub file that starts like a Buka one.
BuiltFile built(const FileAssembly& assembly)
{
    BuiltFile result;
    result.kind = assembly.kind();
    result.bytes = assembly.bytes();
    return result;
}

// Only the error is set; kind and bytes keep their defaults and mean nothing.
BuiltFile refused(const Refusal& refusal)
{
    BuiltFile result;
    result.error = refusal.text;
    return result;
}

// The text of UTF-8 bytes without a byte-order mark, or none when they are not UTF-8.
std::optional<QString> utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must be QString: decode returns a proxy that does its work when converted, and with
    // auto hasError would be asked before anything was decoded.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // Left in place, the mark would become part of the first header cell, which would then not
    // equal "record".
    if (text.startsWith(QChar(ByteOrderMark)))
        text.remove(0, 1);
    return text;
}

// A JSON value as compact JSON text, for messages.
QString jsonText(const QJsonValue& value)
{
    // QJsonDocument takes an array or an object, not a bare value. So the value is wrapped, 300
    // becoming [300], and the two brackets are cut off again.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// --- JSON

void readJsonField(FileAssembly& file, int record, const Field& field, const QJsonObject& object)
{
    // A field may give "value", "bytes" or both. Null counts as absent, since a dump writes
    // "value": null for bytes 29-32 and their "bytes" must then be used.
    const QJsonValue value = object.value(u"value"_s);
    const QJsonValue hex = object.value(u"bytes"_s);
    const bool hasValue = !value.isUndefined() && !value.isNull();
    const bool hasBytes = !hex.isUndefined() && !hex.isNull();
    if (!hasValue && !hasBytes)
        refuse(record, field, u"missing: neither \"value\" nor \"bytes\""_s);

    std::optional<QByteArray> fromValue;
    if (hasValue) {
        if (field.width == FieldWidth::Bytes4)
            refuse(record, field, u"\"value\" "_s + jsonText(value)
                                      + u" given, but these bytes are never read as a number: give \"bytes\""_s);
        if (!value.isDouble())
            refuse(record, field, u"\"value\" "_s + jsonText(value) + u" is not a whole number"_s);
        fromValue = fieldBytesOfValue(record, field, value.toDouble(), u"\"value\" "_s + jsonText(value),
                                      language::Reader::Tool, true);
    }
    std::optional<QByteArray> fromHex;
    if (hasBytes) {
        if (!hex.isString())
            refuse(record, field, u"\"bytes\" "_s + jsonText(hex) + u" is not a text of hexadecimal bytes"_s);
        fromHex = fieldBytesOfHex(record, field, hex.toString(), language::Reader::Tool);
    }
    // Compared as bytes, not as text: the word 350 agrees with "5E 01" and with "5e01", but not
    // with "01 5E".
    if (fromValue && fromHex && *fromValue != *fromHex)
        refuse(record, field, u"\"value\" "_s + jsonText(value) + u" is "_s + quoted(spacedHex(*fromValue))
                                  + u", but \"bytes\" are "_s + quoted(hex.toString()));
    // At least one of the two is set, as checked at the top, so fromHex is there whenever
    // fromValue is not.
    file.setField(record, field, fromValue ? *fromValue : *fromHex);
}

void readJsonRecord(FileAssembly& file, int record, const QJsonValue& entry)
{
    if (!entry.isObject())
        refuse(record, u"entry "_s + QString::number(record) + u" of \"records\" is not an object"_s);
    const QJsonObject object = entry.toObject();
    const QJsonValue number = object.value(u"record"_s);
    // "record" may be left out, but when given it must be the number of its place in the list.
    // Entries are not sorted, so a record left out shows up here as a wrong number in the next
    // entry.
    if (!number.isUndefined() && !(number.isDouble() && number.toDouble() == record))
        refuse(record, u"missing: entry "_s + QString::number(record) + u" of \"records\" is \"record\": "_s
                           + jsonText(number));

    const QJsonValue fields = object.value(u"fields"_s);
    if (!fields.isUndefined() && !fields.isArray())
        refuse(record, u"\"fields\" is not a list"_s);
    const QJsonArray list = fields.toArray();
    // An absent "fields" turns into an empty list as well, so both cases take the record from its
    // "bytes" alone.
    if (list.isEmpty()) {
        const QJsonValue hex = object.value(u"bytes"_s);
        if (hex.isUndefined() || hex.isNull())
            refuse(record, u"missing: neither fields nor \"bytes\""_s);
        if (!hex.isString())
            refuse(record, u"\"bytes\" "_s + jsonText(hex) + u" is not a text of hexadecimal bytes"_s);
        file.setRecord(record, hex.toString());
        return;
    }

    const int count = fieldsInRecord(file.kind(), record);
    for (int i = 0; i < count; ++i) {
        const Field& field = Fields[static_cast<size_t>(i)];
        if (i >= list.size())
            refuse(record, field, u"missing"_s);
        if (!list[i].isObject())
            refuse(record, field, u"field "_s + QString::number(i + 1) + u" of \"fields\" is not an object"_s);
        // Hides the record's own `object` inside the loop; after the loop the name means the
        // record again.
        const QJsonObject object = list[i].toObject();
        const QJsonValue heading = object.value(u"heading"_s);
        // A heading is optional. When it is a text it must match, which catches a field left out
        // or moved, because fields are taken by position.
        if (heading.isString() && heading.toString() != field.headingText())
            refuse(record, field, u"missing: field "_s + QString::number(i + 1) + u" of \"fields\" is "_s
                                      + quoted(heading.toString()));
        readJsonField(file, record, field, object);
    }
    // Checked after the loop, so a fault in an earlier field is reported first.
    if (list.size() > count) {
        if (isShortRecord(file.kind(), record))
            refuse(record, Fields[FieldCount - 1],
                   u"given, but record 50 of a Buka file has only 28 bytes and no bytes 29-32"_s);
        refuse(record, QString::number(list.size()) + u" fields, a record has "_s + QString::number(count));
    }
    // The record's "bytes" beside its fields (as dump writes both) must say the same.
    const QJsonValue hex = object.value(u"bytes"_s);
    if (!hex.isUndefined() && !hex.isNull()) {
        if (!hex.isString())
            refuse(record, u"\"bytes\" "_s + jsonText(hex) + u" is not a text of hexadecimal bytes"_s);
        // Has to be a copy, because setRecord overwrites the record that it is compared with.
        // setRecord also checks the digits and the length.
        const QByteArray fromFields = file.record(record);
        file.setRecord(record, hex.toString());
        if (file.record(record) != fromFields)
            refuse(record, u"\"bytes\" are "_s + quoted(hex.toString()) + u", but the fields give "_s
                               + quoted(QString::fromLatin1(fromFields.toHex().toUpper())));
    }
}

BuiltFile buildJson(QByteArrayView json)
{
    // A text may carry the byte-order mark twice, as an editor that adds one to a text with
    // one leaves it: this one, then the reader's own.
    if (json.startsWith("\xEF\xBB\xBF"))
        json = json.sliced(3);
    // A JSON text in UTF-16 or UTF-32 is refused too: a dump is UTF-8.
    if (json.contains('\0'))
        refuseWhole(u"broken JSON: not UTF-8 text"_s);
    // A text cut short inside a character is read up to that character, so that the reader
    // names the line where it ends.
    json.chop(json::cutCharacterAtEnd(json));
    json::ReadError error;
    const std::optional<QJsonValue> document = json::readDocument(json, json::Comments::Refused, error);
    if (!document) {
        // An error without a line number has just its reason to show.
        if (error.line == 0)
            refuseWhole(u"broken JSON: "_s + error.what);
        if (error.kind == json::ReadError::Kind::TwiceGiven)
            refuseWhole(u"broken JSON: line "_s + QString::number(error.line) + u": "_s + quoted(error.key)
                        + u" is given twice in one object"_s);
        refuseWhole(u"broken JSON: "_s + error.message());
    }
    if (!document->isObject())
        refuseWhole(u"not the JSON of one NPC file: an object with \"kind\" and \"records\" was expected"_s);
    const QJsonObject root = document->toObject();

    const QJsonValue kindValue = root.value(u"kind"_s);
    if (kindValue.isUndefined())
        refuseWhole(u"no \"kind\" (\"Ja2Ub\" or \"Buka\")"_s);
    // toString gives an empty text for a value that is no string, which is no kind. The message
    // below then shows the value as JSON.
    const std::optional<FileKind> kind = fileKindOfId(kindValue.toString());
    if (!kindValue.isString() || !kind)
        refuseWhole(u"\"kind\" is "_s + jsonText(kindValue) + u", not \"Ja2Ub\" or \"Buka\""_s);

    const QJsonValue records = root.value(u"records"_s);
    if (!records.isArray())
        refuseWhole(u"no \"records\" list"_s);
    const QJsonArray list = records.toArray();

    FileAssembly file(*kind, language::Reader::Tool);
    for (int n = 1; n <= npc::RecordCount; ++n) {
        if (n > list.size())
            refuse(n, u"missing"_s);
        readJsonRecord(file, n, list[n - 1]);
    }
    // Extra entries are refused, not ignored, and only once the first 50 have been read without a
    // refusal.
    if (list.size() > npc::RecordCount)
        refuse(npc::RecordCount + 1, u"given, but a file has only 50 records"_s);
    return built(file);
}

// --- CSV

// "missing" for a field: the window's words are those of an empty box.
QString missingFieldText(language::Reader reader)
{
    return reason(reader, u"missing"_s, QT_TRANSLATE_NOOP("ScriptText", "нет значения"));
}

// `why` is already in the reader's language when it is put in.
QString brokenCsvText(language::Reader reader, const QString& why)
{
    return reason(reader, u"broken CSV: %1"_s, QT_TRANSLATE_NOOP("ScriptText", "испорченный CSV: %1")).arg(why);
}

// The bytes of one CSV cell of a field.
QByteArray csvFieldBytes(int record, const Field& field, const QString& cell, language::Reader reader)
{
    if (cell.isEmpty())
        refuse(record, field, missingFieldText(reader));
    if (field.width == FieldWidth::Bytes4) {
        // Rules out the spaced form "5E 01 00 00" of 11 characters, which the hex reader would
        // take. A text like "5E 01 00" has 8 characters and passes here, but is refused below for
        // being three bytes.
        if (cell.size() != 8)
            refuse(record, field,
                   reason(reader, u"\"%1\" is not 8 hexadecimal digits"_s,
                          QT_TRANSLATE_NOOP("ScriptText", "«%1» - не 8 шестнадцатеричных цифр"))
                       .arg(cell));
        return fieldBytesOfHex(record, field, cell, reader);
    }
    // Digits, leading zeros allowed (a spreadsheet may pad); a sign makes any number, "-0"
    // too, one outside the field's range.
    const bool negative = cell.startsWith(u'-');
    // The sign is taken off so that "-5" and "-x" get different reasons: out of range for the
    // first, not a whole number for the second.
    const QStringView digits = QStringView(cell).sliced(negative ? 1 : 0);
    const decimal::Reading number = decimal::read(digits, 999'999'999, decimal::LeadingZeros::Allowed);
    if (number.status == decimal::Status::NotANumber)
        refuse(record, field, notWholeText(reader, cell));
    if (negative)
        refuse(record, field, outsideText(reader, cell, maxOfField(field)));
    // Beyond nine digits every value is out of range; the number need not be exact.
    return fieldBytesOfValue(record, field, number.ok() ? number.value : 1e10, cell, reader);
}

BuiltFile buildCsv(QByteArrayView csv, FileKind kind, language::Reader reader)
{
    const std::optional<QString> text = utf8Text(csv);
    if (!text)
        refuseWhole(brokenCsvText(reader, reason(reader, u"not UTF-8 text"_s,
                                                 QT_TRANSLATE_NOOP("ScriptText", "текст не в UTF-8"))));
    const CsvRows parsed = parseCsvRows(*text, reader);
    if (!parsed.error.isEmpty())
        refuseWhole(brokenCsvText(reader, parsed.error));
    const QList<CsvRow>& rows = parsed.rows;
    // The emptiness test must come first, as front() needs a row. The cells must equal the
    // header's in number, order and spelling.
    if (rows.isEmpty() || rows.front().fields != csvHeaderLine().split(u','))
        refuseWhole(brokenCsvText(reader, reason(reader, u"line %1 is not the header line %2"_s,
                                                 QT_TRANSLATE_NOOP("ScriptText", "строка %1 - не строка заголовка %2"))
                                              .arg(QString::number(rows.isEmpty() ? 1 : rows.front().line),
                                                   csvHeaderLine())));

    const qsizetype columns = 1 + FieldCount;
    FileAssembly file(kind, reader);
    for (int n = 1; n <= npc::RecordCount; ++n) {
        // Row 0 is the header, so rows[n] is record n and the last index needed is 50.
        if (n >= rows.size())
            refuse(n, reason(reader, u"missing"_s, QT_TRANSLATE_NOOP("ScriptText", "отсутствует")));
        const CsvRow& row = rows[n];
        const QString line = QString::number(row.line);
        // Compared as text, so "07" is not record 7. Both arguments go into one arg call, so a
        // "%1" or "%2" inside the cell is not replaced in its turn.
        if (row.fields.front() != QString::number(n))
            refuse(n, reason(reader, u"missing: line %1 is record \"%2\""_s,
                             QT_TRANSLATE_NOOP("ScriptText", "отсутствует: в строке %1 запись «%2»"))
                          .arg(line, row.fields.front()));
        // Only a row that is too long is refused here; a short one is reported below by the first
        // field it lacks.
        if (row.fields.size() > columns)
            refuse(n, brokenCsvText(reader, reason(reader, u"line %1 has %2 columns, the header %3"_s,
                                                   QT_TRANSLATE_NOOP("ScriptText",
                                                                     "в строке %1 столбцов %2, а в заголовке %3"))
                                                .arg(line, QString::number(row.fields.size()),
                                                     QString::number(columns))));
        for (int i = 0; i < FieldCount; ++i) {
            const Field& field = Fields[static_cast<size_t>(i)];
            // value() gives an empty text past the end of the row, so the short record may either
            // leave its last column empty or omit it.
            const QString cell = row.fields.value(i + 1);
            if (i >= fieldsInRecord(kind, n)) {
                if (!cell.isEmpty())
                    refuse(n, field,
                           reason(reader, u"given, but record 50 of a Buka file has only 28 bytes and no bytes 29-32"_s,
                                  QT_TRANSLATE_NOOP("ScriptText", "задано, но запись 50 файла Buka короткая: "
                                                                  "в ней 28 байтов, байтов 29-32 нет")));
                continue;
            }
            // A Buka file does not get here for record 50, as its last field was skipped above. So
            // this is a Ja2Ub build given the line of a short record, and the hint must come
            // before the general "missing".
            if (cell.isEmpty() && n == npc::RecordCount && field.width == FieldWidth::Bytes4)
                refuse(n, field,
                       reason(reader, u"missing (a Buka file's short record? then build with --kind buka)"_s,
                              QT_TRANSLATE_NOOP("ScriptText", "нет значения (короткая запись файла Buka? "
                                                              "она подходит только файлу Buka)")));
            if (i + 1 >= row.fields.size())
                refuse(n, field, missingFieldText(reader));
            file.setField(n, field, csvFieldBytes(n, field, cell, reader));
        }
    }
    // 51 rows are the header and 50 records. Index 51 is then the first row too many, and its line
    // is named.
    if (rows.size() > npc::RecordCount + 1)
        refuse(npc::RecordCount + 1,
               reason(reader, u"given on line %1, but a file has only 50 records"_s,
                      QT_TRANSLATE_NOOP("ScriptText", "задана в строке %1, но в файле всего 50 записей"))
                   .arg(rows[npc::RecordCount + 1].line));
    return built(file);
}

} // namespace

SourceForm sourceFormOf(QByteArrayView source)
{
    QByteArrayView rest = source;
    // A text that begins with the mark more than once is still told by what follows it (and
    // the JSON reader then names the mark it does not take).
    while (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    for (const char c : rest) {
        // The zero bytes and the byte-order mark of UTF-16 or UTF-32 as well: such a JSON text
        // is still JSON, and refused as not UTF-8.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0' || c == '\xFF' || c == '\xFE')
            continue;
        // The first byte not skipped decides, and nothing after it is looked at: "{" or "[" is
        // JSON, while the "r" of the CSV header or anything else is CSV. Whether the text is well
        // formed is left to the build functions.
        return c == '{' || c == '[' ? SourceForm::Json : SourceForm::Csv;
    }
    // An empty source, or one with nothing but skipped bytes, counts as CSV.
    return SourceForm::Csv;
}

// Messages are in the tool's English here, so no reader is asked for.
BuiltFile buildFromJson(QByteArrayView json)
{
    try {
        return buildJson(json);
    } catch (const Refusal& refusal) {
        return refused(refusal);
    }
}

// `kind` decides whether record 50 must have its last column or must leave it empty. `reader`
// picks the language of the error text and does not change what is accepted.
BuiltFile buildFromCsv(QByteArrayView csv, FileKind kind, language::Reader reader)
{
    try {
        return buildCsv(csv, kind, reader);
    } catch (const Refusal& refusal) {
        return refused(refusal);
    }
}
