// corvane-tool run as a process on small files: what each reading command prints, and how
// the tool reports bad arguments and unusable files.

#include "cli/tool_runner.h"

#include "semantics/field_table.h"
#include "tables/view_lists.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Record 3 of a Ja2Ub file: values with known readings in most fields.
const std::initializer_list<std::pair<int, int>> KnownRecord = {
    {1, 0x02}, {3, 0x5E}, {4, 0x01}, {5, 0xFF}, {6, 0xFF}, {7, 0xF4}, {8, 0x01}, {9, 0x1E}, {11, 0xFF},
    {12, 0x13}, {13, 0x65}, {14, 0x0C}, {15, 0x03}, {16, 0xFF}, {17, 0xFF}, {18, 0xA9}, {19, 0x31},
    {21, 0xFF}, {22, 0xFF}, {25, 0xFF}, {26, 0x00}, {27, 0xF8}, {28, 0xFF}, {31, 0x01}};

const QStringList KnownRecordLines = {
    u"Record #3"_s,
    u"Bytes 01-02\t02 00\tЭта запись сработает только один раз во всей игре и управление передастся стандартной записи"_s,
    u"Bytes 03-04\t5E 01\tПредмет №_350 <Имячко> должен быть у НПЦ"_s,
    u"Bytes 05-06\tFF FF\tДанная запись не проверяет тригеры на логические значение True"_s,
    u"Bytes 07-08\tF4 01\t№_500   слишком большое число! (всего 500 тригеров (0-499))"_s,
    u"Byte 09\t1E\tКвест №_30: игра остановится с ошибкой (номер квеста 30 вне 0-29)"_s,
    u"Byte 10\t00\tДанная запись сработает с начала игры"_s,
    u"Byte 11\tFF\tОграничений на срабатование данной записи нет"_s,
    u"Byte 12\t13\t№_19 <Игрок пытается говорить с НПЦ (дружеским) во время боя>"_s,
    u"Byte 13\t65\tПорог 101 не будет достигнут: на этом воздействии игра оставляет желание НПЦ говорить равным 0; только у Пабло (#098) она считает его как при угрозе"_s,
    u"Byte 14\t0C\tНПЦ скажет фразу №_12"_s,
    u"Byte 15\t03\tНПЦ скажет 3 фразы, после фразы №_12 (включительно)"_s,
    u"Byte 16\tFF\tДанная запись не дает квестов"_s,
    u"Byte 17\tFF\tДанная запись не принимает квестов"_s,
    u"Byte 18\tA9\tУправление передается  (№_#169)"_s,
    u"Byte 19\t31\tУправление передается на запись №_49 (Record #50)"_s,
    u"Byte 20\t00\tUnknown byte"_s,
    u"Bytes 21-22\tFF FF\tДанная запись не переводит тригеры в логическое значение True"_s,
    u"Bytes 23-24\t00 00\tНПЦ не пердает игроку ни каких предметов"_s,
    u"Bytes 25-26\tFF 00\tНПЦ переместиться на координаты 255"_s,
    u"Bytes 27-28\tF8 FF\t№_-8 <Перед перемещением: НПЦ переходит на бег>"_s,
    u"Bytes 29-32\t00 00 01 00\tДанные байты у всех существующих НПЦ = '00'!"_s,
};

// Each helper writes its file again on every call and returns the path. A test that needs the path
// more than once keeps it in a variable.
class Tool : public ToolTest {
protected:
    // A Ja2Ub file with KnownRecord as record 3.
    QString knownFile() { return file(u"known.npc"_s, fileWithRecord(3, KnownRecord)); }

    // A Buka file: the header, then the patterned records; record 50 is short.
    QString bukaPath() { return file(u"buka.npc"_s, bukaFile()); }
};

// The lines are compared whole, so the blank before the newline in the first report counts. The
// Buka file reports 49 records because its short last one is noted separately and not counted.
TEST_F(Tool, InfoPrintsTheFileReportOnOneLine)
{
    const ToolRun ja2 = runTool({u"info"_s, knownFile()});
    EXPECT_EQ(ja2.exitCode, 0);
    EXPECT_EQ(ja2.out, u"Type: JA2-eng. & UB-any ver. Records exist: 1 \n"_s);
    EXPECT_EQ(ja2.err, QString());

    const ToolRun buka = runTool({u"info"_s, bukaPath()});
    EXPECT_EQ(buka.exitCode, 0);
    EXPECT_EQ(buka.out, u"Type: Агония Власти. Records exist: 49 Bad last record\n"_s);
}

TEST_F(Tool, ShowPrintsEachFieldsBytesAndReading)
{
    const ToolRun run = runTool({u"show"_s, knownFile(), u"3"_s});
    EXPECT_EQ(run.exitCode, 0);
    // One comparison covers the headings, the tabs, the order of the fields and every reading.
    EXPECT_EQ(run.outLines(), KnownRecordLines);
    EXPECT_FALSE(run.out.contains(u'\r'));

    // An empty record reads "Bad record" in every field.
    const ToolRun empty = runTool({u"show"_s, knownFile(), u"50"_s});
    // The heading and 21 fields. This is an ASSERT because the checks below index into the list.
    ASSERT_EQ(empty.outLines().size(), 22);
    EXPECT_EQ(empty.outLines()[0], u"Record #50"_s);
    for (const QString& line : empty.outLines().mid(1))
        EXPECT_TRUE(line.endsWith(u"\tBad record"_s)) << line.toStdString();
}

// The expected bytes follow the pattern (7 × record + byte) & 0xFF. Record 1 starts with 7 + 1 =
// 08, and its byte 29 is 36, or 24 in hex. If the file's header were not skipped, every one of
// these values would be shifted.
TEST_F(Tool, ShowReadsBukaRecordsAfterTheHeaderAndItsShortRecordAsTheGamesFiftieth)
{
    const QString buka = bukaPath();
    // Record 1 of the Buka file is record 1 of the patterned file: bytes 08, 09, ...
    const ToolRun first = runTool({u"show"_s, buka, u"1"_s});
    ASSERT_EQ(first.outLines().size(), 22);
    EXPECT_TRUE(first.outLines()[1].startsWith(u"Bytes 01-02\t08 09\t"_s)) << first.outLines()[1];
    EXPECT_TRUE(first.outLines()[21].startsWith(u"Bytes 29-32\t24 25 26 27\t"_s));

    // Record 50: the first 28 bytes of the patterned record 50, (350 + b) & 0xFF, read as the
    // fields of bytes 01-28 of the game's 50th record; it has no bytes 29-32.
    const ToolRun last = runTool({u"show"_s, buka, u"50"_s});
    EXPECT_EQ(last.exitCode, 0);
    // One line fewer than for a full record, since the field of bytes 29-32 is left out and not
    // shown as empty.
    ASSERT_EQ(last.outLines().size(), 21);
    EXPECT_EQ(last.outLines()[0], u"Record #50"_s);
    EXPECT_EQ(last.outLines()[1], u"Bytes 01-02\t5F 60\t<?>"_s);
    // Byte 18 is 350 + 18 = 368, or 0x170, which keeps its low byte 0x70: NPC 112.
    EXPECT_EQ(last.outLines()[14], u"Byte 18\t70\tУправление передается Химик (№_#112)"_s);
    EXPECT_TRUE(last.outLines()[20].startsWith(u"Bytes 27-28\t79 7A\t"_s));
    EXPECT_FALSE(last.out.contains(u"Bytes 29-32"_s));
}

// Takes the output of show as the reference, so the two commands cannot drift apart in how they
// lay out a record.
TEST_F(Tool, DumpPrintsEveryRecordAsShowDoesWithAnEmptyLineAfterEach)
{
    const QString buka = bukaPath();
    const ToolRun run = runTool({u"dump"_s, buka});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList lines = run.outLines();
    // A full record takes 22 lines and an empty one, 23 in all. The short record 50 takes 21 and
    // an empty one, 22. outLines drops only the piece after the final newline, so the last empty
    // line is still counted.
    ASSERT_EQ(lines.size(), 49 * 23 + 22);
    for (const int record : {1, 2, 49, 50}) {
        QStringList block = runTool({u"show"_s, buka, QString::number(record)}).outLines();
        block.append(QString());
        // Record r starts at line (r - 1) × 23, which holds for record 50 too, because the 49
        // records before it are full: 49 × 23 = 1127. Using the block's own size covers its
        // shorter length.
        EXPECT_EQ(lines.mid((record - 1) * 23, block.size()), block) << record;
    }
}

// Checks the JSON against the lines that show prints, then the raw numbers, which show does not
// give as such, and last the shape of Buka's short record.
TEST_F(Tool, DumpJsonParsesBackWithEveryRecordAndField)
{
    const QString known = knownFile();
    const ToolRun run = runTool({u"dump"_s, known, u"--json"_s});
    EXPECT_EQ(run.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = json.object();
    EXPECT_EQ(root[u"file"_s].toString(), known);
    EXPECT_EQ(root[u"kind"_s].toString(), u"Ja2Ub"_s);
    const QJsonArray records = root[u"records"_s].toArray();
    ASSERT_EQ(records.size(), 50);

    const QJsonObject third = records[2].toObject();
    EXPECT_EQ(third[u"record"_s].toInt(), 3);
    // The 32 bytes in file order as 64 hex digits without blanks, unlike the spaced bytes of each
    // field.
    EXPECT_EQ(third[u"bytes"_s].toString(), u"02005E01FFFFF4011E00FF13650C03FFFFA93100FFFF0000FF00F8FF00000100"_s);
    const QJsonArray fields = third[u"fields"_s].toArray();
    ASSERT_EQ(fields.size(), FieldCount);
    for (int i = 0; i < FieldCount; ++i) {
        const QJsonObject field = fields[i].toObject();
        // Splitting a shown line at its tabs gives the three texts that the JSON holds under
        // heading, bytes and reading.
        const QStringList shown = KnownRecordLines[i + 1].split(u'\t');
        EXPECT_EQ(field[u"heading"_s].toString(), shown[0]);
        EXPECT_EQ(field[u"bytes"_s].toString(), shown[1]);
        EXPECT_EQ(field[u"reading"_s].toString(), shown[2]);
    }
    // The value is the plain unsigned number, whatever the reading makes of it: field 19 is 65528
    // here, while its reading says -8. The last field, four bytes wide, has null.
    const struct {
        int field;
        QJsonValue value;
    } values[] = {{0, 2}, {1, 350}, {3, 500}, {4, 30}, {18, 255}, {19, 65528}, {20, QJsonValue::Null}};
    for (const auto& v : values)
        EXPECT_EQ(fields[v.field].toObject()[u"value"_s], v.value) << v.field;
    // The loop above cannot tell null from a missing key, because operator[] on a non-const
    // QJsonObject inserts null for a key it does not find. This check proves that the key is
    // really written.
    EXPECT_TRUE(fields[20].toObject().contains(u"value"_s));

    const ToolRun buka = runTool({u"dump"_s, bukaPath(), u"--json"_s});
    const QJsonObject bukaRoot = QJsonDocument::fromJson(buka.out.toUtf8()).object();
    EXPECT_EQ(bukaRoot[u"kind"_s].toString(), u"Buka"_s);
    const QJsonObject last = bukaRoot[u"records"_s].toArray()[49].toObject();
    EXPECT_EQ(last[u"record"_s].toInt(), 50);
    // 28 bytes at two hex digits each; a full record has 64 digits.
    EXPECT_EQ(last[u"bytes"_s].toString().size(), 56);
    // The game's 50th record: the fields of its bytes 01-28.
    const QJsonArray lastFields = last[u"fields"_s].toArray();
    ASSERT_EQ(lastFields.size(), FieldCount - 1);
    EXPECT_EQ(lastFields[19].toObject()[u"heading"_s].toString(), u"Bytes 27-28"_s);
    EXPECT_EQ(lastFields[19].toObject()[u"bytes"_s].toString(), u"79 7A"_s);
    // Bytes 79 7A, low byte first.
    EXPECT_EQ(lastFields[19].toObject()[u"value"_s].toInt(), 0x7A79);
    // A reading belongs to a field, not to the record as a whole.
    EXPECT_FALSE(last.contains(u"reading"_s));
    // Record 49 has all its fields, so only the last record is cut short.
    EXPECT_EQ(bukaRoot[u"records"_s].toArray()[48].toObject()[u"fields"_s].toArray().size(), FieldCount);
}

// Pairs each name that list accepts with the menu it must print. The expected lines come from the
// same function the menus' lists are read from, so a changed table needs no change here.
TEST_F(Tool, ListPrintsTheViewMenusLines)
{
    const struct {
        QString name;
        ViewList list;
    } cases[] = {
        {u"actions"_s, ViewList::ActionCodes}, {u"inputs"_s, ViewList::InputCodes},
        {u"items"_s, ViewList::Items},         {u"npcs"_s, ViewList::NpcNames},
        {u"quests-give"_s, ViewList::QuestsGive}, {u"quests-take"_s, ViewList::QuestsTake},
        {u"facts"_s, ViewList::Trigers},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool({u"list"_s, c.name});
        // Whole lists are compared, so a missing, added or reordered line fails.
        EXPECT_EQ(run.exitCode, 0) << c.name.toStdString();
        // Lines that end in blanks keep them.
        EXPECT_EQ(run.outLines(), viewListLines(c.list)) << c.name.toStdString();
    }
}

// Covers a word field and a byte field, then headings that come close to a real one.
TEST_F(Tool, HelpPrintsTheFieldsHelpWithPlainNewlines)
{
    const ToolRun words = runTool({u"help"_s, u"Bytes 01-02"_s});
    EXPECT_EQ(words.exitCode, 0);
    EXPECT_FALSE(words.out.contains(u'\r'));
    ASSERT_EQ(words.outLines().size(), 6);
    EXPECT_EQ(words.outLines()[0], u"Bytes 01-02 as WORD"_s);
    EXPECT_TRUE(words.outLines()[4].startsWith(u"04 00 - Запись будет cработывать"_s));
    EXPECT_TRUE(words.outLines()[5].startsWith(u"В игре: "_s));

    const ToolRun byte = runTool({u"help"_s, u"Byte 20"_s});
    EXPECT_EQ(byte.outLines(),
              (QStringList{u"Byte 20 as BYTE"_s, QString(),
                           u"У всех существующих НПЦ во всех записях этот байт имеет значение '00'."_s}));

    // A heading must match exactly: "Byte 9" lacks the leading zero, "byte 09" has a small letter,
    // and "Byte 0" names no byte, as they count from 1. Each gives one error line that quotes what
    // was typed, and nothing on standard output.
    for (const QString& notAHeading : {u"Byte 9"_s, u"byte 09"_s, u"Byte 0"_s}) {
        const ToolRun run = runTool({u"help"_s, notAHeading});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, QString());
        ASSERT_EQ(run.errLines().size(), 1);
        EXPECT_TRUE(run.err.contains(notAHeading)) << run.err;
    }
}

// Builds one small file that can be read both as 480-byte and as 320-byte messages, so the kind
// alone decides where a message starts.
TEST_F(Tool, SpeechDecodesOneMessageByKind)
{
    // 480-byte messages: 0 "AB"; 1 "Б" and "я"; 2 ends early for NPC comments only.
    // 320-byte messages: 1 "C".
    QByteArray edt(3 * 480, '\0');
    // Overwrites as many bytes as it is given, so the file keeps its 1440 bytes and the rest stays
    // zero.
    const auto put = [&](int offset, QByteArray units) { edt.replace(offset, units.size(), units); };
    // Characters are 16-bit little-endian units, each one above the character's code: 0x42 is "A"
    // (0x41) and 0x43 is "B". A zero unit ends the text.
    put(0, QByteArray("\x42\x00\x43\x00\x00\x00", 6));
    // Offset 320 is where civilian message 1 starts. It also lies inside the 480-byte message 0,
    // but after its ending zero, so message 0 still reads "AB".
    put(320, QByteArray("\x44\x00\x00\x00", 4));
    // 0x00C2 less one is 0xC1, "Б" in Windows-1251, and 0x0100 less one is 0xFF, "я". The low byte
    // of the second unit is zero, yet the message must not end there.
    put(480, QByteArray("\xC2\x00\x00\x01\x00\x00", 6));
    put(960, QByteArray("\x42\x00\x00\x42\x00\x00", 6));
    const QString path = file(u"speech.edt"_s, edt);

    // Without --kind, message 1 reads as it does with npc. With civilian the same number means
    // offset 320, not 480, and so gives "C".
    const struct {
        QStringList arguments;
        QString line;
    } cases[] = {
        {{u"0"_s}, u"AB"_s},
        {{u"1"_s}, u"Бя"_s},
        {{u"1"_s, u"--kind"_s, u"npc"_s}, u"Бя"_s},
        {{u"1"_s, u"--kind"_s, u"civilian"_s}, u"C"_s},
        {{u"2"_s}, u"AA"_s},
        {{u"2"_s, u"--kind"_s, u"comments"_s}, u"A"_s},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(QStringList{u"speech"_s, path} + c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.out, c.line + u'\n') << c.arguments.join(u' ').toStdString();
    }

    // Message 3 would need 1920 bytes; the file has 1440. Civilian message 3 ends at 1280.
    const ToolRun beyond = runTool({u"speech"_s, path, u"3"_s});
    EXPECT_EQ(beyond.exitCode, 2);
    EXPECT_EQ(beyond.out, QString());
    ASSERT_EQ(beyond.errLines().size(), 1);
    EXPECT_TRUE(beyond.err.contains(path));
    // As a civilian message, number 3 covers bytes 960 to 1279, which the file has, so the number
    // that was refused above is accepted.
    EXPECT_EQ(runTool({u"speech"_s, path, u"3"_s, u"--kind"_s, u"civilian"_s}).exitCode, 0);
}

// Mistakes in the command line itself. Unlike an unusable file, they are answered with the reason
// on the first error line and the usage after it.
TEST_F(Tool, BadArgumentsExitWithTwoAndTheUsage)
{
    const QString known = knownFile();
    // Each reason is only the part of the message that tells the mistakes apart: the word at fault
    // where there is one, otherwise "too few", "too many" or the missing option. The first case
    // runs the tool with no arguments at all.
    const struct {
        QStringList arguments;
        QString reason;
    } cases[] = {
        {{}, u"no command"_s},
        {{u"frob"_s}, u"frob"_s},
        {{u"show"_s, known}, u"too few"_s},
        {{u"help"_s, u"Byte 09"_s, u"Byte 10"_s}, u"too many"_s}, // info, show and dump take several files
        {{u"check"_s}, u"too few"_s},
        {{u"dump"_s, known, u"--bogus"_s}, u"bogus"_s},
        {{u"show"_s, known, u"-1"_s}, u"'1'"_s}, // a negative number reads as an option
        {{u"info"_s, known, u"--json"_s}, u"json"_s},
        {{u"list"_s, u"triggers"_s}, u"triggers"_s},
        {{u"convert"_s, known}, u"--to"_s},
        {{u"convert"_s, known, u"--to"_s, u"english"_s}, u"english"_s},
        {{u"speech"_s, u"x.edt"_s, u"0"_s, u"--kind"_s, u"npcs"_s}, u"npcs"_s},
    };
    for (const auto& c : cases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.out, QString()) << name;
        // Has to stop the test when nothing was printed, since the next checks read the first
        // line.
        ASSERT_FALSE(run.errLines().isEmpty()) << name;
        EXPECT_TRUE(run.errLines()[0].startsWith(u"corvane-tool: "_s)) << name;
        EXPECT_TRUE(run.errLines()[0].contains(c.reason)) << name << ": " << run.errLines()[0].toStdString();
        EXPECT_TRUE(run.err.contains(u"Usage: corvane-tool "_s)) << name;
    }
}

// The command line is well formed here but the file or the number is not usable, so the answer is
// a single line with no usage text.
TEST_F(Tool, UnusableFilesAndNumbersGiveOneErrorLineNamingTheFile)
{
    const QString known = knownFile();
    // A Ja2Ub file is 50 records of 32 bytes, 1600 in all. These two are one byte short and one
    // byte over, so the size must match exactly.
    const QString shortFile = file(u"short.npc"_s, QByteArray(1599, '\0'));
    const QString longFile = file(u"long.npc"_s, QByteArray(1601, '\0'));
    const QString missing = path(u"missing.npc"_s);
    // Exactly one 480-byte message, so number 0 would fit and number 1 starts where the file ends.
    const QString edt = file(u"one.edt"_s, QByteArray(480, '\0'));
    // Record numbers run from 1 to 50, so 0 and 51 are the nearest ones refused. Messages 1 and
    // 255 both lie past the end of the small speech file but get different reasons: 1 is a
    // possible number that this file does not reach, while 255 is refused as a number. The
    // temporary folder stands for a path that exists but is not a file.
    const struct {
        QStringList arguments;
        QString file;
        QString reason;
    } cases[] = {
        {{u"info"_s, shortFile}, shortFile, u"Неверный размер файла"_s},
        {{u"show"_s, longFile, u"1"_s}, longFile, u"Неверный размер файла"_s},
        {{u"dump"_s, shortFile, u"--json"_s}, shortFile, u"Неверный размер файла"_s},
        {{u"check"_s, shortFile}, shortFile, u"Неверный размер файла"_s},
        {{u"info"_s, missing}, missing, u"cannot read"_s},
        {{u"info"_s, QDir::tempPath()}, QDir::tempPath(), u"cannot read"_s},
        {{u"show"_s, known, u"0"_s}, known, u"no record 0"_s},
        {{u"show"_s, known, u"51"_s}, known, u"no record 51"_s},
        {{u"show"_s, known, u"x"_s}, known, u"no record x"_s},
        {{u"speech"_s, edt, u"1"_s}, edt, u"not wholly in the file"_s},
        {{u"speech"_s, edt, u"255"_s}, edt, u"no message 255"_s},
        {{u"speech"_s, missing, u"0"_s}, missing, u"cannot read"_s},
    };
    for (const auto& c : cases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.out, QString()) << name;
        // Stops the test if the usage or a second message follows, and prints what was written.
        ASSERT_EQ(run.errLines().size(), 1) << name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.file)) << name;
        EXPECT_TRUE(run.err.contains(c.reason)) << name << ": " << run.err.toStdString();
    }
}

// Help after a command must still show that command's synopsis, and every way of asking for the
// version must print the same text.
TEST_F(Tool, HelpAndVersionOptions)
{
    for (const QStringList& arguments : {QStringList{u"--help"_s}, QStringList{u"show"_s, u"--help"_s}}) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.contains(u"corvane-tool show FILE... RECORD"_s)) << run.out.toStdString();
    }
    // The name and version, then the copyright notice with the build's years.
    const ToolRun version = runTool({u"--version"_s});
    EXPECT_EQ(version.exitCode, 0);
    // Split directly and not through outLines, which would drop the last empty piece. That piece
    // is what shows that the text ends in a newline: five lines of text and one empty string.
    const QStringList lines = version.out.split(u'\n');
    ASSERT_EQ(lines.size(), 6) << version.out;
    // The version and the years come from the build's definitions, so a new release needs no
    // change here.
    EXPECT_EQ(lines[0], u"corvane-tool "_s + QStringLiteral(CORVANE_PROJECT_VERSION));
    EXPECT_EQ(lines[1], u"Copyright (C) "_s + QStringLiteral(CORVANE_COPYRIGHT_YEARS) + u" the Corvane developers"_s);
    EXPECT_TRUE(lines[2].startsWith(u"License GPLv3+: GNU GPL version 3 or later"_s)) << lines[2];
    EXPECT_EQ(lines[5], QString()); // the text ends with its line end
    // -v and --version alone are printed before Qt starts, after a command by its parser: one text.
    for (const QStringList& arguments : {QStringList{u"-v"_s}, QStringList{u"show"_s, u"--version"_s},
                                         QStringList{u"--lang"_s, u"en"_s, u"--version"_s}}) {
        const ToolRun again = runTool(arguments);
        EXPECT_EQ(again.exitCode, 0) << arguments.join(u' ');
        // Compared with the first run's whole text, so a change to one of the two places that
        // print it fails here.
        EXPECT_EQ(again.out, version.out) << arguments.join(u' ');
    }
}

} // namespace
