// The tool's folder commands over what a folder can hold besides NPC files, and its writes
// under a file size limit with SIGXFSZ at its default, as a user meets them: each run ends
// (a watchdog of 5 s, which the alarm carries through exec, ends one that blocks) and every
// entry named *.npc gives its line.

#include "cli/tool_runner.h"

#include "document/file_access.h"
#include "support/npc_bytes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Gives a.npc a link to follow: record 1 is filled with FF and then names NPC 60 as its next
// speaker, while the other records stay all zero. Bytes counted from 0 here are counted from 1 in
// the tool's headings, so bytes[17] is Byte 18.
QByteArray linkingFile()
{
    QByteArray bytes(npc::FileSize, '\0');
    for (int b = 0; b < 32; ++b)
        bytes[b] = '\xFF';
    bytes[17] = 60; // record 1 hands control to NPC 60, record 1
    bytes[18] = 0;
    return bytes;
}

// The alarm is set in the child, so the test's own process is never interrupted. A pending alarm
// survives exec, and SIGALRM ends a process that has not handled it, so a tool blocked on opening
// a FIFO stops after 5 s.
ToolRun runWatched(const QStringList& arguments)
{
    ToolRunOptions options;
    options.childSetup = [] { ::alarm(5); };
    return runToolWithOptions(arguments, options);
}

// An empty subclass that gives these tests their own suite name. Google Test builds the fixture
// anew for each test, so each one starts with an empty temporary folder.
class ToolOddEntries : public ToolTest {};

// Puts one unusable entry at a time beside a readable a.npc and runs check, find and links over
// the folder. The bad entry must cost one error line and exit code 2, and must not hang the run.
TEST_F(ToolOddEntries, EachEntryGivesOneLineWithItsNameEscaped)
{
    const QString folder = path(u"mods"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(testing_npc::writeFile(folder + u"/a.npc"_s, linkingFile()));
    const QByteArray native = QFile::encodeName(folder);
    // The links below point at this FIFO. Its own name lacks the .npc ending, so it must give no
    // line; the count of one error line per run depends on that.
    ASSERT_EQ(::mkfifo(QByteArray(native + "/pipe").constData(), 0644), 0);

    // Link targets are relative, so "pipe" resolves inside the folder and l.npc leads back to
    // itself. 060.npc is also the file that record 1 of a.npc hands control to, so a command can
    // reach it both as an entry and as a link target.
    const struct {
        const char* what;
        QByteArray name;   // as the system names it
        QString shown;     // as the tool writes it
        std::function<bool(const QByteArray& path)> make;
        QString reason;
    } entries[] = {
        {"a FIFO", "p.npc", u"p.npc"_s, [](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; },
         u"not a regular file (a FIFO)"_s},
        {"a link to a FIFO", "b.npc", u"b.npc"_s, [](const QByteArray& p) { return ::symlink("pipe", p.constData()) == 0; },
         u"not a regular file (a FIFO)"_s},
        {"a link target that is a link to a FIFO", "060.npc", u"060.npc"_s,
         [](const QByteArray& p) { return ::symlink("pipe", p.constData()) == 0; }, u"not a regular file (a FIFO)"_s},
        {"a link to /dev/zero", "z.npc", u"z.npc"_s, [](const QByteArray& p) { return ::symlink("/dev/zero", p.constData()) == 0; },
         u"not a regular file (a device)"_s},
        {"a folder", "x.NPC", u"x.NPC"_s, [](const QByteArray& p) { return ::mkdir(p.constData(), 0755) == 0; },
         u"not a regular file (a directory)"_s},
        {"a link loop", "l.npc", u"l.npc"_s, [](const QByteArray& p) { return ::symlink("l.npc", p.constData()) == 0; },
         u"not a regular file (a symbolic link loop)"_s},
        {"a dangling link", "d.npc", u"d.npc"_s, [](const QByteArray& p) { return ::symlink("none", p.constData()) == 0; },
         u"no such file"_s},
        {"a FIFO whose name is not UTF-8 and holds a control character", "\x01\xC0.npc", u"\\x01\\xC0.npc"_s,
         [](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; }, u"not a regular file (a FIFO)"_s},
    };
    for (const auto& e : entries) {
        const QByteArray entry = native + '/' + e.name;
        ASSERT_TRUE(e.make(entry)) << e.what;
        const QString line = u"corvane-tool: "_s + folder + u'/' + e.shown + u": cannot read the file: "_s + e.reason;
        // (in English, the language of the reasons above)
        for (const QStringList& command : {QStringList{u"check"_s, folder}, QStringList{u"find"_s, folder, u"--npc"_s, u"60"_s},
                                           QStringList{u"links"_s, folder}}) {
            const ToolRun run = runWatched(QStringList{u"--lang"_s, u"en"_s} + command);
            EXPECT_EQ(run.exitCode, 2) << e.what << ", " << command.front().toStdString();
            // The whole line must match, path and reason included. Together with the size check
            // below this rules out a second report, for instance of 060.npc met once in the folder
            // and once through a.npc.
            EXPECT_EQ(run.errLines().count(line), 1)
                << e.what << ", " << command.front().toStdString() << ":\n" << run.err.toStdString();
            EXPECT_EQ(run.errLines().size(), 1) << e.what << ", " << command.front().toStdString();
        }
        // rmdir succeeds for the folder x.NPC only and fails on the FIFOs and links, which unlink
        // then removes. unlink takes away a link and not its target, so "pipe" remains for the
        // next entry.
        if (::rmdir(entry.constData()) != 0)
            ::unlink(entry.constData());
    }

    // A file whose name is not UTF-8 is read like any other.
    const QByteArray odd = native + "/\xC0\xE3.npc";
    // Created with raw bytes through open, since the writeFile helper is given a QString and these
    // bytes are not valid UTF-8. O_EXCL makes the call fail if the name is already there.
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray bytes = linkingFile();
    ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
    ::close(fd);
    const ToolRun found = runWatched({u"find"_s, folder, u"--npc"_s, u"60"_s});
    // The bad entries are gone by now, so the exit code is 0 although the FIFO "pipe" is still in
    // the folder.
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    // One line for a.npc and one for the oddly named copy, as both hold the same link to NPC 60.
    EXPECT_EQ(found.outLines().size(), 2) << found.out.toStdString();
    EXPECT_TRUE(found.out.contains(folder + u"/\\xC0\\xE3.npc\tRecord #1"_s)) << found.out.toStdString();
}

// Both leftovers carry the name of the file being saved, then six characters and an ending that
// tells the two kinds apart. check must name 057.npc in each report and word the two differently.
TEST_F(ToolOddEntries, ALeftoverTemporaryFileIsReportedByCheckBesideItsFile)
{
    const QString folder = path(u"mods"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(testing_npc::writeFile(folder + u"/057.npc"_s, testing_npc::patternedFile()));
    const QString leftover = folder + u"/057.npc.Ab12Cd.corvane-tmp"_s;
    ASSERT_TRUE(testing_npc::writeFile(leftover, testing_npc::bukaFile()));
    // And the copy of the old content that a write in place keeps while it writes.
    const QString oldCopy = folder + u"/057.npc.Xy34Zw.corvane-old"_s;
    ASSERT_TRUE(testing_npc::writeFile(oldCopy, testing_npc::patternedFile()));
    const ToolRun run = runWatched({u"check"_s, folder});
    EXPECT_EQ(run.outLines().count(leftover + u": a temporary file left by a save of 057.npc that did not finish"_s), 1)
        << run.out.toStdString();
    EXPECT_EQ(run.outLines().count(oldCopy + u": a copy of the old content of 057.npc, kept by a save that did not finish"_s), 1)
        << run.out.toStdString();
    // check only reports: either file may hold the one remaining copy of a user's data, so both
    // must outlast the run.
    EXPECT_TRUE(QFile::exists(leftover)) << "nothing removes it";
    EXPECT_TRUE(QFile::exists(oldCopy));
}

// Both commands that write an NPC file run over an existing output with too little room allowed.
// They must fail with an ordinary error, keep the old content and leave no temporary file.
TEST_F(ToolOddEntries, AWriteBeyondTheFileSizeLimitIsAnErrorNotADeath)
{
    const QString source = file(u"in.npc"_s, testing_npc::patternedFile());
    const QString csv = path(u"in.csv"_s);
    const QString out = file(u"out.npc"_s, testing_npc::bukaFile());
    // The dump has options of its own without the size limit, so the CSV that build reads later is
    // complete.
    ToolRunOptions dumpOptions;
    dumpOptions.standardOutputFile = csv;
    ASSERT_EQ(runToolWithOptions({u"dump"_s, source, u"--csv"_s}, dumpOptions).exitCode, 0);

    ToolRunOptions options;
    // The signal at its default disposition, as a shell leaves it: the tool ignores it itself.
    options.childSetup = [] {
        ::alarm(5);
        // An ignored signal stays ignored across exec. Without this reset, a test runner that
        // ignores SIGXFSZ would let the test pass even if the tool did nothing about the signal.
        std::signal(SIGXFSZ, SIG_DFL);
        // 1000 bytes is less than an NPC file of either kind, so the write fails partway. The hard
        // limit equals the soft one, so an ordinary process cannot raise it again.
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    for (const QStringList& command :
         {QStringList{u"build"_s, csv, u"--output"_s, out}, QStringList{u"convert"_s, source, u"--to"_s, u"buka"_s, u"--output"_s, out}}) {
        const ToolRun run = runToolWithOptions(command, options);
        EXPECT_EQ(run.exitCode, 2) << command.front().toStdString();
        EXPECT_TRUE(run.err.contains(u"file too large"_s)) << run.err.toStdString();
        EXPECT_EQ(testing_npc::readFile(out), testing_npc::bukaFile()) << "the old file is intact";
        // path with an empty name is the temporary folder itself, where out.npc lies. Hidden files
        // are listed too, so a leftover with a leading dot would also be found.
        EXPECT_TRUE(QDir(path(QString())).entryList({u"*.corvane-tmp"_s}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// Each source fails before anything is written, so the cases can share one output name, and its
// absence is checked after every run.
TEST_F(ToolOddEntries, ABuildSourceThatIsNoFileIsNamedInOurWords)
{
    const QString folder = path(u"src.json"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString loop = path(u"loop.json"_s);
    ASSERT_EQ(::symlink("loop.json", QFile::encodeName(loop).constData()), 0);
    const struct {
        QString source;
        QString reason;
    } cases[] = {
        {folder, u"not a regular file (a directory)"_s},
        {loop, u"not a regular file (a symbolic link loop)"_s},
        {path(u"missing.json"_s), u"no such file"_s},
    };
    for (const auto& c : cases) {
        const ToolRun run = runWatched({u"build"_s, c.source, u"--output"_s, path(u"out.npc"_s)});
        EXPECT_EQ(run.exitCode, 2) << c.source.toStdString();
        // endsWith includes the newline, so nothing may follow the reason, neither a system
        // message nor the usage text.
        EXPECT_TRUE(run.err.endsWith(u": cannot read the file: "_s + c.reason + u'\n')) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path(u"out.npc"_s)));
    }
}

} // namespace

#else

// Keeps the suite present on other platforms, where it shows as skipped instead of vanishing from
// the results.
TEST(ToolOddEntries, NeedPosix)
{
    GTEST_SKIP() << "FIFOs, devices, symbolic links and RLIMIT_FSIZE are POSIX's";
}

#endif
