// The open engine's JSON scripts through corvane-tool: export-engine and import-engine, their
// round trip, their refusals (nothing written), and faults of what they write.

#include "cli/tool_runner.h"
#include "support/qstring_print.h"

#include "formats/engine_json.h"
#include "support/npc_bytes.h"
#include "support/random_npc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include "support/child_process.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// A file of the kind whose record `index` holds `quoteNum` as its phrase and the engine's
// defaults elsewhere.
QByteArray scriptFile(FileKind kind, int index, int quoteNum)
{
    QByteArray bytes(npc::FileSize, '\0');
    // The header takes the first four bytes, so the records of this kind start at byte 4 instead
    // of 0.
    if (kind == FileKind::Buka)
        bytes.replace(0, 4, BukaHeader);
    // These are 28 bytes; the last four of a record's 32 stay zero from the fill above.
    const QByteArray fields = QByteArray::fromHex("00000000FFFFFFFFFF00FF0000FFFFFFFFFFFF00FFFF0000FFFF0000");
    QByteArray record = fields;
    // Byte 14 counted from 1, where the phrase number stands.
    record[13] = char(quoteNum);
    // Record 49 of a Buka file starts at 4 + 32 * 49 = 1572 and its 28 bytes end at 1600; a full
    // 32 would reach 1604.
    bytes.replace((kind == FileKind::Buka ? 4 : 0) + 32 * index, 28, record);
    return bytes;
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, so a temporary file with a leading dot would show up in the
    // comparisons. Sorting by name gives the lists a fixed order.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Adds nothing to ToolTest; it gives these tests a suite name of their own.
class EngineTool : public ToolTest {};

// A special interface code: a warning line on the error output and the JSON written; with
// --strict the record is refused and nothing written.
TEST_F(EngineTool, ExportWarnsOfSpecialInterfaceCodesAndStrictRefuses)
{
    // Index 3 is Record #4 in the messages: indexes count from 0, record numbers from 1.
    QByteArray bytes = scriptFile(FileKind::Ja2Ub, 3, 12);
    // 65003 is 0xFDEB, stored low byte first.
    bytes[32 * 3 + 22] = char(0xEB); // bytes 23-24: 65003, SPECIAL_TURN_UI_ON
    bytes[32 * 3 + 23] = char(0xFD);
    const QString file = path(u"057.npc"_s);
    ASSERT_TRUE(writeFile(file, bytes));
    const QString json = path(u"out.json"_s);
    const ToolRun warned = runTool({u"export-engine"_s, file, u"--output"_s, json});
    // A warning alone does not change the status, and the export is carried out.
    EXPECT_EQ(warned.exitCode, 0) << warned.err;
    EXPECT_TRUE(warned.err.startsWith(u"corvane-tool: warning: "_s + file + u": Record #4: Bytes 23-24: SPECIAL_TURN_UI_ON: "_s))
        << warned.err;
    EXPECT_TRUE(QFileInfo::exists(json));

    // A second name, because out.json already exists from the first run and could not show that
    // this one wrote nothing.
    const QString strictJson = path(u"strict.json"_s);
    const ToolRun strict = runTool({u"export-engine"_s, file, u"--strict"_s, u"--output"_s, strictJson});
    EXPECT_NE(strict.exitCode, 0);
    // The same finding without the word "warning": under --strict it is an error.
    EXPECT_TRUE(strict.err.startsWith(u"corvane-tool: "_s + file + u": Record #4: Bytes 23-24: SPECIAL_TURN_UI_ON: "_s)) << strict.err;
    EXPECT_FALSE(QFileInfo::exists(strictJson));
}

TEST_F(EngineTool, ExportThenImportGivesTheSameFilesOfEitherKind)
{
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        const QString kindName = kind == FileKind::Buka ? u"buka"_s : u"ja2ub"_s;
        const QString in = path(u"in-"_s + kindName);
        const QString out = path(u"out-"_s + kindName);
        ASSERT_TRUE(QDir().mkpath(in));
        const QByteArray a = scriptFile(kind, 0, 12);
        // Index 49 is the last of 50 records, which in a Buka file also shows that the four header
        // bytes are counted in.
        const QByteArray b = scriptFile(kind, 49, 3);
        ASSERT_TRUE(writeFile(in + u"/057.npc"_s, a));
        // The upper-case extension has to be taken as well; the import below writes the name in
        // lower case.
        ASSERT_TRUE(writeFile(in + u"/002.NPC"_s, b));

        const QString json = path(kindName + u".json"_s);
        const ToolRun exported = runTool({u"export-engine"_s, in, u"--output"_s, json});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_TRUE(exported.out.isEmpty());
        // A folder stands for its NPC files in name order.
        EXPECT_EQ(readFile(json), QByteArray("[\n    {\n        \"profile\": \"LYNX\",\n        \"records\": [\n"
                                             "            {\"index\": 49, \"quoteNum\": 3}\n        ]\n    },\n"
                                             "    {\n        \"profile\": \"MIGUEL\",\n        \"records\": [\n"
                                             "            {\"index\": 0, \"quoteNum\": 12}\n        ]\n    }\n]\n"));
        // Standard output when no --output is given.
        EXPECT_EQ(runTool({u"export-engine"_s, in + u"/002.NPC"_s, in + u"/057.npc"_s}).out.toUtf8(), readFile(json));

        // The JSON is the same for both kinds, so the kind of the files to write has to be given
        // here.
        const ToolRun imported =
            runTool({u"import-engine"_s, json, u"--output-dir"_s, out, u"--kind"_s, kindName});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(filesIn(out), QStringList({u"002.npc"_s, u"057.npc"_s}));
        // Byte for byte the same, header included for Buka, although the JSON held just the
        // phrase.
        EXPECT_EQ(readFile(out + u"/057.npc"_s), a);
        EXPECT_EQ(readFile(out + u"/002.npc"_s), b);
    }
}

TEST_F(EngineTool, ImportWritesOnlyTheProfilesAskedFor)
{
    // The input also carries a // comment, which plain JSON does not allow and the import accepts.
    const QString json = file(u"s.json"_s, R"([
        // two characters
        {"profile": "LYNX", "records": [{"index": 3, "quoteNum": 7}]},
        {"profile": "BLOOD", "records": [{"index": 0, "quoteNum": 1}]},
        {"profile": "GRIZZLY", "records": []}
    ])");
    const QString out = path(u"out"_s);
    // The profiles are asked for in another order than the file has them, and BLOOD, which stands
    // between them, is left out.
    const ToolRun run = runTool({u"import-engine"_s, json, u"--output-dir"_s, out, u"--profile"_s, u"GRIZZLY"_s,
                                 u"--profile"_s, u"LYNX"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(filesIn(out), QStringList({u"002.npc"_s, u"003.npc"_s}));
    EXPECT_EQ(readFile(out + u"/002.npc"_s), scriptFile(FileKind::Ja2Ub, 3, 7));
    // A character without records still gets a file, of zeros throughout.
    EXPECT_EQ(readFile(out + u"/003.npc"_s), QByteArray(npc::FileSize, '\0'));
}

TEST_F(EngineTool, RefusalsNameTheProfileAndRecordAndWriteNothing)
{
    const QString out = path(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    // Filled with 0x11, which neither an empty script nor the one LYNX would get looks like, so an
    // overwrite cannot go unnoticed.
    const QByteArray old(npc::FileSize, '\x11');
    ASSERT_TRUE(writeFile(out + u"/002.npc"_s, old));
    // LYNX is in order and still must not be written, because one refused profile holds back the
    // whole import. BLOOD has two refusals, so the import is seen to go on after the first one.
    const QString json = file(u"bad.json"_s, R"([
        {"profile": "LYNX", "records": [{"index": 3, "quoteNum": 7}]},
        {"profile": "BLOOD", "records": [{"index": 0, "giftItem": "GLOCK_17", "userInterface": "TURN_UI_ON"},
                                         {"index": 0, "lastDay": 400}]}
    ])");
    const ToolRun run = runTool({u"import-engine"_s, json, u"--output-dir"_s, out});
    EXPECT_EQ(run.exitCode, 2);
    // One line for each refusal in the order of the file, then the count. The second BLOOD record
    // is reported for its repeated index alone.
    EXPECT_EQ(run.errLines(),
              QStringList({u"corvane-tool: "_s + json
                               + u": profile BLOOD: record 0: \"giftItem\" and \"userInterface\" exclude each other"_s,
                           u"corvane-tool: "_s + json + u": profile BLOOD: record 0: index 0 given twice"_s,
                           u"corvane-tool: nothing written: 2 refusals"_s}));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(filesIn(out), QStringList(u"002.npc"_s));
    EXPECT_EQ(readFile(out + u"/002.npc"_s), old);

    // Export: a name that is no character's number, and a value without a name; no output.
    const QString notes = file(u"notes.npc"_s, scriptFile(FileKind::Ja2Ub, 0, 1));
    QByteArray unnamed = scriptFile(FileKind::Ja2Ub, 4, 1);
    unnamed[32 * 4 + 11] = char(31); // approach 31
    const QString approachFile = file(u"101.npc"_s, unnamed);
    const QString output = path(u"all.json"_s);
    // Both inputs would be refused, but the report has just the bad name: names are judged before
    // the contents are. The approach therefore needs the run of its own below.
    const ToolRun exported = runTool({u"export-engine"_s, notes, approachFile, u"--output"_s, output});
    EXPECT_EQ(exported.exitCode, 2);
    EXPECT_EQ(exported.errLines(),
              QStringList({u"corvane-tool: "_s + notes + u": not a character's script: the name must be NNN.npc, NNN 000..169"_s}));
    // Without the bad name the contents are reached, and the value without a name is reported by
    // record and byte.
    const ToolRun one = runTool({u"export-engine"_s, approachFile, u"--output"_s, output});
    EXPECT_EQ(one.exitCode, 2);
    EXPECT_EQ(one.errLines(), QStringList({u"corvane-tool: "_s + approachFile
                                           + u": Record #5: Byte 12: approach 31 has no name in the engine's JSON"_s}));
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_TRUE(one.out.isEmpty());
}

// Ten characters, profiles 2..11, each with its own phrase in record 1.
[[maybe_unused]] QByteArray tenScripts()
{
    // The phrase equals the profile number, so the ten files differ from one another and a mix-up
    // between characters would show. Windows skips the tests that use this.
    QByteArray json = "[";
    // The comma goes before each entry but the first, since JSON allows none at the end.
    for (int p = 2; p < 12; ++p)
        json += (p == 2 ? "" : ",") + QByteArray("{\"profile\": \"") + engine_json::profileName(p).toLatin1()
                + "\", \"records\": [{\"index\": 1, \"quoteNum\": " + QByteArray::number(p) + "}]}";
    return json + "]";
}

// When one of the files cannot be written, none is: the others keep their old bytes and no
// temporary file is left; with the way clear, all are written and counted.
TEST_F(EngineTool, ImportWritesEveryFileOrNone)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs and RLIMIT_FSIZE are POSIX only";
#else
    const QString json = file(u"ten.json"_s, tenScripts());
    const QString out = path(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    // Pads the number to three digits: 8 gives 008.npc.
    const auto npcPath = [&](int p) -> QString { return out + u"/%1.npc"_s.arg(p, 3, 10, QChar(u'0')); };
    // Each old file is filled with its own number, so a file that received another's bytes is
    // noticed.
    const auto old = [](int p) { return QByteArray(npc::FileSize, char(p)); };
    // 008.npc is left out because the obstacle is put in its place.
    const auto putOldFiles = [&] {
        for (int p = 2; p < 12; ++p)
            if (p != 8) {
                ASSERT_TRUE(writeFile(npcPath(p), old(p)));
            }
    };
    const auto expectOldFiles = [&] {
        for (int p = 2; p < 12; ++p)
            if (p != 8) {
                EXPECT_EQ(readFile(npcPath(p)), old(p)) << p;
            }
        // The pattern is that of the temporary files; hidden ones and folders are looked for too.
        EXPECT_TRUE(QDir(out).entryList({u"*.corvane-*"_s}, QDir::AllEntries | QDir::Hidden).isEmpty());
    };

    // The seventh file, 008.npc, cannot be written: a FIFO or a folder stands there.
    const struct {
        const char* name;
        // Puts the obstacle at 008.npc and returns whether that worked.
        std::function<bool()> make;
    } blocked[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(npcPath(8)).constData(), 0600) == 0; }},
        {"a folder", [&] { return QDir().mkpath(npcPath(8)); }},
    };
    for (const auto& b : blocked) {
        SCOPED_TRACE(b.name);
        // Each round starts again from the old bytes, so it does not depend on what the round
        // before left.
        putOldFiles();
        ASSERT_TRUE(b.make());
        const ToolRun run = runTool({u"import-engine"_s, json, u"--output-dir"_s, out});
        EXPECT_EQ(run.exitCode, 2);
        // One line for the file that failed and one for the count; the nine that could have been
        // written are not listed.
        EXPECT_EQ(run.errLines().size(), 2) << run.err;
        // The reason after the colon is left open, since a FIFO and a folder need not give the
        // same one.
        EXPECT_TRUE(run.errLines().value(0).startsWith(u"corvane-tool: "_s + npcPath(8) + u": cannot write the file: "_s))
            << run.err;
        EXPECT_EQ(run.errLines().value(1), u"corvane-tool: nothing written: 1 file of 10 cannot be written"_s);
        EXPECT_TRUE(run.out.isEmpty());
        expectOldFiles();
        // One of the two calls fits the obstacle and the other fails without effect. The place
        // must be free for the next round and for the runs after the loop.
        QFile::remove(npcPath(8));
        QDir().rmdir(npcPath(8));
    }

    // A full disk: none of the ten is written.
    putOldFiles();
    ToolRunOptions full;
    // The limit stands in for a full disk: a write past 1000 bytes fails. SIGXFSZ would end the
    // process by default; with it ignored the write returns an error that the tool can report.
    // Both settings survive exec.
    full.childSetup = [] {
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    };
    const ToolRun cut = runToolWithOptions({u"import-engine"_s, json, u"--output-dir"_s, out}, full);
    EXPECT_EQ(cut.exitCode, 2);
    // Ten lines for the ten files and one for the count: trying goes on after the first failure so
    // that all are named.
    EXPECT_EQ(cut.errLines().size(), 11) << cut.err;
    EXPECT_EQ(cut.errLines().value(0), u"corvane-tool: "_s + npcPath(2) + u": cannot write the file: file too large"_s);
    EXPECT_EQ(cut.errLines().value(10), u"corvane-tool: nothing written: 10 files of 10 cannot be written"_s);
    expectOldFiles();
    // There was no 008.npc before this run, so none may be there after it.
    EXPECT_FALSE(QFileInfo::exists(npcPath(8)));

    // The same command without the limit, to show that the refused runs left nothing that stands
    // in the way.
    const ToolRun done = runTool({u"import-engine"_s, json, u"--output-dir"_s, out});
    EXPECT_EQ(done.exitCode, 0) << done.err;
    EXPECT_EQ(done.out, u"10 files written\n"_s);
    // Old files are replaced and the missing 008.npc is made; index 1 holds the phrase p that
    // tenScripts gave the profile.
    for (int p = 2; p < 12; ++p)
        EXPECT_EQ(readFile(npcPath(p)), scriptFile(FileKind::Ja2Ub, 1, p)) << p;
#endif
}

// Refusals without end are listed up to 50 and counted past them; a long value is quoted by a
// short piece of it.
TEST_F(EngineTool, ManyRefusalsAreCountedAndLongValuesCut)
{
    // "[0" and 199 times ",0" make 200 entries, each refused for not being an object.
    QByteArray zeros = "[0";
    for (int i = 1; i < 200; ++i)
        zeros += ",0";
    const QString json = file(u"zeros.json"_s, zeros + "]");
    const ToolRun run = runTool({u"import-engine"_s, json, u"--output-dir"_s, path(u"out"_s)});
    EXPECT_EQ(run.exitCode, 2);
    const QStringList lines = run.errLines();
    // 50 refusals, the line that counts the other 150, and the closing line with the total.
    ASSERT_EQ(lines.size(), 52) << run.err;
    // Entries are counted from 0, so the fiftieth line is about entry 49.
    EXPECT_EQ(lines[49], u"corvane-tool: "_s + json + u": entry 49: 0, not an object with \"profile\" and \"records\""_s);
    EXPECT_EQ(lines[50], u"corvane-tool: "_s + json + u": and 150 more"_s);
    EXPECT_EQ(lines[51], u"corvane-tool: nothing written: 200 refusals"_s);
    // The output folder did not exist, and a refused import does not make it either.
    EXPECT_FALSE(QFileInfo::exists(path(u"out"_s)));

    // The unknown name has 100000 letters; the message may quote 40 of them and an ellipsis.
    const QString named = file(u"named.json"_s, "[{\"profile\": \"" + QByteArray(100000, 'A') + "\"}]");
    const ToolRun cut = runTool({u"import-engine"_s, named, u"--output-dir"_s, path(u"out"_s)});
    EXPECT_EQ(cut.errLines().value(0),
              u"corvane-tool: "_s + named + u": entry 0: unknown character \""_s + QString(40, u'A') + u"…\""_s);
}

// A folder that cannot be made says why, and leaves nothing of itself behind.
TEST_F(EngineTool, AnOutputFolderThatCannotBeMadeIsNamedWithItsReason)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "folder modes and a child run as nobody are POSIX only";
#else
    // The child gives up its rights before the tool starts, so the tool must be reachable for that
    // user; otherwise the run would say nothing about the folder.
    if (!testing_child::childCanRun(QStringLiteral(CORVANE_TOOL_PATH)))
        GTEST_SKIP() << "the unprivileged user cannot reach " CORVANE_TOOL_PATH;
    const QString json = file(u"ten.json"_s, tenScripts());
    const QString top = QFileInfo(json).path();
    // The child runs as another user and must be able to enter this folder to read the JSON.
    ASSERT_TRUE(testing_child::setMode(top, 0755));
    const QString locked = path(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    // 0555 lets everyone list and enter the folder, and no one but root make anything in it.
    ASSERT_TRUE(testing_child::setMode(locked, 0555));
    // Two levels are missing below the locked folder; the message names the whole path asked for.
    const QString out = locked + u"/mods/NPCData"_s;
    ToolRunOptions asNobody;
    asNobody.childSetup = [] {
        testing_child::ChildLimits limits;
        limits.unprivileged = true; // root would be let in anyway
        // A child that could not drop its rights ends here with 125, which the check for status 2
        // below tells apart from a refusal by the tool.
        if (!testing_child::applyLimits(limits))
            ::_exit(125);
    };
    const ToolRun run = runToolWithOptions({u"import-engine"_s, json, u"--output-dir"_s, out}, asNobody);
    // Write access is given back at once, ahead of the checks, so that the folder does not stay
    // locked if one of them fails.
    testing_child::setMode(locked, 0755);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errLines(),
              QStringList(u"corvane-tool: nothing written: "_s + out + u": cannot make the folder: permission denied"_s));
    EXPECT_TRUE(QDir(locked).isEmpty());

    // Made where it can be, and taken away again when the files cannot be written there.
    const QString made = path(u"made/NPCData"_s);
    ToolRunOptions full;
    full.childSetup = [] {
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    };
    const ToolRun cut = runToolWithOptions({u"import-engine"_s, json, u"--output-dir"_s, made}, full);
    EXPECT_EQ(cut.exitCode, 2);
    // The upper folder is checked, not just NPCData: both levels were made for this run, and both
    // have to go.
    EXPECT_FALSE(QFileInfo::exists(path(u"made"_s)));
#endif
}

TEST_F(EngineTool, UnusedBytesNeedDropUnused)
{
    QByteArray bytes = scriptFile(FileKind::Ja2Ub, 1, 5);
    // The record at index 1 starts at 32, so offset 32 + 19 is its byte 20.
    bytes[32 + 19] = '\x01'; // byte 20
    const QString npcFile = file(u"058.npc"_s, bytes);
    const ToolRun refused = runTool({u"export-engine"_s, npcFile});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.errLines(),
              QStringList(u"corvane-tool: "_s + npcFile
                          + u": Record #2: Byte 20: 01 is not zero, and the engine's JSON has no place for it "
                            u"(--drop-unused leaves it out)"_s));
    // No --output was given, so the JSON would have gone to standard output; a refusal must leave
    // that empty.
    EXPECT_TRUE(refused.out.isEmpty());

    const ToolRun dropped = runTool({u"export-engine"_s, npcFile, u"--drop-unused"_s});
    EXPECT_EQ(dropped.exitCode, 0) << dropped.err;
    // The record comes out as if byte 20 were zero.
    EXPECT_TRUE(dropped.out.contains(u"{\"index\": 1, \"quoteNum\": 5}"_s)) << dropped.out;
}

// A folder that takes no files: the error names the file, nothing is left there.
TEST_F(EngineTool, ImportIntoAFolderThatTakesNoFilesNamesTheFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "folder modes are POSIX only";
#else
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder all the same";
    const QString json = file(u"s.json"_s, R"([{"profile": "LYNX", "records": [{"index": 3, "quoteNum": 7}]}])");
    const QString locked = path(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    // 0500 lets the owner list and enter the folder but make no file in it.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0500), 0);
    const ToolRun denied = runTool({u"import-engine"_s, json, u"--output-dir"_s, locked});
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    // The mode is already back at this point, so the folder can be listed below and removed later.
    EXPECT_EQ(denied.exitCode, 2);
    EXPECT_EQ(denied.errLines(), QStringList({u"corvane-tool: "_s + locked
                                                  + u"/002.npc: cannot write the file: permission denied"_s,
                                              u"corvane-tool: nothing written: 1 file of 1 cannot be written"_s}));
    EXPECT_TRUE(filesIn(locked).isEmpty());
#endif
}

TEST_F(EngineTool, ArgumentsAndFaultsOfTheFilesWritten)
{
    const QString json = file(u"s.json"_s, R"([{"profile": "LYNX", "records": [{"index": 3, "quoteNum": 7}]}])");
    // An import without --output-dir is refused; there is no default folder.
    EXPECT_EQ(runTool({u"import-engine"_s, json}).exitCode, 2);
    const ToolRun kind = runTool({u"import-engine"_s, json, u"--output-dir"_s, path(u"o"_s), u"--kind"_s, u"x"_s});
    EXPECT_EQ(kind.exitCode, 2);
    EXPECT_EQ(kind.errLines().value(0), u"corvane-tool: import-engine: --kind takes buka or ja2ub, not \"x\""_s);

#ifdef Q_OS_WIN
    // The argument checks above have run on Windows too; what follows needs POSIX.
    GTEST_SKIP() << "RLIMIT_FSIZE and FIFOs are POSIX only";
#else
    // A full disk while the JSON is written: the old file stays whole, no temporary file left.
    const QString npcFile = file(u"002.npc"_s, scriptFile(FileKind::Ja2Ub, 0, 1));
    // Longer than the limit of 100 bytes set below, so a file cut short or partly overwritten
    // would differ.
    const QByteArray previous(4000, 'x');
    const QString output = file(u"old.json"_s, previous);
    ToolRunOptions full;
    full.childSetup = [] {
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    };
    // Taken after the inputs were written, so the list at the end differs if the failed run leaves
    // or removes a file.
    const QStringList before = filesIn(path(QString()));
    const ToolRun run = runToolWithOptions({u"export-engine"_s, npcFile, u"--output"_s, output}, full);
    EXPECT_EQ(run.exitCode, 2);
    // One output means one line; the closing count belongs to import-engine.
    EXPECT_EQ(run.errLines(), QStringList(u"corvane-tool: "_s + output + u": cannot write the file: file too large"_s));
    EXPECT_EQ(readFile(output), previous);
    EXPECT_EQ(filesIn(path(QString())), before);

    // A FIFO as the JSON to read is refused without blocking.
    const QString fifo = path(u"pipe.json"_s);
    // Nobody writes to this FIFO, so a plain open for reading would wait without end. The tool has
    // to look at the kind of file first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const ToolRun piped = runTool({u"import-engine"_s, fifo, u"--output-dir"_s, path(u"o"_s)});
    EXPECT_EQ(piped.exitCode, 2);
    EXPECT_EQ(piped.errLines(), QStringList(u"corvane-tool: "_s + fifo + u": cannot read the file: not a regular file (a FIFO)"_s));
#endif
}

} // namespace
