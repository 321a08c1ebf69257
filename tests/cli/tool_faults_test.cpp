// corvane-tool under the faults that happen: a full disk (a file size limit below 1600
// bytes), destinations and sources that are not files, output that cannot be written,
// names that are not UTF-8 or hold a newline.

#include "cli/tool_runner.h"

#include "document/file_access.h"
#include "support/child_process.h"
#include "support/npc_bytes.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/sysmacros.h>
#endif

using namespace Qt::StringLiterals;
#ifdef Q_OS_UNIX
using namespace testing_child;
#endif
using namespace testing_npc;

namespace {

#ifdef Q_OS_UNIX
// Runs `program` (the tool when empty) in a child under the limits, its standard output
// going to `standardOutput` when one is named.
ToolRun runUnder(const QStringList& arguments, const ChildLimits& limits, const QString& standardOutput = {},
                 const QString& program = {})
{
    ToolRunOptions options;
    options.childSetup = [limits] {
        // The status 125 lies outside the 0, 1 and 2 that the tests expect, so limits that could
        // not be set show up as a failure and not as a result of the tool. _exit ends the child at
        // once, without the exit handlers and buffered output it has in common with the test
        // process.
        if (!applyLimits(limits))
            ::_exit(125);
    };
    options.standardOutputFile = standardOutput;
    options.program = program;
    return runToolWithOptions(arguments, options);
}

// Tests that run the tool as "nobody" (when they run as root) need it within that user's reach.
#define SKIP_UNLESS_CHILD_REACHES_THE_TOOL()                                                       \
    if (!childCanRun(QStringLiteral(CORVANE_TOOL_PATH)))                                          \
    GTEST_SKIP() << "the unprivileged user cannot reach " CORVANE_TOOL_PATH                        \
                    " (a folder above it shuts others out)"

// The limit holds for each file, not for the disk: the first 1000 bytes of a 1600-byte file can be
// written, and the write that goes past them fails with "file too large".
ChildLimits fullDisk()
{
    ChildLimits limits;
    limits.fileSizeLimit = 1000;
    return limits;
}

#endif

class ToolFaults : public ToolTest {
protected:
    // Names are sorted so that two snapshots can be compared directly. Hidden and System entries
    // are included so that a dot-named temporary file, a FIFO or a broken link is not overlooked.
    // Only names are compared; a change of contents or type needs its own check.
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    // Takes the parent from a made-up name; the lookup works on the text of the path, so "x" need
    // not exist.
    QString folder() const { return QFileInfo(path(u"x"_s)).path(); }
};

TEST_F(ToolFaults, ConvertOnAFullDiskExitsWithTheReasonAndWritesNothing)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a full disk is a child process with RLIMIT_FSIZE, POSIX only";
#else
    const QString source = file(u"a.npc"_s, patternedFile());
    // As long as an NPC file, so a destination that was cut short or partly overwritten differs
    // from it.
    const QByteArray previous(1600, '\x11');
    const QString existing = file(u"out.npc"_s, previous);
    const QString fresh = path(u"fresh.npc"_s);
    ASSERT_TRUE(setMode(folder(), 0755));
    // Holds a.npc and out.npc but not fresh.npc, so the comparison after each run also catches a
    // destination begun and left behind.
    const QStringList before = entries(folder());
    for (const QString& destination : {source, existing, fresh}) {
        // Without --output, convert writes over its source; the round whose destination is the
        // source therefore leaves the option out.
        QStringList arguments{u"convert"_s, source, u"--to"_s, u"buka"_s};
        if (destination != source)
            arguments << u"--output"_s << destination;
        const ToolRun run = runUnder(arguments, fullDisk());
        EXPECT_EQ(run.exitCode, 2) << destination;
        // Must stop the test here, since the next line indexes the first element.
        ASSERT_EQ(run.errLines().size(), 1) << run.err;
        EXPECT_EQ(run.errLines()[0], u"corvane-tool: "_s + destination + u": cannot write the file: file too large"_s);
        // Both files are checked in each round, whichever was the destination, so damage to the
        // other one is noticed too.
        EXPECT_EQ(readFile(source), patternedFile());
        EXPECT_EQ(readFile(existing), previous);
        EXPECT_EQ(entries(folder()), before) << "a temporary file was left";
    }
#endif
}

// Mode 0555 on the folder rules out a temporary file beside the destination, while the file itself
// belongs to the child and stays writable. The only way left is to write into the existing file,
// first with success and then under the size limit.
TEST_F(ToolFaults, ConvertInAFolderThatTakesNoNewFileWritesInPlace)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "folder modes and a child run as nobody are POSIX only";
#else
    SKIP_UNLESS_CHILD_REACHES_THE_TOOL();
    ASSERT_TRUE(setMode(folder(), 0755));
    ASSERT_TRUE(QDir(folder()).mkdir(u"locked"_s));
    const QString locked = path(u"locked"_s);
    const QString npc = file(u"locked/a.npc"_s, patternedFile());
    ASSERT_TRUE(giveToChild(npc));
    // Comes after the file is made and handed over: once the folder is 0555, an ordinary user can
    // create nothing in it.
    ASSERT_TRUE(setMode(locked, 0555));
    ChildLimits limits;
    limits.unprivileged = true;
    const ToolRun run = runUnder({u"convert"_s, npc, u"--to"_s, u"buka"_s}, limits);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The result is the header followed by the first 1596 bytes of the source; what the source
    // holds from offset 1596 on is dropped.
    EXPECT_EQ(readFile(npc), BukaHeader + patternedFile().left(1596));

    // The same under a full disk: the old bytes are put back.
    ChildLimits full = fullDisk();
    full.unprivileged = true;
    // The file is in the Buka form after the first run, so going to ja2ub is a real change. Under
    // the limit nothing can be written past offset 1000, not even to restore it, so the check
    // below holds only if the old tail was never cut off before the new bytes went in.
    const ToolRun failed = runUnder({u"convert"_s, npc, u"--to"_s, u"ja2ub"_s}, full);
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_TRUE(failed.err.endsWith(u": cannot write the file: file too large\n"_s)) << failed.err;
    EXPECT_EQ(readFile(npc), BukaHeader + patternedFile().left(1596));
    EXPECT_EQ(entries(locked), QStringList{u"a.npc"_s});
    // Removing a file needs write permission on its folder, so the mode is put back for the
    // cleanup.
    setMode(locked, 0755);
#endif
}

TEST_F(ToolFaults, ConvertRefusesAnOutputThatIsNotARegularFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs, symbolic links and device nodes are POSIX only (the folder case has its own test here)";
#else
    const QString source = file(u"a.npc"_s, patternedFile());
    ASSERT_TRUE(QDir(folder()).mkdir(u"folder.npc"_s));
    const QString fifo = path(u"fifo.npc"_s);
    // Nobody reads from this FIFO, so a plain blocking open for writing would hang; the tool has
    // to look at the type before it opens the file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString loop = path(u"loop.npc"_s);
    // The relative target is looked up in the link's own folder, where it is the link itself, so
    // following it never ends.
    ASSERT_EQ(::symlink("loop.npc", QFile::encodeName(loop).constData()), 0);
    struct Case {
        QString output;
        QString reason;
    };
    QList<Case> cases = {
        {path(u"folder.npc"_s), u"not a regular file (a directory)"_s},
        {fifo, u"not a regular file (a FIFO)"_s},
        {loop, u"not a regular file (a symbolic link loop)"_s},
    };
    const QString device = path(u"device.npc"_s);
    // Making a device node usually takes root, so this case joins the list only when mknod
    // succeeds.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        cases.append({device, u"not a regular file (a device)"_s});
    // Taken after all the special files exist, so that only what the runs add or remove makes a
    // difference.
    const QStringList before = entries(folder());
    for (const Case& c : cases) {
        const ToolRun run = runUnder({u"convert"_s, source, u"--to"_s, u"buka"_s, u"--output"_s, c.output}, {});
        EXPECT_EQ(run.exitCode, 2) << c.output;
        ASSERT_EQ(run.errLines().size(), 1) << run.err;
        EXPECT_EQ(run.errLines()[0], u"corvane-tool: "_s + c.output + u": cannot write the file: "_s + c.reason);
    }
    EXPECT_EQ(entries(folder()), before);
    // A regular file renamed over the FIFO would leave the list of names unchanged, so the type is
    // checked separately.
    EXPECT_EQ(checkRegularFile(fifo).type, PathType::Special);
    EXPECT_EQ(readFile(source), patternedFile());

    // An empty output name is a mistake, not the source itself.
    const ToolRun empty = runTool({u"convert"_s, source, u"--to"_s, u"buka"_s, u"--output"_s, QString()});
    EXPECT_EQ(empty.exitCode, 2);
    ASSERT_FALSE(empty.errLines().isEmpty());
    EXPECT_EQ(empty.errLines()[0], u"corvane-tool: convert: --output needs a file name"_s);
    EXPECT_EQ(readFile(source), patternedFile());
#endif
}

// Short output can sit in a buffer until the program ends, and then the failure appears only at
// the last flush. The commands cover reports, lists and help texts, and each has to end with
// status 2 and that single line.
TEST_F(ToolFaults, OutputThatCannotBeWrittenIsAnError)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "needs /dev/full";
#else
    const QString npc = file(u"a.npc"_s, patternedFile());
    const QStringList commands[] = {
        {u"dump"_s, npc, u"--json"_s}, {u"dump"_s, npc},         {u"info"_s, npc},
        {u"list"_s, u"items"_s},        {u"check"_s, npc},        {u"--help"_s},
        {u"--version"_s},               {u"show"_s, u"--help"_s},
    };
    for (const QStringList& arguments : commands) {
        const ToolRun run = runUnder(arguments, {}, u"/dev/full"_s);
        const std::string name = arguments.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.errLines(), QStringList{u"corvane-tool: cannot write the standard output: no space left on device"_s})
            << name;
    }
    // Output that was written is no error.
    EXPECT_EQ(runUnder({u"info"_s, npc}, {}, u"/dev/null"_s).exitCode, 0);
#endif
}

// Output of many blocks (a folder's findings, a folder's graph), which goes out a block at a
// time without being held whole: on a full disk (a file size limit) what fits is written, in
// order, and the run ends with the reason and status 2; to /dev/full likewise; written
// whole, it is the same bytes as the output held and written at once (--output).
TEST_F(ToolFaults, LargeOutputOnAFullDiskStopsWithTheReason)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a full disk is a child process with RLIMIT_FSIZE, POSIX only";
#else
    const QString many = path(u"many"_s);
    ASSERT_TRUE(QDir().mkpath(many));
    // The names run from 100.npc to 139.npc, all three digits long, so sorting by name gives the
    // order of the seeds. Even seeds give Ja2Ub files and odd ones Buka: seed 0 is 100.npc in
    // Ja2Ub, seed 39 is 139.npc in Buka.
    for (unsigned seed = 0; seed < 40; ++seed)
        ASSERT_TRUE(writeFile(many + u'/' + QString::number(100 + seed) + u".npc"_s,
                              variedFile(seed, seed % 2 ? FileKind::Buka : FileKind::Ja2Ub)));
    const QString whole = path(u"whole.txt"_s);
    const ToolRun written = runUnder({u"graph"_s, many, u"--output"_s, whole}, {});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    const QByteArray graph = readFile(whole);
    const QString out = path(u"out.txt"_s);
    const ToolRun all = runUnder({u"graph"_s, many}, {}, out);
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(readFile(out), graph); // streamed, the same bytes
    // 4 * 64 * 1024 is 262144 bytes, which is also well above the 150000-byte limit used below, so
    // the limited run is sure to be cut.
    ASSERT_GT(graph.size(), 4 * 64 * 1024) << "the graph is too small to pass through in blocks";

    const ToolRun checked = runUnder({u"check"_s, many}, {}, out);
    // Status 1 means that check ran and found something. In the cut runs below, the failed write
    // turns it into 2.
    EXPECT_EQ(checked.exitCode, 1);
    const QByteArray findings = readFile(out);
    ASSERT_GT(findings.size(), 4 * 64 * 1024) << "the findings are too few to pass through in blocks";

    ChildLimits limits;
    // Falls between two and three times 64 KiB (131072 and 196608), so the output has to stop
    // partway through and not at such a boundary.
    limits.fileSizeLimit = 150000;
    const struct {
        QStringList arguments;
        QByteArray full;
    } cases[] = {{{u"graph"_s, many}, graph}, {{u"check"_s, many}, findings}};
    for (const auto& c : cases) {
        const std::string name = c.arguments.first().toStdString();
        const ToolRun cut = runUnder(c.arguments, limits, out);
        EXPECT_EQ(cut.exitCode, 2) << name;
        EXPECT_EQ(cut.errLines(), QStringList{u"corvane-tool: cannot write the standard output: file too large"_s}) << name;
        const QByteArray part = readFile(out);
        // An empty file would pass the prefix check below, so some output is required first.
        EXPECT_GT(part.size(), 0) << name;
        EXPECT_LE(part.size(), 150000) << name;
        // A prefix is asked for, not an exact length: it shows that nothing was skipped, repeated
        // or reordered before the failure.
        EXPECT_TRUE(c.full.startsWith(part)) << name;
        const ToolRun full = runUnder(c.arguments, {}, u"/dev/full"_s);
        EXPECT_EQ(full.exitCode, 2) << name;
        EXPECT_EQ(full.errLines(), QStringList{u"corvane-tool: cannot write the standard output: no space left on device"_s})
            << name;
    }
#endif
}

TEST_F(ToolFaults, ErrorLinesNameTheTrueReason)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs, /dev/zero and a child run as nobody are POSIX only";
#else
    SKIP_UNLESS_CHILD_REACHES_THE_TOOL();
    // Lets the unprivileged child pass through the folder; otherwise the cases inside it would
    // fail for lack of permission and not for their own reasons.
    ASSERT_TRUE(setMode(folder(), 0755));
    const QString fifo = path(u"fifo.npc"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString dirPath = path(u"folder.npc"_s);
    ASSERT_TRUE(QDir(folder()).mkdir(u"folder.npc"_s));
    const QString missing = path(u"missing.npc"_s);
    const QString secret = file(u"secret.npc"_s, patternedFile());
    // Under root the child is another user, and 0600 is enough to shut it out. Otherwise the child
    // is the file's owner, whom only 0000 keeps from reading.
    ASSERT_TRUE(setMode(secret, isRoot() ? 0600 : 0000));

    const struct {
        QStringList arguments;
        QString line;
    } cases[] = {
        {{u"info"_s, dirPath}, dirPath + u": cannot read the file: not a regular file (a directory)"_s},
        {{u"info"_s, missing}, missing + u": cannot read the file: no such file"_s},
        {{u"show"_s, fifo, u"1"_s}, fifo + u": cannot read the file: not a regular file (a FIFO)"_s},
        // check's lines are all in the language of the texts, its errors too
        {{u"check"_s, fifo}, fifo + u": не удалось прочитать файл: это не файл, а канал (FIFO)"_s},
        {{u"--lang"_s, u"en"_s, u"check"_s, fifo}, fifo + u": cannot read the file: not a regular file (a FIFO)"_s},
        {{u"info"_s, u"/dev/zero"_s}, u"/dev/zero: cannot read the file: not a regular file (a device)"_s},
        {{u"info"_s, secret}, secret + u": cannot read the file: permission denied"_s},
        {{u"speech"_s, dirPath, u"0"_s}, dirPath + u": cannot read the file: not a regular file (a directory)"_s},
        {{u"speech"_s, fifo, u"0"_s}, fifo + u": cannot read the file: not a regular file (a FIFO)"_s},
        {{u"speech"_s, missing, u"0"_s}, missing + u": cannot read the file: no such file"_s},
    };
    ChildLimits limits;
    limits.unprivileged = true; // so that "permission denied" holds for root too
    limits.alarmSeconds = 10;   // a read that blocks on the FIFO ends the tool by a signal
    for (const auto& c : cases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        const ToolRun run = runUnder(c.arguments, limits);
        EXPECT_EQ(run.exitCode, 2) << name;
        // Comparing the whole list also fails a run that adds a second line.
        EXPECT_EQ(run.errLines(), QStringList{u"corvane-tool: "_s + c.line}) << name;
    }
#endif
}

TEST_F(ToolFaults, NamesAreTakenAsTheirBytesAndCannotSplitALine)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "names that are not UTF-8 or hold a newline are POSIX only";
#else
    ASSERT_TRUE(QDir(folder()).mkdir(u"raw"_s));
    const QByteArray rawFolder = QFile::encodeName(path(u"raw"_s));
    // Works on bytes with POSIX calls, because a QString cannot be relied on to carry a name that
    // is not valid UTF-8. O_EXCL refuses an existing name, so the file has to be unlinked before
    // the same name is created again.
    const auto create = [&](const QByteArray& name, const QByteArray& bytes) {
        const int fd = ::open(QByteArray(rawFolder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
        ::close(fd);
    };
    // A Windows-1251 name, as old archives unpack them: the shell hands over its bytes.
    create("\xc0\xe3.npc", patternedFile());
    // After -c and the script, bash takes the next argument as $0, here the tool, and the one
    // after as $1, here the folder. The glob passes the raw name on, and exec replaces the shell,
    // so the exit status is the tool's own. Because cd comes first, a relative tool path would not
    // be found.
    const ToolRun opened =
        runUnder({u"-c"_s, u"cd \"$1\" && exec \"$0\" info *.npc"_s, QStringLiteral(CORVANE_TOOL_PATH),
                  path(u"raw"_s)},
                 {}, {}, u"/bin/bash"_s);
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    EXPECT_TRUE(opened.out.startsWith(u"Type: JA2-eng. & UB-any ver."_s)) << opened.out;

    ::unlink(QByteArray(rawFolder + "/\xc0\xe3.npc").constData());
    create("\xc0\xe3.npc", QByteArray(10, '\0'));
    const ToolRun wrongSize =
        runUnder({u"-c"_s, u"cd \"$1\" && exec \"$0\" info *.npc"_s, QStringLiteral(CORVANE_TOOL_PATH),
                  path(u"raw"_s)},
                 {}, {}, u"/bin/bash"_s);
    // Bytes that are not UTF-8 are shown as \x and two capital hex digits. The name has no folder
    // before it because the glob was expanded inside that folder.
    EXPECT_EQ(wrongSize.errLines(),
              QStringList{u"corvane-tool: \\xC0\\xE3.npc: Неверный размер файла (10 байт, а у файла NPC их 1600)"_s});
    ::unlink(QByteArray(rawFolder + "/\xc0\xe3.npc").constData());

    // A newline in a name stays inside its one line, on standard error and in check's output.
    const QString split = file(u"two\nlines.npc"_s, QByteArray(10, '\0'));
    const ToolRun info = runTool({u"info"_s, split});
    EXPECT_EQ(info.errLines(), QStringList{u"corvane-tool: "_s + path(u"two\\nlines.npc"_s)
                                           + u": Неверный размер файла (10 байт, а у файла NPC их 1600)"_s});
    // Has the right size, unlike the 10-byte files above, so check gets as far as the records.
    QByteArray faulty(1600, '\0');
    faulty[1] = '\x02'; // record 1, bytes 01-02: no such code
    const QString checked = file(u"bad\nname.npc"_s, faulty);
    const ToolRun check = runTool({u"check"_s, checked});
    EXPECT_EQ(check.exitCode, 1);
    // A raw newline would split a finding in two, and the second piece would start with "name.npc"
    // instead of the path.
    for (const QString& line : check.outLines())
        EXPECT_TRUE(line.startsWith(path(u"bad\\nname.npc: Record #"_s))) << line;
#endif
}

// The faults of a destination that every system has: a folder, and a read-only file (on
// Windows the read-only attribute; on POSIX systems root writes such a file all the same).
TEST_F(ToolFaults, ConvertRefusesAFolderAsItsOutput)
{
    const QString source = file(u"a.npc"_s, patternedFile());
    ASSERT_TRUE(QDir(folder()).mkdir(u"folder.npc"_s));
    const QStringList before = entries(folder());
    const QString output = path(u"folder.npc"_s);
    const ToolRun run = runTool({u"convert"_s, source, u"--to"_s, u"buka"_s, u"--output"_s, output});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errLines(),
              QStringList{u"corvane-tool: "_s + output + u": cannot write the file: not a regular file (a directory)"_s});
    EXPECT_EQ(entries(folder()), before);
    // The name alone would still match if a file had taken the folder's place.
    EXPECT_TRUE(QFileInfo(output).isDir());
    EXPECT_EQ(readFile(source), patternedFile());
}

// The folder stays writable, so on POSIX systems a new file renamed over the output would succeed
// despite the output's mode. The test requires that the output's own permission be respected.
TEST_F(ToolFaults, ConvertLeavesAReadOnlyOutputAsItWas)
{
#ifdef Q_OS_UNIX
    if (isRoot())
        GTEST_SKIP() << "root writes a read-only file all the same";
#endif
    const QString source = file(u"a.npc"_s, patternedFile());
    const QByteArray previous(1600, '\x11');
    const QString output = file(u"readonly.npc"_s, previous);
    ASSERT_TRUE(QFile::setPermissions(output, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const QStringList before = entries(folder());
    const ToolRun run = runTool({u"convert"_s, source, u"--to"_s, u"buka"_s, u"--output"_s, output});
    // Done before the checks, since the ASSERT below can leave the test early and Windows does not
    // delete a read-only file.
    QFile::setPermissions(output, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_EQ(run.errLines().size(), 1) << run.err;
    // Only the beginning is compared; the reason after it is left open.
    EXPECT_TRUE(run.errLines()[0].startsWith(u"corvane-tool: "_s + output + u": cannot write the file: "_s)) << run.err;
    EXPECT_EQ(readFile(output), previous);
    EXPECT_EQ(entries(folder()), before); // no temporary file left
}

} // namespace
