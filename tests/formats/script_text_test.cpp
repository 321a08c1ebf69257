// Records as CSV and files built back from that CSV: the lines written, exact round trips of
// both kinds, each field edited alone, and the texts that are refused.

#include "semantics/field_table.h"
#include "support/qstring_print.h"
#include "formats/script_text.h"

#include "support/npc_bytes.h"
#include "support/random_npc.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Exercises the conversion of NPC records to CSV and back to file bytes, along with the JSON route
// back and the choice between the two source forms. Test bytes pass through documentOf and
// recordsCsvLines to become CSV, and buildFromCsv must then return the same bytes or one exact
// error text. The edit and refusal tests begin with CSV made this way and change a copy of it, so
// a failure points at the change and not at hand-written input. A CSV does not say which file kind
// it came from, so the caller passes the kind, while the JSON used here carries it under "kind".
QByteArray csvOf(const QByteArray& bytes, const char* lineEnd = "\n")
{
    QByteArray text;
    for (const QString& line : recordsCsvLines(documentOf(bytes)))
        text += line.toUtf8() + lineEnd;
    return text;
}

// File offset of a field's first byte.
int offsetOf(FileKind kind, int record, const Field& field)
{
    // Record and firstCell both count from 1, hence the two subtractions; the 4 skips the header
    // of a Buka file. For a Ja2Ub file, record 3 and byte 14 give 0 + 64 + 13 = 77. Record 50 of a
    // Buka file starts at 4 + 32 * 49 = 1572.
    return (kind == FileKind::Buka ? 4 : 0) + 32 * (record - 1) + field.firstCell - 1;
}

// 22 columns: the record number, then the 21 fields in the order of Fields, so Fields[i] sits in
// cell i + 1. The tests below address cells by these positions, so a column added or moved here
// shifts their indexes too.
const QString Header =
    u"record,FireMode,RequiredItem,TrueTrigger,FalseTrigger,QuestReceived,FirstDay,LastDay,ApproachCode,"
    u"Leadership,MessageNumber,MessageCount,QuestGiven,QuestTaken,NextNpc,NextRecord,ZeroByte,SetTrigger,"
    u"HandedItem,MoveTarget,ActionCode,Reserved"_s;

TEST(RecordsCsv, HeaderThenOneLineOfDecimalValuesPerRecord)
{
    // The pairs are a byte position, counted from 1 within the record, and its value; positions
    // left out are expected to read as zero. Position 10 is not listed, for example, and FirstDay
    // comes out as 0.
    const QByteArray known = fileWithRecord(3, {{1, 0x02}, {3, 0x5E}, {4, 0x01}, {5, 0xFF}, {6, 0xFF}, {7, 0xF4},
                                                {8, 0x01}, {9, 0x1E}, {11, 0xFF}, {12, 0x13}, {13, 0x65},
                                                {14, 0x0C}, {15, 0x03}, {16, 0xFF}, {17, 0xFF}, {18, 0xA9},
                                                {19, 0x31}, {21, 0xFF}, {22, 0xFF}, {25, 0xFF}, {27, 0xF8},
                                                {28, 0xFF}, {29, 0xAB}, {31, 0x01}});
    const QStringList lines = recordsCsvLines(documentOf(known));
    // The header plus 50 records. This has to be an ASSERT, because the checks after it index up
    // to lines[50] and a shorter list would be read past its end.
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[0], Header);
    EXPECT_EQ(csvHeaderLine(), Header);
    EXPECT_EQ(lines[1], u"1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,00000000"_s);
    // Words are little-endian: 5E 01 is 350, F8 FF is 65528; bytes 29-32 stay hexadecimal.
    EXPECT_EQ(lines[3], u"3,2,350,65535,500,30,0,255,19,101,12,3,255,255,169,49,0,65535,0,255,65528,AB000100"_s);
    EXPECT_EQ(lines[50], u"50,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,00000000"_s);
}

TEST(RecordsCsv, BukaRecordsStartAfterTheHeaderAndTheShortRecordHasNoReserved)
{
    const QStringList lines = recordsCsvLines(documentOf(bukaFile()));
    // In the words checked below, the second byte is the high one: record 1 starts with bytes 8
    // and 9, and 8 + 256 * 9 = 2312. Record 50 starts with 351 and 352 mod 256, which are 95 and
    // 96, and 95 + 256 * 96 = 24671. Its line ends in a comma because the Reserved cell is still
    // there but empty, which keeps 22 columns on the line.
    ASSERT_EQ(lines.size(), 51);
    // Record 1 of the patterned file: byte b holds 7 + b.
    EXPECT_EQ(lines[1], u"1,2312,2826,3340,3854,16,17,18,19,20,21,22,23,24,25,26,27,7452,7966,8480,8994,"
                        u"24252627"_s);
    // Record 50 is bytes 1..28 of the patterned record 50 (byte b holds 350 + b, mod 256).
    EXPECT_EQ(lines[50], u"50,24671,25185,25699,26213,103,104,105,106,107,108,109,110,111,112,113,114,"
                         u"29811,30325,30839,31353,"_s);
}

TEST(BuildFromCsv, EveryFileComesBackByteForByte)
{
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            const QByteArray original = randomFile(kind, seed);
            // The same file is built from text with either line end, so a carriage return left on
            // the last cell would show up as a bad Reserved value.
            for (const char* lineEnd : {"\n", "\r\n"}) {
                const BuiltFile built = buildFromCsv(csvOf(original, lineEnd), kind);
                ASSERT_TRUE(built.ok()) << built.error << " seed " << seed;
                EXPECT_EQ(built.kind, kind);
                EXPECT_EQ(built.bytes, original) << "seed " << seed;
            }
        }
    }
    // The extremes of every field.
    for (const QByteArray& original : {QByteArray(npc::FileSize, '\0'), QByteArray(npc::FileSize, '\xFF'),
                                       QByteArray(QByteArray("\x39\x00\x35\x00", 4) + QByteArray(npc::FileSize - 4, '\xFF'))}) {
        // The kind is taken from the bytes because the third file starts with 39 00 35 00, the
        // Buka header, while the other two do not. That header is built with an explicit length of
        // 4, since it contains zero bytes that would otherwise end the string.
        const FileKind kind = kindOfBytes(original);
        const BuiltFile built = buildFromCsv(csvOf(original), kind);
        ASSERT_TRUE(built.ok()) << built.error;
        EXPECT_EQ(built.bytes, original);
    }
}

// Over every record and field of both kinds. Build k edits field (n + k) mod 21 of every
// record n (mod 20 in the short record), so that neighbouring records never edit the same
// field and 21 builds edit every field of every record.
TEST(BuildFromCsv, AnEditedValueChangesExactlyThatFieldsBytes)
{
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        const QByteArray original = randomFile(kind, 77);
        // Index 0 is the header, so lines[n] is record n without any offset.
        const QStringList lines = recordsCsvLines(documentOf(original));
        for (int k = 0; k < FieldCount; ++k) {
            QByteArray expected = original;
            QStringList edited = lines;
            for (int n = 1; n <= npc::RecordCount; ++n) {
                const bool shortRecord = kind == FileKind::Buka && n == npc::RecordCount;
                // The short record leaves out the last field, Reserved, because it has no bytes
                // 29-32 to edit. Example: with k = 0, record 1 edits field 1, RequiredItem, and
                // record 50 of a Buka file edits field 50 % 20 = 10.
                const int i = (n + k) % (shortRecord ? FieldCount - 1 : FieldCount);
                const Field& field = Fields[static_cast<size_t>(i)];
                const int offset = offsetOf(kind, n, field);
                // Cell 0 holds the record number, which is why the edited value goes into cells[i
                // + 1].
                QStringList cells = lines[n].split(u',');
                // Each byte of the field one higher.
                for (int b = 0; b < field.cellCount; ++b)
                    expected[offset + b] = static_cast<char>(original[offset + b] + 1);
                // The cell is derived from the expected bytes, not by adding to the old number,
                // because the bytes are raised one by one without a carry. A word stored as FF 00
                // (255) becomes 00 01 (256), and FF FF becomes 00 00.
                if (field.width == FieldWidth::Bytes4) {
                    cells[i + 1] = bytesToHex(expected.mid(offset, 4));
                } else {
                    // The cast to unsigned char matters where char is signed: a byte of F0 would
                    // otherwise give -16 instead of 240.
                    int value = static_cast<unsigned char>(expected[offset]);
                    if (field.width == FieldWidth::Word)
                        value += 256 * static_cast<unsigned char>(expected[offset + 1]);
                    cells[i + 1] = QString::number(value);
                }
                edited[n] = cells.join(u',');
            }
            const BuiltFile built = buildFromCsv(edited.join(u'\n').toUtf8(), kind);
            // Raising bytes can by chance turn the start of a Ja2Ub file into 39 00 35 00, and
            // such a build has to be refused. Edits of a Buka file start at offset 4, so they
            // leave its header alone.
            if (kindOfBytes(expected) != kind) {
                EXPECT_FALSE(built.ok()); // a Ja2Ub file that would begin with the Buka header
                continue;
            }
            ASSERT_TRUE(built.ok()) << built.error;
            EXPECT_EQ(built.bytes, expected) << "k " << k;
        }
    }
}

TEST(BuildFromCsv, AcceptsWhatSpreadsheetsAndEditorsWrite)
{
    const QByteArray original = randomFile(FileKind::Ja2Ub, 5);
    const QByteArray csv = csvOf(original);
    // Index 3 is the line of record 3, without its line end. The variants below swap this whole
    // line for a rewritten one in a copy of the text.
    QList<QByteArray> lines = csv.split('\n');
    const QByteArray line3 = lines[3];
    QList<QByteArray> cells3 = line3.split(',');

    QList<QByteArray> quoted = cells3;
    for (QByteArray& cell : quoted)
        cell = '"' + cell + '"';
    QList<QByteArray> padded = cells3;
    // Column 10 is MessageNumber, a decimal cell, so 12 would become 0012. Column 21 is Reserved,
    // the one hexadecimal cell, where the case of the digits must not matter.
    padded[10] = "00" + padded[10];
    padded[21] = padded[21].toLower();

    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + csv},
        {"no line end after the last record", csv.chopped(1)},
        {"empty lines", csv + "\n\n"},
        {"every cell quoted", QByteArray(csv).replace(line3, quoted.join(','))},
        {"leading zeros and lower-case hex", QByteArray(csv).replace(line3, padded.join(','))},
    };
    for (const auto& c : cases) {
        // These texts differ only in how they are written, so they must all give back the original
        // bytes and not merely be accepted.
        const BuiltFile built = buildFromCsv(c.text, FileKind::Ja2Ub);
        ASSERT_TRUE(built.ok()) << c.name << ": " << built.error;
        EXPECT_EQ(built.bytes, original) << c.name;
    }
}

TEST(BuildFromCsv, RefusesWithOneLineNamingTheRecordAndField)
{
    const QByteArray ja2ub = randomFile(FileKind::Ja2Ub, 11);
    const QByteArray buka = randomFile(FileKind::Buka, 12);
    // csvOf ends the last record with a line end, so the split leaves an empty string at index 51,
    // after record 50. Joining the list again restores that final line end.
    const QStringList base = QString::fromUtf8(csvOf(ja2ub)).split(u'\n');
    const QStringList bukaBase = QString::fromUtf8(csvOf(buka)).split(u'\n');
    // The CSV with one cell (0 is the record number) of one record set.
    const auto withCell = [&](int record, int column, const QString& text, const QStringList& from) {
        // Works on a copy, so the base text stays untouched for the next case.
        QStringList lines = from;
        QStringList cells = lines[record].split(u',');
        cells[column] = text;
        lines[record] = cells.join(u',');
        return lines.join(u'\n').toUtf8();
    };
    const auto cell = [&](int record, int column, const QString& text) { return withCell(record, column, text, base); };
    // For changes to the line structure that replacing a single cell cannot express, such as a
    // line removed, repeated or cut short.
    const auto withLines = [&](const std::function<void(QStringList&)>& change) {
        QStringList lines = base;
        change(lines);
        return lines.join(u'\n').toUtf8();
    };

    const struct {
        const char* name;
        QByteArray text;
        FileKind kind;
        QString error;
    } cases[] = {
        {"byte above 255", cell(3, 10, u"256"_s), FileKind::Ja2Ub, u"Record #3: Byte 14: \"256\" is outside 0..255"_s},
        {"word above 65535", cell(7, 1, u"65536"_s), FileKind::Ja2Ub,
         u"Record #7: Bytes 01-02: \"65536\" is outside 0..65535"_s},
        {"negative", cell(1, 5, u"-1"_s), FileKind::Ja2Ub, u"Record #1: Byte 09: \"-1\" is outside 0..255"_s},
        // A sign is refused on zero too; zeros are allowed before a number, but a long run of them
        // is no number at all.
        {"minus zero", cell(1, 5, u"-0"_s), FileKind::Ja2Ub, u"Record #1: Byte 09: \"-0\" is outside 0..255"_s},
        {"minus zeros", cell(1, 17, u"-00"_s), FileKind::Ja2Ub, u"Record #1: Bytes 21-22: \"-00\" is outside 0..65535"_s},
        {"a long run of zeros", cell(2, 17, u"0000000000012"_s), FileKind::Ja2Ub,
         u"Record #2: Bytes 21-22: \"0000000000012\" is not a whole number"_s},
        {"too many digits", cell(2, 17, u"99999999999"_s), FileKind::Ja2Ub,
         u"Record #2: Bytes 21-22: \"99999999999\" is outside 0..65535"_s},
        {"fraction", cell(2, 6, u"1.5"_s), FileKind::Ja2Ub, u"Record #2: Byte 10: \"1.5\" is not a whole number"_s},
        {"text", cell(2, 6, u"x12"_s), FileKind::Ja2Ub, u"Record #2: Byte 10: \"x12\" is not a whole number"_s},
        {"space", cell(2, 6, u" 12"_s), FileKind::Ja2Ub, u"Record #2: Byte 10: \" 12\" is not a whole number"_s},
        {"sign alone", cell(2, 6, u"-"_s), FileKind::Ja2Ub, u"Record #2: Byte 10: \"-\" is not a whole number"_s},
        {"bad hex", cell(4, 21, u"0000000G"_s), FileKind::Ja2Ub,
         u"Record #4: Bytes 29-32: bytes \"0000000G\" are not hexadecimal"_s},
        {"hex too short", cell(4, 21, u"000000"_s), FileKind::Ja2Ub,
         u"Record #4: Bytes 29-32: \"000000\" is not 8 hexadecimal digits"_s},
        {"empty cell", cell(5, 17, QString()), FileKind::Ja2Ub, u"Record #5: Bytes 21-22: missing"_s},
        {"columns missing", withLines([](QStringList& l) { l[6] = l[6].section(u',', 0, 19); }), FileKind::Ja2Ub,
         u"Record #6: Bytes 27-28: missing"_s},
        {"a column too many", withLines([](QStringList& l) { l[6] += u",0"_s; }), FileKind::Ja2Ub,
         u"Record #6: broken CSV: line 7 has 23 columns, the header 22"_s},
        {"record missing", withLines([](QStringList& l) { l.removeAt(9); }), FileKind::Ja2Ub,
         u"Record #9: missing: line 10 is record \"10\""_s},
        {"last record missing", withLines([](QStringList& l) { l.removeAt(50); }), FileKind::Ja2Ub,
         u"Record #50: missing"_s},
        {"record 51", withLines([](QStringList& l) { l.insert(51, l[50]); }), FileKind::Ja2Ub,
         u"Record #51: given on line 52, but a file has only 50 records"_s},
        {"header changed", withLines([](QStringList& l) { l[0].replace(u"NextNpc"_s, u"NextNPC"_s); }), FileKind::Ja2Ub,
         u"broken CSV: line 1 is not the header line "_s + Header},
        {"nothing", QByteArray(), FileKind::Ja2Ub, u"broken CSV: line 1 is not the header line "_s + Header},
        {"unclosed quote", withLines([](QStringList& l) { l[3] += u",\"0"_s; }), FileKind::Ja2Ub,
         u"broken CSV: line 4: a quoted field is not closed"_s},
        {"not UTF-8", base.join(u'\n').toUtf8() + "\xC3", FileKind::Ja2Ub, u"broken CSV: not UTF-8 text"_s},
        {"reserved of the short record", withCell(50, 21, u"00000000"_s, bukaBase), FileKind::Buka,
         u"Record #50: Bytes 29-32: given, but record 50 of a Buka file has only 28 bytes and no bytes 29-32"_s},
        {"a Buka text built as Ja2Ub", bukaBase.join(u'\n').toUtf8(), FileKind::Ja2Ub,
         u"Record #50: Bytes 29-32: missing (a Buka file's short record? then build with --kind buka)"_s},
        {"a Ja2Ub text built as Buka", base.join(u'\n').toUtf8(), FileKind::Buka,
         u"Record #50: Bytes 29-32: given, but record 50 of a Buka file has only 28 bytes and no bytes 29-32"_s},
        {"Ja2Ub beginning with the Buka header", withLines([](QStringList& l) {
             // Both values are valid words on their own; it is the pair that is refused. 57 is 39
             // hexadecimal and 53 is 35, and with the low byte first they write 39 00 35 00 at the
             // start of the file.
             QStringList cells = l[1].split(u',');
             cells[1] = u"57"_s; // 39 00
             cells[2] = u"53"_s; // 35 00
             l[1] = cells.join(u',');
         }),
         FileKind::Ja2Ub,
         u"Record #1: Bytes 01-02: a Ja2Ub file cannot begin with 39 00 35 00, the header of a Buka file: it "
         u"would be read as one"_s},
    };
    for (const auto& c : cases) {
        const BuiltFile built = buildFromCsv(c.text, c.kind);
        // EXPECT and not ASSERT, so one wrong message does not hide the cases after it. A refused
        // build must also leave bytes empty, so no half-built file can be taken for a result.
        EXPECT_FALSE(built.ok()) << c.name;
        EXPECT_EQ(built.error, c.error) << c.name;
        EXPECT_TRUE(built.bytes.isEmpty()) << c.name;
    }
}

TEST(BuildFromJson, RefusesWhatQtWouldReadInSilence)
{
    // Fifty records of 32 zero bytes, around `inner` (the text after "kind").
    const QByteArray zeroRecord = "{\"bytes\": \"" + QByteArray(64, '0') + "\"}";
    const auto json = [&](const QByteArray& head, const QByteArray& firstRecord = QByteArray()) {
        QByteArray records = firstRecord.isEmpty() ? zeroRecord : firstRecord;
        for (int n = 2; n <= 50; ++n)
            records += ",\n" + zeroRecord;
        return QByteArray("{" + head + "\n\"records\": [" + records + "]}");
    };
    // The control for the cases below: "bytes" occurs in fifty record objects here and is
    // accepted, so a repeated key counts only within one object.
    ASSERT_TRUE(buildFromJson(json("\"kind\": \"Ja2Ub\",")).ok()) << "the same key in different objects is fine";

    // The repeated key sits in an object inside an array inside a record, so the check has to
    // reach nested objects and not just the outermost one.
    const QByteArray field("{\"fields\": [{\"value\": 1, \"value\": 2}]}");
    const QByteArray utf8 = json("\"kind\": \"Ja2Ub\",");
    // The little-endian byte-order mark, then each character followed by a zero byte. That is
    // correct UTF-16 because the text is plain ASCII: the opening brace becomes 7B 00.
    QByteArray utf16("\xFF\xFE");
    for (const char c : utf8)
        utf16 += QByteArray(1, c) + '\0';
    const struct {
        const char* name;
        QByteArray text;
        QString error;
    } cases[] = {
        {"kind twice", json("\"kind\": \"Ja2Ub\", \"kind\": \"Buka\","),
         u"broken JSON: line 1: \"kind\" is given twice in one object"_s},
        {"kind twice, once escaped", json("\"kind\": \"Ja2Ub\", \"\\u006bind\": \"Buka\","),
         u"broken JSON: line 1: \"kind\" is given twice in one object"_s},
        {"value twice", json("\"kind\": \"Ja2Ub\",", field), u"broken JSON: line 2: \"value\" is given twice in one object"_s},
        {"UTF-16", utf16, u"broken JSON: not UTF-8 text"_s},
    };
    for (const auto& c : cases) {
        // Even the UTF-16 text must be recognised as JSON, so that its error speaks of JSON and
        // not of a missing CSV header.
        EXPECT_EQ(sourceFormOf(c.text), SourceForm::Json) << c.name;
        const BuiltFile built = buildFromJson(c.text);
        EXPECT_FALSE(built.ok()) << c.name;
        EXPECT_EQ(built.error, c.error) << c.name;
    }
}

TEST(SourceForm, JsonByItsFirstCharacter)
{
    EXPECT_EQ(sourceFormOf("{\"kind\": \"Buka\"}"), SourceForm::Json);
    // A byte-order mark and any mix of space, line end and tab are skipped before the deciding
    // character, and an opening bracket counts as well as a brace.
    EXPECT_EQ(sourceFormOf("\xEF\xBB\xBF \r\n\t[1]"), SourceForm::Json);
    EXPECT_EQ(sourceFormOf("record,FireMode"), SourceForm::Csv);
    // The first character after the spaces is x, so the brace behind it does not make this JSON.
    EXPECT_EQ(sourceFormOf("  x{"), SourceForm::Csv);
    EXPECT_EQ(sourceFormOf(""), SourceForm::Csv);
    // The mark twice, as an editor that adds one to a text with one leaves it: still JSON,
    // read as the JSON it is, not refused as a broken CSV.
    QByteArray records = "{\"bytes\": \"" + QByteArray(64, '0') + "\"}";
    for (int n = 2; n <= 50; ++n)
        records += ",{\"bytes\": \"" + QByteArray(64, '0') + "\"}";
    const QByteArray twice = "\xEF\xBB\xBF\xEF\xBB\xBF{\"kind\": \"Ja2Ub\", \"records\": [" + records + "]}";
    EXPECT_EQ(sourceFormOf(twice), SourceForm::Json);
    const BuiltFile built = buildFromJson(twice);
    ASSERT_TRUE(built.ok()) << built.error;
    // Recognising the form is not enough: the parser has to skip both marks too, and fifty records
    // of 32 zero bytes must fill the whole file.
    EXPECT_EQ(built.bytes, QByteArray(npc::FileSize, '\0'));
}

TEST(FileKindId, NamesBothKindsAndOnlyThem)
{
    EXPECT_EQ(fileKindId(FileKind::Ja2Ub), u"Ja2Ub"_s);
    EXPECT_EQ(fileKindId(FileKind::Buka), u"Buka"_s);
    EXPECT_EQ(fileKindOfId(u"Ja2Ub"), FileKind::Ja2Ub);
    EXPECT_EQ(fileKindOfId(u"Buka"), FileKind::Buka);
    // Ids match by exact case, and an unknown one gives an empty optional instead of a default
    // kind.
    EXPECT_EQ(fileKindOfId(u"buka"), std::nullopt);
    EXPECT_EQ(fileKindOfId(u""), std::nullopt);
}

} // namespace
