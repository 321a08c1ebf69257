// Scripts kept as text, through corvane-tool: dump --csv, build from the JSON and CSV that
// dump writes (exact round trips, edits, refusals, faults of the output), and diff.

#include "cli/tool_runner.h"
#include "support/qstring_print.h"

#include "semantics/field_table.h"
#include "formats/script_text.h"

#include "support/npc_bytes.h"
#include "support/random_npc.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Runs the tool with `input` on its standard input; `limitFileSize` runs it as on a full disk:
// no file may grow beyond that many bytes, and SIGXFSZ is ignored so that the write fails.
ToolRun runToolWith(const QStringList& arguments, const QByteArray& input, qint64 limitFileSize = -1)
{
    ToolRunOptions options;
    options.input = input;
#ifdef Q_OS_UNIX
    // A negative limit means none; 0 would be a real limit that lets no file grow at all. On
    // Windows the argument has no effect, so a test that depends on it has to skip itself there.
    if (limitFileSize >= 0) {
        // Captured by value, so the function stays valid after this call's argument is gone. It
        // belongs in the child, since a limit set in the test process would stay in force for
        // later tests.
        options.childSetup = [limitFileSize] {
            const rlimit limit{static_cast<rlim_t>(limitFileSize), static_cast<rlim_t>(limitFileSize)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // The default action of SIGXFSZ ends the process; ignored, it leaves the write to fail
            // with EFBIG, and an ignored signal stays ignored across exec.
            std::signal(SIGXFSZ, SIG_IGN);
        };
    }
#else
    Q_UNUSED(limitFileSize);
#endif
    return runToolWithOptions(arguments, options);
}

// The hexadecimal text with its first digit changed: other bytes of the same length.
QString flippedFirstDigit(QString hex)
{
    // A digit other than 0 becomes 0, and 0 becomes 1, so the text differs for certain and remains
    // hexadecimal: 2C becomes 0C and 0C becomes 1C. An empty text has no digit to change and comes
    // back empty.
    if (!hex.isEmpty())
        hex[0] = hex[0] == u'0' ? u'1' : u'0';
    return hex;
}

// The spelling that --kind takes, which is lower case; the JSON text has Ja2Ub and Buka for the
// same kinds.
QString kindOption(FileKind kind)
{
    return kind == FileKind::Buka ? u"buka"_s : u"ja2ub"_s;
}

// Offset of a cell in the file, with records and cells counted from 1 and a 4-byte header before
// the first record of a Buka file. Cell 14 of record 3 in a Ja2Ub file is 0 + 64 + 13 = 77. Cell 1
// of record 50 in a Buka file is 4 + 1568 + 0 = 1572, which leaves 28 bytes to the end at 1600, so
// cells 29 to 32 must not be asked for there.
int offsetOf(FileKind kind, int record, int cell)
{
    return (kind == FileKind::Buka ? 4 : 0) + 32 * (record - 1) + cell - 1;
}

class TextTool : public ToolTest {
protected:
    // The tool's JSON dump of the bytes, parsed.
    QJsonObject jsonDump(const QByteArray& bytes)
    {
        const ToolRun run = runTool({u"dump"_s, file(u"dumped.npc"_s, bytes), u"--json"_s});
        // A function that returns a value cannot use ASSERT, so a failed run goes on and gives an
        // empty object or whatever JSON was printed.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }
};

TEST_F(TextTool, DumpCsvPrintsTheHeaderAndFiftyRecordLines)
{
    const QByteArray bytes = randomFile(FileKind::Buka, 9);
    const ToolRun run = runTool({u"dump"_s, file(u"a.npc"_s, bytes), u"--csv"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, QString());
    EXPECT_FALSE(run.out.contains(u'\r'));
    NpcDocument document;
    document.loadBytes(bytes);
    // The expected lines come from the library's own recordsCsvLines, so this checks that the tool
    // prints them unaltered. Whether the lines carry the right bytes is checked by building them
    // back in the next test.
    EXPECT_EQ(run.outLines(), recordsCsvLines(document));
    EXPECT_TRUE(run.outLines()[50].endsWith(u','));

    const ToolRun both = runTool({u"dump"_s, path(u"a.npc"_s), u"--csv"_s, u"--json"_s});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_EQ(both.out, QString());
    EXPECT_TRUE(both.errLines().value(0).contains(u"--json and --csv"_s)) << both.err;
}

TEST_F(TextTool, JsonAndCsvDumpsBuildBackToTheSameBytes)
{
    // The fixed files include the extremes: all bytes 0, all bytes FF, and FF after a Buka header.
    // With two kinds for each of six seeds, 17 files go round in total.
    QList<QByteArray> files = {QByteArray(npc::FileSize, '\0'), QByteArray(npc::FileSize, '\xFF'),
                               BukaHeader + QByteArray(npc::FileSize - 4, '\xFF'), patternedFile(), bukaFile()};
    for (unsigned seed = 100; seed < 106; ++seed)
        for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka})
            files.append(randomFile(kind, seed));

    for (qsizetype i = 0; i < files.size(); ++i) {
        const QByteArray& original = files[i];
        const FileKind kind = kindOfBytes(original);
        // The paths are the same in each pass, so from the second file on the builds replace an
        // existing output with different content.
        const QString npc = file(u"x.npc"_s, original);
        const QString fromJson = path(u"from-json.npc"_s);
        const QString fromCsv = path(u"from-csv.npc"_s);

        // dump X --json | build - --output Y
        const ToolRun json = runTool({u"dump"_s, npc, u"--json"_s});
        ASSERT_EQ(json.exitCode, 0) << json.err;
        // No --kind is given because the JSON carries its kind, and the format is recognised from
        // the text on standard input.
        const ToolRun built = runToolWith({u"build"_s, u"-"_s, u"--output"_s, fromJson}, json.out.toUtf8());
        EXPECT_EQ(built.exitCode, 0) << built.err;
        EXPECT_EQ(built.out + built.err, QString());
        EXPECT_EQ(readFile(fromJson), original) << "file " << i;

        // dump X --csv > C; build C --kind K --output Y
        const ToolRun csv = runTool({u"dump"_s, npc, u"--csv"_s});
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        const QString csvPath = file(u"x.csv"_s, csv.out.toUtf8());
        // CSV does not say its kind, so the option supplies what kindOfBytes read from the
        // original.
        const ToolRun fromText =
            runTool({u"build"_s, csvPath, u"--kind"_s, kindOption(kind), u"--output"_s, fromCsv});
        EXPECT_EQ(fromText.exitCode, 0) << fromText.err;
        EXPECT_EQ(readFile(fromCsv), original) << "file " << i;
    }
}

// Over every record and field of both kinds: an edit in the JSON changes exactly the edited
// field. Build k edits field (n + k) mod 21 of every record n, so that neighbouring records
// never edit the same field and 21 builds edit every field of every record once.
TEST_F(TextTool, AnEditInTheJsonChangesExactlyThatFieldsBytes)
{
    // Which of the edited field's two forms stay in the JSON: the number, the hexadecimal text, or
    // both, which then have to agree.
    enum Mode { ValueOnly, BytesOnly, Both };
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        const QByteArray original = randomFile(kind, 31);
        const QJsonObject dump = jsonDump(original);
        for (const Mode mode : {ValueOnly, BytesOnly, Both}) {
            for (int k = 0; k < FieldCount; ++k) {
                QByteArray expected = original;
                QJsonArray records = dump[u"records"_s].toArray();
                for (int n = 1; n <= npc::RecordCount; ++n) {
                    QJsonObject record = records[n - 1].toObject();
                    // The short record of a Buka file has the 20 fields of its bytes 01-28.
                    const int fieldCount = kind == FileKind::Buka && n == npc::RecordCount ? FieldCount - 1 : FieldCount;
                    // Record 1 in build 0 gets field 1, record 2 gets field 2, and record 21 gets
                    // field 21 % 21 = 0. The short record counts modulo 20, so its field 10 comes
                    // up twice, for k = 0 and k = 20.
                    const int i = (n + k) % fieldCount;
                    const Field& field = Fields[static_cast<size_t>(i)];
                    const int offset = offsetOf(kind, n, field.firstCell);
                    // One is added to each byte of the field, and the cast wraps FF to 00, so the
                    // byte differs whatever it was.
                    for (int b = 0; b < field.cellCount; ++b)
                        expected[offset + b] = static_cast<char>(original[offset + b] + 1);
                    QJsonArray fields = record[u"fields"_s].toArray();
                    QJsonObject edited = fields[i].toObject();
                    QStringList pairs;
                    for (int b = 0; b < field.cellCount; ++b)
                        pairs.append(bytesToHex(expected.mid(offset + b, 1)));
                    int value = static_cast<unsigned char>(expected[offset]);
                    // A two-byte number has its low byte first: 34 12 is 52 + 256 * 18 = 4660.
                    if (field.width == FieldWidth::Word)
                        value += 256 * static_cast<unsigned char>(expected[offset + 1]);
                    const bool number = field.width != FieldWidth::Bytes4;
                    // Bytes 29-32 are not a number and have no value to give, so in this mode they
                    // keep their bytes, which is the form the build accepts for them.
                    if (mode == ValueOnly && number)
                        edited.remove(u"bytes"_s);
                    else
                        edited[u"bytes"_s] = pairs.join(u' ');
                    if (mode == BytesOnly || !number)
                        edited.remove(u"value"_s);
                    else
                        edited[u"value"_s] = value;
                    // QJsonArray and QJsonObject hand out copies here, so the change has to be
                    // stored back at each level: field, record, list and root.
                    fields[i] = edited;
                    record[u"fields"_s] = fields;
                    // The record's own "bytes" no longer agree with its fields: left out, as the
                    // user editing a field leaves them out (or changes them too).
                    record.remove(u"bytes"_s);
                    records[n - 1] = record;
                }
                QJsonObject root = dump;
                root[u"records"_s] = records;
                // buildFromJson is called directly: two kinds, three modes and 21 values of k make
                // 126 builds without a process for each.
                const BuiltFile built = buildFromJson(QJsonDocument(root).toJson());
                // The first four bytes of a Ja2Ub file are data of record 1, so an edit could turn
                // them into the Buka header, and the build must refuse that. In a Buka file the
                // edits begin behind the header and cannot change its kind.
                if (kindOfBytes(expected) != kind) {
                    EXPECT_FALSE(built.ok()); // a Ja2Ub file that would begin with the Buka header
                    continue;
                }
                ASSERT_TRUE(built.ok()) << built.error << " mode " << mode << " k " << k;
                EXPECT_EQ(built.kind, kind);
                EXPECT_EQ(built.bytes, expected) << "mode " << mode << " k " << k;
            }
        }
    }
}

TEST_F(TextTool, JsonRecordsMayGiveOnlyTheirBytesAndTheShortRecordItsTwentyFields)
{
    const QByteArray original = randomFile(FileKind::Buka, 41);
    const QJsonObject dump = jsonDump(original);
    QJsonArray records = dump[u"records"_s].toArray();
    // Record 2 as "fields": [] and its bytes; record 3 without "fields"; both without "record".
    QJsonObject second = records[1].toObject();
    // An empty list counts as no fields, so the record's bytes take over. With "record" removed
    // too, its number is known from its place in the list.
    second[u"fields"_s] = QJsonArray();
    second.remove(u"record"_s);
    records[1] = second;
    QJsonObject third{{u"bytes"_s, records[2].toObject()[u"bytes"_s]}};
    records[2] = third;
    // The short record from the first 20 fields of its own bytes.
    QJsonArray shortFields;
    // The list stops after 20 fields because the one for bytes 29-32 would start at offset 1600,
    // past the end of the file. Leaving out "value" makes each field rest on its bytes.
    for (int i = 0; i < FieldCount - 1; ++i) {
        const Field& field = Fields[static_cast<size_t>(i)];
        shortFields.append(QJsonObject{
            {u"heading"_s, field.headingText()},
            {u"bytes"_s, bytesToHex(original.mid(offsetOf(FileKind::Buka, 50, field.firstCell), field.cellCount))}});
    }
    QJsonObject last = records[49].toObject();
    last[u"fields"_s] = shortFields;
    // Its own bytes beside the fields, as the dump gives them: they agree.
    records[49] = last;
    QJsonObject root = dump;
    root[u"records"_s] = records;
    root.remove(u"file"_s);

    // Compact text is accepted like the indented text of the dump, and so is an object without its
    // "file" entry.
    const BuiltFile built = buildFromJson(QJsonDocument(root).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(built.ok()) << built.error;
    EXPECT_EQ(built.bytes, original);
}

TEST_F(TextTool, JsonThatCannotBeBuiltIsRefusedNamingTheRecordAndField)
{
    const QByteArray ja2ub = randomFile(FileKind::Ja2Ub, 51);
    const QJsonObject dump = jsonDump(ja2ub);
    const QJsonObject bukaDump = jsonDump(randomFile(FileKind::Buka, 52));

    using Change = std::function<void(QJsonObject&)>;
    // The dump with one field's object changed.
    const auto field = [](int record, int index, const std::function<void(QJsonObject&)>& change) -> Change {
        // The closure outlives this call, so it captures copies of its arguments. record counts
        // from 1 and index from 0: field(3, 9, ...) reaches the tenth field of record 3, Byte 14.
        // The nested copies are stored back from the inside out, or the change would be lost.
        return [=](QJsonObject& root) {
            QJsonArray records = root[u"records"_s].toArray();
            QJsonObject r = records[record - 1].toObject();
            QJsonArray fields = r[u"fields"_s].toArray();
            QJsonObject f = fields[index].toObject();
            change(f);
            fields[index] = f;
            r[u"fields"_s] = fields;
            records[record - 1] = r;
            root[u"records"_s] = records;
        };
    };
    // Makes a change that sets one key; it serves for a field's object and for a record's alike.
    const auto set = [](const QString& key, const QJsonValue& value) {
        return [=](QJsonObject& object) { object[key] = value; };
    };
    const auto record = [](int record, const std::function<void(QJsonObject&)>& change) -> Change {
        return [=](QJsonObject& root) {
            QJsonArray records = root[u"records"_s].toArray();
            QJsonObject r = records[record - 1].toObject();
            change(r);
            records[record - 1] = r;
            root[u"records"_s] = records;
        };
    };
    // Gives the change the whole list, so that entries can be removed, added or replaced by
    // something that is not an object.
    const auto records = [](const std::function<void(QJsonArray&)>& change) -> Change {
        return [=](QJsonObject& root) {
            QJsonArray list = root[u"records"_s].toArray();
            change(list);
            root[u"records"_s] = list;
        };
    };
    const auto fields = [](int record, const std::function<void(QJsonArray&)>& change) -> Change {
        return [=](QJsonObject& root) {
            QJsonArray list = root[u"records"_s].toArray();
            QJsonObject r = list[record - 1].toObject();
            QJsonArray f = r[u"fields"_s].toArray();
            change(f);
            r[u"fields"_s] = f;
            list[record - 1] = r;
            root[u"records"_s] = list;
        };
    };
    // The expected text for the disagreeing case is built from what the random file holds in
    // record 3, Byte 14. That byte has to be below 255: with 255 the raised value would be 256 and
    // be refused for its range instead.
    const QJsonObject byte14 = dump[u"records"_s][2][u"fields"_s][9].toObject();
    const int value14 = byte14[u"value"_s].toInt();
    const QString shown14 = byte14[u"bytes"_s].toString();
    const QString other14 = bytesToHex(QByteArray(1, static_cast<char>(value14 + 1)));

    // The errors are compared in full, so rewording a message in the library means changing it
    // here.
    const struct {
        const char* name;
        QJsonObject from;
        Change change;
        QString error;
    } cases[] = {
        {"value and bytes disagree", dump, field(3, 9, set(u"value"_s, value14 + 1)),
         u"Record #3: Byte 14: \"value\" "_s + QString::number(value14 + 1) + u" is \""_s + other14
             + u"\", but \"bytes\" are \""_s + shown14 + u'"'},
        {"byte above 255", dump, field(3, 9, set(u"value"_s, 256)),
         u"Record #3: Byte 14: \"value\" 256 is outside 0..255"_s},
        {"word above 65535", dump, field(7, 0, set(u"value"_s, 65536)),
         u"Record #7: Bytes 01-02: \"value\" 65536 is outside 0..65535"_s},
        {"negative", dump, field(1, 4, set(u"value"_s, -1)), u"Record #1: Byte 09: \"value\" -1 is outside 0..255"_s},
        {"fraction", dump, field(2, 5, set(u"value"_s, 1.5)),
         u"Record #2: Byte 10: \"value\" 1.5 is not a whole number"_s},
        {"value as text", dump, field(2, 5, set(u"value"_s, u"12"_s)),
         u"Record #2: Byte 10: \"value\" \"12\" is not a whole number"_s},
        {"value of bytes 29-32", dump, field(4, 20, set(u"value"_s, 0)),
         u"Record #4: Bytes 29-32: \"value\" 0 given, but these bytes are never read as a number: give \"bytes\""_s},
        {"bad hex", dump, field(4, 4, [](QJsonObject& f) { f.remove(u"value"_s); f[u"bytes"_s] = u"2G"_s; }),
         u"Record #4: Byte 09: bytes \"2G\" are not hexadecimal"_s},
        {"odd hex", dump, field(4, 20, set(u"bytes"_s, u"00 00 00 0"_s)),
         u"Record #4: Bytes 29-32: bytes \"00 00 00 0\" are not hexadecimal"_s},
        {"too many bytes", dump, field(4, 4, [](QJsonObject& f) { f.remove(u"value"_s); f[u"bytes"_s] = u"2C 01"_s; }),
         u"Record #4: Byte 09: bytes \"2C 01\" are 2 bytes, the field has 1"_s},
        {"bytes not text", dump, field(4, 20, set(u"bytes"_s, 12)),
         u"Record #4: Bytes 29-32: \"bytes\" 12 is not a text of hexadecimal bytes"_s},
        {"field without value or bytes", dump,
         field(5, 16, [](QJsonObject& f) { f.remove(u"value"_s); f[u"bytes"_s] = QJsonValue::Null; }),
         u"Record #5: Bytes 21-22: missing: neither \"value\" nor \"bytes\""_s},
        {"field not an object", dump, fields(5, [](QJsonArray& f) { f[2] = 3; }),
         u"Record #5: Bytes 05-06: field 3 of \"fields\" is not an object"_s},
        {"a field left out", dump, fields(5, [](QJsonArray& f) { f.removeAt(4); }),
         u"Record #5: Byte 09: missing: field 5 of \"fields\" is \"Byte 10\""_s},
        {"the last field left out", dump, fields(5, [](QJsonArray& f) { f.removeLast(); }),
         u"Record #5: Bytes 29-32: missing"_s},
        {"a field too many", dump, fields(5, [](QJsonArray& f) { f.append(f.last()); }),
         u"Record #5: 22 fields, a record has 21"_s},
        {"a record left out", dump, records([](QJsonArray& r) { r.removeAt(8); }),
         u"Record #9: missing: entry 9 of \"records\" is \"record\": 10"_s},
        {"the last record left out", dump, records([](QJsonArray& r) { r.removeLast(); }), u"Record #50: missing"_s},
        {"a record too many", dump, records([](QJsonArray& r) { r.append(r.last()); }),
         u"Record #51: given, but a file has only 50 records"_s},
        {"record not an object", dump, records([](QJsonArray& r) { r[1] = 7; }),
         u"Record #2: entry 2 of \"records\" is not an object"_s},
        {"fields not a list", dump, record(2, set(u"fields"_s, QJsonObject())), u"Record #2: \"fields\" is not a list"_s},
        {"record bytes not hexadecimal", dump,
         record(6, [](QJsonObject& r) { r[u"fields"_s] = QJsonArray(); r[u"bytes"_s] = u"XYZ"_s; }),
         u"Record #6: bytes \"XYZ\" are not hexadecimal"_s},
        {"record bytes short", dump,
         record(6, [](QJsonObject& r) { r[u"fields"_s] = QJsonArray(); r[u"bytes"_s] = QString(62, u'0'); }),
         u"Record #6: bytes \""_s + QString(62, u'0') + u"\" are 31 bytes, the record has 32"_s},
        {"record without fields or bytes", dump, record(6, [](QJsonObject& r) { r.remove(u"fields"_s); r.remove(u"bytes"_s); }),
         u"Record #6: missing: neither fields nor \"bytes\""_s},
        {"short record of 32 bytes", bukaDump,
         record(50,
                [](QJsonObject& r) {
                    r[u"fields"_s] = QJsonArray();
                    // 64 digits are 32 bytes, a full record's length, where record 50 of a Buka
                    // file has 28.
                    r[u"bytes"_s] = QString(64, u'0');
                }),
         u"Record #50: bytes \""_s + QString(64, u'0')
             + u"\" are 32 bytes, the record has 28 (the short record of a Buka file)"_s},
        {"reserved of the short record", bukaDump,
         [](QJsonObject& root) {
             QJsonArray list = root[u"records"_s].toArray();
             QJsonObject last = list[49].toObject();
             // Record 49 has 21 fields, so the short record gets one for bytes 29-32 that it has
             // no room for.
             last[u"fields"_s] = list[48].toObject()[u"fields"_s];
             list[49] = last;
             root[u"records"_s] = list;
         },
         u"Record #50: Bytes 29-32: given, but record 50 of a Buka file has only 28 bytes and no bytes 29-32"_s},
        {"record bytes that differ from its fields", dump,
         record(6, [](QJsonObject& r) { r[u"bytes"_s] = flippedFirstDigit(r[u"bytes"_s].toString()); }),
         u"Record #6: \"bytes\" are \""_s + flippedFirstDigit(dump[u"records"_s][5][u"bytes"_s].toString())
             + u"\", but the fields give \""_s + dump[u"records"_s][5][u"bytes"_s].toString() + u'"'},
        {"no kind", dump, [](QJsonObject& root) { root.remove(u"kind"_s); }, u"no \"kind\" (\"Ja2Ub\" or \"Buka\")"_s},
        {"unknown kind", dump, [](QJsonObject& root) { root[u"kind"_s] = u"Russian"_s; },
         u"\"kind\" is \"Russian\", not \"Ja2Ub\" or \"Buka\""_s},
        {"no records", dump, [](QJsonObject& root) { root.remove(u"records"_s); }, u"no \"records\" list"_s},
        {"Ja2Ub beginning with the Buka header", dump,
         [&](QJsonObject& root) {
             // fields and record return a change, which is called on root at once. The numbers
             // 0x39 and 0x35 are stored low byte first, giving 39 00 35 00 at the start of the
             // file.
             fields(1, [](QJsonArray& f) {
                 f[0] = QJsonObject{{u"value"_s, 0x39}};
                 f[1] = QJsonObject{{u"value"_s, 0x35}};
             })(root);
             // The record's own bytes still hold the old start and would disagree with the new
             // fields, which is an error of its own.
             record(1, [](QJsonObject& r) { r.remove(u"bytes"_s); })(root);
         },
         u"Record #1: Bytes 01-02: a Ja2Ub file cannot begin with 39 00 35 00, the header of a Buka file: it would "
         u"be read as one"_s},
    };
    for (const auto& c : cases) {
        // A copy, so one case's change does not reach the next case that starts from the same
        // dump.
        QJsonObject root = c.from;
        c.change(root);
        const BuiltFile built = buildFromJson(QJsonDocument(root).toJson());
        EXPECT_FALSE(built.ok()) << c.name;
        EXPECT_EQ(built.error, c.error) << c.name;
        EXPECT_TRUE(built.bytes.isEmpty()) << c.name;
    }

    // Text that is not the JSON of one file.
    const QByteArray whole = QJsonDocument(dump).toJson();
    // Half of the text breaks off inside the JSON. Where it breaks depends on the dump, so the
    // start of the message is compared and not its line.
    const BuiltFile broken = buildFromJson(whole.left(whole.size() / 2));
    EXPECT_TRUE(broken.error.startsWith(u"broken JSON: line "_s)) << broken.error;
    const BuiltFile array = buildFromJson(QByteArray("[" + whole + "]"));
    EXPECT_EQ(array.error, u"not the JSON of one NPC file: an object with \"kind\" and \"records\" was expected"_s);
}

TEST_F(TextTool, BuildRefusesWithOneErrorLineAndWritesNothing)
{
    const QByteArray bytes = randomFile(FileKind::Ja2Ub, 61);
    const QString npc = file(u"a.npc"_s, bytes);
    const QString json = file(u"a.json"_s, runTool({u"dump"_s, npc, u"--json"_s}).out.toUtf8());
    const QString csv = file(u"a.csv"_s, runTool({u"dump"_s, npc, u"--csv"_s}).out.toUtf8());
    // The first field's value made far too large.
    QByteArray badJson = readFile(json);
    // The search text is 9 characters long, so the digits go in right before the number: 0 becomes
    // 99990 and 12 becomes 999912, both above 65535. The first value in the text belongs to record
    // 1's first field, as the expected errors show.
    badJson.insert(badJson.indexOf("\"value\": ") + 9, "9999");
    const QString bad = file(u"bad.json"_s, badJson);
    // The cases write to this existing target or to one that does not exist. After each case the
    // first must hold its old bytes and the second must still be absent, whichever of them the
    // case named.
    const QByteArray previous(npc::FileSize, '\x11');
    const QString existing = file(u"existing.npc"_s, previous);
    const QString fresh = path(u"fresh.npc"_s);

    const struct {
        const char* name;
        QStringList arguments;
        // Goes to standard input and matters in the cases whose source is "-". An empty input is
        // taken for CSV, as its expected error shows.
        QByteArray input;
        QString error; // the start of the one error line
    } cases[] = {
        {"a refused JSON source", {u"build"_s, bad, u"--output"_s, existing}, {},
         u"corvane-tool: "_s + bad + u": Record #1: Bytes 01-02: \"value\" 9999"_s},
        {"a refused JSON source on standard input", {u"build"_s, u"-"_s, u"--output"_s, fresh}, badJson,
         u"corvane-tool: standard input: Record #1: Bytes 01-02: \"value\" 9999"_s},
        {"a CSV source of the other kind", {u"build"_s, csv, u"--kind"_s, u"buka"_s, u"--output"_s, fresh}, {},
         u"corvane-tool: "_s + csv + u": Record #50: Bytes 29-32: given, but record 50"_s},
        {"--kind against the JSON's kind", {u"build"_s, json, u"--kind"_s, u"buka"_s, u"--output"_s, existing}, {},
         u"corvane-tool: "_s + json + u": \"kind\" is \"Ja2Ub\", but --kind says buka"_s},
        {"broken JSON on standard input", {u"build"_s, u"-"_s, u"--output"_s, existing}, "{\"kind\": ",
         u"corvane-tool: standard input: broken JSON: line 1: "_s},
        {"empty standard input", {u"build"_s, u"-"_s, u"--output"_s, existing}, "",
         u"corvane-tool: standard input: broken CSV: line 1 is not the header line"_s},
        {"a missing source", {u"build"_s, path(u"none.json"_s), u"--output"_s, fresh}, {},
         u"corvane-tool: "_s + path(u"none.json"_s) + u": cannot read the file"_s},
        {"a folder as source", {u"build"_s, path(QString()), u"--output"_s, fresh}, {},
         u"corvane-tool: "_s + path(QString()) + u": cannot read the file"_s},
        {"no --output", {u"build"_s, json}, {}, u"corvane-tool: build: build needs --output OUT"_s},
        {"--output -", {u"build"_s, json, u"--output"_s, u"-"_s}, {}, u"corvane-tool: build: --output names the file"_s},
        {"unknown --kind", {u"build"_s, csv, u"--kind"_s, u"russian"_s, u"--output"_s, fresh}, {},
         u"corvane-tool: build: --kind takes buka or ja2ub, not \"russian\""_s},
        {"no source", {u"build"_s, u"--output"_s, fresh}, {}, u"corvane-tool: build: too few arguments"_s},
        {"output in a missing folder", {u"build"_s, json, u"--output"_s, path(u"no/such/out.npc"_s)}, {},
         u"corvane-tool: "_s + path(u"no/such/out.npc"_s) + u": cannot write the file"_s},
        {"output is a folder", {u"build"_s, json, u"--output"_s, path(QString())}, {},
         u"corvane-tool: "_s + path(QString()) + u": cannot write the file"_s},
    };
    for (const auto& c : cases) {
        const ToolRun run = runToolWith(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(run.out, QString()) << c.name;
        ASSERT_FALSE(run.errLines().isEmpty()) << c.name;
        EXPECT_TRUE(run.errLines()[0].startsWith(c.error)) << c.name << ": " << run.errLines()[0];
        // One line, or one line and the usage for bad arguments.
        EXPECT_TRUE(run.errLines().size() == 1 || run.err.contains(u"Usage: corvane-tool build"_s)) << run.err;
        EXPECT_EQ(readFile(existing), previous) << c.name;
        EXPECT_FALSE(QFileInfo::exists(fresh)) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(path(u"no"_s)));
    // The five are a.npc, a.json, a.csv, bad.json and existing.npc, so a sixth would be left over
    // from a refused build.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files).size(), 5);
}

// Scripts read build's error line: it is the same in every language the tool may speak, while
// the records window gives the same reasons in its own words.
TEST_F(TextTool, BuildErrorLinesAreTheSameInEveryLanguage)
{
    const QByteArray bytes = randomFile(FileKind::Ja2Ub, 62);
    const QStringList dump = runTool({u"dump"_s, file(u"a.npc"_s, bytes), u"--csv"_s}).out.split(u'\n');
    // A header and 50 records are needed because the cases index lines by record number; splitting
    // after a final newline adds an empty entry.
    ASSERT_GE(dump.size(), 51);
    // The dump with cells (0 is the record number) of one record's line set, or a text added.
    const auto withCells = [&](int record, const QList<std::pair<int, QString>>& cells, const QString& added = {}) {
        QStringList lines = dump;
        QStringList fields = lines[record].split(u',');
        for (const auto& [column, text] : cells)
            fields[column] = text;
        // The addition goes after the last cell, which is how a case gets an extra column or an
        // unclosed quote.
        lines[record] = fields.join(u',') + added;
        return lines.join(u'\n').toUtf8();
    };
    const QString fresh = path(u"fresh.npc"_s);
    const struct {
        const char* name;
        QByteArray csv;
        QString kind;
        QString error; // after "corvane-tool: <source>: "
    } cases[] = {
        {"not CSV", withCells(3, {}, u",\"0"_s), u"ja2ub"_s, u"broken CSV: line 4: a quoted field is not closed"_s},
        {"a quote inside a field", withCells(3, {{2, u"1\"2"_s}}), u"ja2ub"_s,
         u"broken CSV: line 4: a quote inside a field that does not begin with one"_s},
        {"a column too many", withCells(6, {}, u",0"_s), u"ja2ub"_s,
         u"Record #6: broken CSV: line 7 has 23 columns, the header 22"_s},
        {"a bad hex pair", withCells(4, {{21, u"0000000G"_s}}), u"ja2ub"_s,
         u"Record #4: Bytes 29-32: bytes \"0000000G\" are not hexadecimal"_s},
        {"three bytes in eight characters", withCells(4, {{21, u"1234 56 "_s}}), u"ja2ub"_s,
         u"Record #4: Bytes 29-32: bytes \"1234 56 \" are 3 bytes, the field has 4"_s},
        {"a value out of range", withCells(5, {{8, u"300"_s}}), u"ja2ub"_s,
         u"Record #5: Byte 12: \"300\" is outside 0..255"_s},
        {"not a whole number", withCells(5, {{6, u"1.5"_s}}), u"ja2ub"_s,
         u"Record #5: Byte 10: \"1.5\" is not a whole number"_s},
        {"an empty cell", withCells(5, {{17, QString()}}), u"ja2ub"_s, u"Record #5: Bytes 21-22: missing"_s},
        {"a Ja2Ub text built as Buka", withCells(1, {}), u"buka"_s,
         u"Record #50: Bytes 29-32: given, but record 50 of a Buka file has only 28 bytes and no bytes 29-32"_s},
        {"a Buka text built as Ja2Ub", withCells(50, {{21, QString()}}), u"ja2ub"_s,
         u"Record #50: Bytes 29-32: missing (a Buka file's short record? then build with --kind buka)"_s},
        {"the Buka header", withCells(1, {{1, u"57"_s}, {2, u"53"_s}}), u"ja2ub"_s,
         u"Record #1: Bytes 01-02: a Ja2Ub file cannot begin with 39 00 35 00, the header of a Buka file: it "
         u"would be read as one"_s},
    };
    for (const auto& c : cases) {
        const QString csv = file(u"broken.csv"_s, c.csv);
        // One expected text serves both languages, so a translated message would fail in one of
        // them.
        for (const QString& language : {u"ru"_s, u"en"_s}) {
            const ToolRun run =
                runTool({u"--lang"_s, language, u"build"_s, csv, u"--kind"_s, c.kind, u"--output"_s, fresh});
            EXPECT_EQ(run.exitCode, 2) << c.name;
            EXPECT_EQ(run.errLines(), QStringList{u"corvane-tool: "_s + csv + u": "_s + c.error})
                << c.name << " in " << language.toStdString();
            EXPECT_FALSE(QFileInfo::exists(fresh)) << c.name;
        }
    }
}

TEST_F(TextTool, BuildOnAFullDiskLeavesTheOldFileWhole)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a full disk is a child process with RLIMIT_FSIZE, POSIX only";
#else
    const QByteArray bytes = randomFile(FileKind::Buka, 71);
    const QByteArray json = runTool({u"dump"_s, file(u"a.npc"_s, bytes), u"--json"_s}).out.toUtf8();
    const QByteArray previous(npc::FileSize, '\x11');
    const QString existing = file(u"existing.npc"_s, previous);

    // Room for 1000 bytes of the 1600.
    const ToolRun run = runToolWith({u"build"_s, u"-"_s, u"--output"_s, existing}, json, 1000);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    ASSERT_EQ(run.errLines().size(), 1) << run.err;
    EXPECT_TRUE(run.err.startsWith(u"corvane-tool: "_s + existing + u": cannot write the file"_s)) << run.err;
    EXPECT_EQ(readFile(existing), previous);
    // a.npc and existing.npc are the two; hidden names count because a temporary file could have
    // one.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left

    // With room enough the same command writes the file.
    const ToolRun roomy = runToolWith({u"build"_s, u"-"_s, u"--output"_s, existing}, json, 1600);
    EXPECT_EQ(roomy.exitCode, 0) << roomy.err;
    EXPECT_EQ(readFile(existing), bytes);
#endif
}

TEST_F(TextTool, DiffPrintsTheFieldsThatDifferAndExitsOneForThem)
{
    // Record 3, byte 14: 0C in A, 0D in B.
    const QByteArray a = fileWithRecord(3, {{14, 0x0C}, {15, 0x01}});
    const QByteArray b = fileWithRecord(3, {{14, 0x0D}, {15, 0x01}});
    const QByteArray buka = bukaFile();
    QByteArray bukaChanged = buka;
    // Offset 1590 lies 18 past the short record's start at 1572, so this is its byte 19. Flipping
    // a bit changes it whatever its value.
    bukaChanged[1590] = static_cast<char>(bukaChanged[1590] ^ 0x40);
    const QString pathA = file(u"a.npc"_s, a);
    const QString copyA = file(u"copy.npc"_s, a);
    const QString pathB = file(u"b.npc"_s, b);
    const QString pathBuka = file(u"buka.npc"_s, buka);
    const QString pathBukaChanged = file(u"buka2.npc"_s, bukaChanged);

    // Status 0 means equal, with no output; the copy below shows that equality goes by content and
    // not by path.
    const ToolRun same = runTool({u"diff"_s, pathA, pathA});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out + same.err, QString());
    EXPECT_EQ(runTool({u"diff"_s, pathA, copyA}).exitCode, 0);

    const ToolRun one = runTool({u"diff"_s, pathA, pathB});
    EXPECT_EQ(one.exitCode, 1);
    // The last column explains the value in the second file: 0D is 13. No --lang is given, so this
    // line depends on the tool's default language.
    EXPECT_EQ(one.out, u"Record #3\tByte 14\t0C\t0D\tНПЦ скажет фразу №_13\n"_s);
    EXPECT_EQ(one.err, QString());

    // The short record, compared whole.
    const ToolRun shortRecord = runTool({u"diff"_s, pathBuka, pathBukaChanged});
    EXPECT_EQ(shortRecord.exitCode, 1);
    ASSERT_EQ(shortRecord.outLines().size(), 1);
    // The columns are the record, the place in it, the bytes of both files and the explanation.
    // The short record is not split into fields: its 28 pairs stand in one column, and the
    // explanation is empty.
    const QStringList columns = shortRecord.outLines()[0].split(u'\t');
    ASSERT_EQ(columns.size(), 5);
    EXPECT_EQ(columns.mid(0, 2), (QStringList{u"Record #50"_s, u"28 bytes"_s}));
    EXPECT_EQ(columns[2].split(u' ').size(), 28);
    // The short record is the last 28 bytes of the file. The spaces are taken out because
    // bytesToHex writes its pairs without them.
    EXPECT_EQ(QString(columns[3]).remove(u' '), bytesToHex(bukaChanged.right(28)));
    EXPECT_EQ(columns[4], QString());

    // Kinds differ: the kind line first, then the fields.
    const ToolRun kinds = runTool({u"diff"_s, pathBuka, pathA});
    EXPECT_EQ(kinds.exitCode, 1);
    ASSERT_GT(kinds.outLines().size(), 2);
    EXPECT_EQ(kinds.outLines()[0], u"Kind\tBuka\tJa2Ub"_s);
    // Records are matched by number, not by file offset: the Buka file's record 1 begins behind
    // its 4-byte header and is set against the Ja2Ub file's first bytes.
    EXPECT_TRUE(kinds.outLines()[1].startsWith(u"Record #1\tBytes 01-02\t08 09\t00 00\t"_s)) << kinds.outLines()[1];
    EXPECT_TRUE(kinds.outLines().last().startsWith(u"Record #50\t28 bytes\t"_s));
}

TEST_F(TextTool, DiffOfAnUnusableFileIsAnError)
{
    const QString good = file(u"good.npc"_s, patternedFile());
    const QString wrongSize = file(u"short.npc"_s, QByteArray(1599, '\0'));
    const QString missing = path(u"missing.npc"_s);
    const struct {
        QStringList arguments;
        QStringList files; // named in the error lines, in order
    } cases[] = {
        {{u"diff"_s, good, missing}, {missing}},
        {{u"diff"_s, wrongSize, good}, {wrongSize}},
        {{u"diff"_s, wrongSize, missing}, {wrongSize, missing}},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.arguments);
        // Status 1 already means that the files differ, so a file that cannot be used needs
        // another one.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, QString());
        // Both files are examined even when the first is unusable, so the last case has two lines
        // in the order of the arguments. The count has to hold before the loop indexes them.
        ASSERT_EQ(run.errLines().size(), c.files.size()) << run.err;
        for (qsizetype i = 0; i < c.files.size(); ++i)
            EXPECT_TRUE(run.errLines()[i].startsWith(u"corvane-tool: "_s + c.files[i] + u": "_s)) << run.err;
    }
    const ToolRun one = runTool({u"diff"_s, good});
    EXPECT_EQ(one.exitCode, 2);
    EXPECT_TRUE(one.err.contains(u"too few arguments"_s));
}

} // namespace
