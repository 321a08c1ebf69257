// The tool's texts of a whole file, written straight from the bytes, against the same texts
// built the plain way: QStrings from the window's cells, and QJsonDocument.

#include "text/json_writer.h"
#include "tables/language_texts.h"
#include "document/npc_record.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "formats/record_dump.h"
#include "semantics/record_rule.h"
#include "semantics/record_text.h"

#include "support/npc_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// The inputs shared by the dump tests, 84 in all: four fixed ones first, then a Ja2Ub and a Buka
// file for each seed. The order matters to callers that pick by index: from index 4 on, even
// indices are Ja2Ub and odd ones Buka, so seed 3 gives indices 8 and 9.
std::vector<QByteArray> files()
{
    std::vector<QByteArray> all = {QByteArray(npc::FileSize, '\0'), patternedFile(), bukaFile(),
                                   QByteArray("\x39\x00\x35\x00", 4) + QByteArray(npc::FileSize - 4, '\0')};
    for (unsigned seed = 1; seed <= 40; ++seed)
        for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka})
            all.push_back(variedFile(seed, kind));
    return all;
}

// show's lines of record n, from the cells.
QString referenceRecordText(const NpcDocument& document, int n)
{
    // Records are numbered from 1 here and in the loops below, up to and including
    // npc::RecordCount.
    QString text = u"Record #"_s + QString::number(n) + u'\n';
    const Cells cells = document.cellsOfRecord(n);
    // The short record of a Buka file has the fields of its bytes 01-28.
    const int fields = isShortRecord(document.Kind, n) ? FieldCount - 1 : FieldCount;
    for (int i = 0; i < fields; ++i) {
        // The number i picks the same field in both places: its entry in Fields, and its reading
        // by fieldReading.
        const Field& field = Fields[size_t(i)];
        text += field.headingText() + u'\t' + fieldBytesText(field, cells) + u'\t' + fieldReading(i, cells) + u'\n';
    }
    return text;
}

// dump --json's document of a file, built with QJsonObject.
QJsonObject referenceJson(const NpcDocument& document, const QString& name)
{
    QJsonArray records;
    for (int n = 1; n <= npc::RecordCount; ++n) {
        // The order of insertion below doesn't matter: QJsonObject keeps its keys sorted, so they
        // come out as bytes, fields, record, rule. The streaming writer has to produce that sorted
        // order itself to match.
        QJsonObject object;
        object[u"record"_s] = n;
        object[u"bytes"_s] = document.slot(n);
        QJsonArray fields;
        const Cells cells = document.cellsOfRecord(n);
        {
            // A short record stops one field early, so its array has no entry for bytes 29-32, not
            // even one with a null value.
            for (int i = 0; i < (isShortRecord(document.Kind, n) ? FieldCount - 1 : FieldCount); ++i) {
                const Field& field = Fields[size_t(i)];
                // A field without a number still gets its "value" key, holding JSON null, so that
                // every field object has the same four keys.
                const std::optional<int> value = fieldNumber(field, cells);
                fields.append(QJsonObject{
                    {u"heading"_s, field.headingText()},
                    {u"bytes"_s, fieldBytesText(field, cells)},
                    {u"value"_s, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null)},
                    {u"reading"_s, fieldReading(i, cells)},
                });
            }
        }
        object[u"fields"_s] = fields;
        // The rule, read from the window's cells; an empty record has none.
        object[u"rule"_s] = recordRule(cells);
        records.append(object);
    }
    return QJsonObject{{u"file"_s, name},
                       {u"kind"_s, document.Kind == FileKind::Buka ? u"Buka"_s : u"Ja2Ub"_s},
                       {u"records"_s, records}};
}

// Checks each record alone and then the whole dump, so a fault in one record is reported by its
// number and not as a difference between two long texts.
TEST(RecordDump, TextIsTheCellsLinesOfEveryRecordWithAnEmptyLineAfterEach)
{
    for (const QByteArray& bytes : files()) {
        const NpcDocument document = documentOf(bytes);
        const NpcFileView view(bytes);
        QString expected;
        for (int n = 1; n <= npc::RecordCount; ++n) {
            const QString record = referenceRecordText(document, n);
            // A new text for each record, so that its view holds this record's lines and nothing
            // of the ones before.
            Utf8Text lines;
            writeRecordLines(lines, view, n);
            ASSERT_EQ(lines.view(), record.toUtf8()) << "record " << n;
            // The record's text already ends its last line, so this second newline makes the empty
            // line, after the last record too.
            expected += record + u'\n';
        }
        Utf8Text dump;
        writeDumpText(dump, view);
        EXPECT_EQ(dump.view(), expected.toUtf8());
    }
}

TEST(RecordDump, JsonIsByteForByteWhatQJsonDocumentWrites)
{
    // File names with everything a JSON string escapes, and characters past the first plane.
    QString loneSurrogates = u"a"_s;
    // None of the three surrogates finds a partner: D800 is followed by "b", and DC00 comes before
    // D83D, which is the wrong order for a pair.
    loneSurrogates += QChar(0xD800);
    loneSurrogates += u"b"_s;
    loneSurrogates += QChar(0xDC00);
    loneSurrogates += QChar(0xD83D); // a high surrogate at the very end
    const QString names[] = {u"npc/bench_001.npc"_s, u"Папка \"x\"\\y/z\t\n\r\b\f\x01\x1f.npc"_s,
                             u"\U0001F600.npc"_s, loneSurrogates, QString()};
    int i = 0;
    for (const QByteArray& bytes : files()) {
        // Five names against files whose kinds alternate: as five is odd, each name meets both
        // kinds in turn.
        const QString& name = names[size_t(i++) % std::size(names)];
        const NpcDocument document = documentOf(bytes);
        Utf8Text out;
        JsonWriter json(out);
        writeDumpJson(json, name, NpcFileView(bytes));
        ASSERT_EQ(out.view(), QJsonDocument(referenceJson(document, name)).toJson(QJsonDocument::Indented))
            << name.toStdString();
    }
}

TEST(RecordDump, SeveralFilesAreOneArrayOfTheirDocuments)
{
    const std::vector<QByteArray> all = files();
    // No file gives an empty array, one file an array without separators. The step of 3 below
    // takes files 0, 3, 6, 9 and 12, which mixes both kinds.
    for (const size_t count : {size_t(0), size_t(1), size_t(2), size_t(5)}) {
        Utf8Text out;
        JsonWriter json(out);
        json.beginArray();
        QJsonArray expected;
        for (size_t k = 0; k < count; ++k) {
            const QString name = u"f"_s + QString::number(k) + u".npc"_s;
            writeDumpJson(json, name, NpcFileView(all[k * 3]));
            expected.append(referenceJson(documentOf(all[k * 3]), name));
        }
        json.endArray();
        EXPECT_EQ(out.view(), QJsonDocument(expected).toJson(QJsonDocument::Indented)) << count;
    }
}

TEST(JsonWriter, TextPairsAreEscapedByWhatTheyHoldWhereverTheyComeFrom)
{
    // Texts that need nothing escaped, and texts with each escaped character at either end
    // and inside, next to multi-byte characters.
    const QStringList texts = {
        u""_s,
        u"Глок 17"_s,
        u"№_ \U0001F600 ~\x7f"_s,
        u"\"Глок\""_s,
        u"Prof.dat\\"_s,
        u"\\Bynarydata\\Prof.dat"_s,
        u"a\tb\nc\rd\be\ff"_s,
        u"\x01начало"_s,
        u"конец\x1f"_s,
        u"Ж\"Ж\\Ж\x10Ж"_s,
    };
    // The same texts as table rows are made at run time (no literal behind them).
    const Position::TextPairs pairs(texts);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        Utf8Text out;
        JsonWriter json(out);
        json.beginArray();
        json.string(pairs.at(i));
        json.stringOf([&](JsonText& text) {
            text.put(pairs.at(i));
            text.put(u"|"_tp);
            text.put(pairs.at(i));
        });
        json.endArray();
        const QJsonArray expected{texts[i], QString(texts[i] + u"|"_s + texts[i])};
        EXPECT_EQ(out.view(), QJsonDocument(expected).toJson(QJsonDocument::Indented)) << texts[i].toStdString();
    }
    // Literals, whose texts are known at compile time.
    Utf8Text out;
    JsonWriter json(out);
    json.beginArray();
    json.string(u"say \"hi\""_tp);
    json.string(u"см. Bynarydata\\Prof.dat"_tp);
    json.string(u"tab\there\n"_tp);
    json.string(u"Тригер"_tp);
    json.endArray();
    const QJsonArray expected{u"say \"hi\""_s, u"см. Bynarydata\\Prof.dat"_s, u"tab\there\n"_s, u"Тригер"_s};
    EXPECT_EQ(out.view(), QJsonDocument(expected).toJson(QJsonDocument::Indented));
}

// The writer looks at many bytes at a time: a character to escape is found wherever it stands
// in a text of any length, and the characters around the ones it escapes are not taken for them.
TEST(JsonText, FindsWhatNeedsEscapingAtEveryPlaceInTextsOfEveryLength)
{
    const QChar escaped[] = {u'"', u'\\', QChar(0x01), QChar(0x1F), QChar(u'\n')};
    const QChar plain[] = {u' ', u'!', u'#', u'[', u']', QChar(0x7F), u'Ж', QChar(0x2116)}; // № is three bytes
    for (int length = 0; length <= 40; ++length) {
        QStringList texts;
        for (const QChar c : plain)
            texts.append(QString(length, c));
        for (int at = 0; at < length; ++at)
            for (const QChar c : escaped) {
                QString text(length, at % 2 ? u'a' : u'Ж');
                text[at] = c;
                texts.append(text);
            }
        const Position::TextPairs pairs(texts);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            Utf8Text out;
            JsonWriter json(out);
            json.string(pairs.at(i));
            ASSERT_EQ(out.view(), QByteArray(QJsonDocument(QJsonArray{texts[i]}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + '\n'))
                << length << ' ' << texts[i].toStdString();
        }
    }
}

TEST(JsonWriter, NestedAndEmptyContainersAsQtLaysThemOut)
{
    Utf8Text out;
    JsonWriter json(out);
    // The keys are written in sorted order, as the writer's output must match that of a
    // QJsonObject.
    json.beginObject();
    json.key("a");
    json.beginArray();
    json.endArray();
    json.key("b");
    json.beginObject();
    json.endObject();
    json.key("c");
    json.beginArray();
    json.beginArray();
    json.number(0);
    json.endArray();
    json.beginObject();
    json.key("d");
    json.null();
    json.endObject();
    // The largest unsigned 32-bit value, which doesn't fit an int; the expected side holds it as
    // qint64 to keep it from turning negative.
    json.number(4294967295u);
    json.string(u"Тригер"_tp);
    json.string(u"q\"uote"_tp);
    json.endArray();
    json.endObject();
    const QJsonObject expected{
        {u"a"_s, QJsonArray()},
        {u"b"_s, QJsonObject()},
        {u"c"_s, QJsonArray{QJsonArray{0}, QJsonObject{{u"d"_s, QJsonValue::Null}}, qint64(4294967295u),
                            u"Тригер"_s, u"q\"uote"_s}},
    };
    EXPECT_EQ(out.view(), QJsonDocument(expected).toJson(QJsonDocument::Indented));

    // The empty array again, now as the outermost value, with a text of its own so that the view
    // holds just this document.
    Utf8Text empty;
    JsonWriter emptyArray(empty);
    emptyArray.beginArray();
    emptyArray.endArray();
    EXPECT_EQ(empty.view(), QJsonDocument(QJsonArray()).toJson(QJsonDocument::Indented));
}

} // namespace
