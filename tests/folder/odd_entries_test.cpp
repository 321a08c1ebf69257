// What a scanned folder can hold besides NPC files, met the way it happens: FIFOs, links to a
// FIFO or a device, sockets, folders named like NPC files, link loops, dangling links, names
// that are not UTF-8, and the temporary file of a save that was cut off before its rename.
// Every scan of such a folder ends (a watchdog of 5 s ends a child that blocks), and every
// entry named *.npc is either read or reported once.

#include "document/file_access.h"
#include "document/npc_file.h"
#include "folder/folder_files.h"
#include "folder/folder_scan.h"

#include "support/child_process.h"
#include "support/npc_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX

#include <csignal>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace folder;
using namespace testing_child;

namespace {

// Gives a path as the bytes the system calls take. The name that is not UTF-8 depends on it: Qt's
// own file classes cannot write that name, so its file is opened and unlinked through these bytes.
QByteArray native(const QString& path)
{
    return nativeFileName(path);
}

// Nothing ever opens the FIFO for writing, so a plain blocking open for reading would wait for
// ever. That wait is what the scans must not fall into.
bool makeFifo(const QString& path)
{
    return ::mkfifo(native(path).constData(), 0644) == 0;
}

// The target is stored as given and is not looked up. A relative target is resolved from the
// link's own folder when the link is followed, which is how "loop.npc" can point at itself and
// "nowhere.npc" at nothing.
bool makeLink(const QByteArray& target, const QString& path)
{
    return ::symlink(target.constData(), native(path).constData()) == 0;
}

// It is bind() that creates the socket's entry in the folder; socket() alone leaves nothing on
// disk.
bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = native(path);
    // sun_path is a short fixed array, and a temporary folder can have a long path. With >= one
    // byte is left for the closing zero, which the {} above has already put there. A name that
    // does not fit gives false, and the caller's assertion ends the test.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

// a.npc: record 1 hands control to NPC 60, record 1, so that links look for 060.npc.
QByteArray linkingFile()
{
    QByteArray bytes(npc::FileSize, '\0');
    // The first 32 bytes are record 1; the records after it stay zero.
    for (int b = 0; b < 32; ++b)
        bytes[b] = '\xFF';
    // Index 17 is byte 18 counted from 1, the NPC that takes over: 60, hence 060.npc. Index 18 is
    // the record there, counted from 0, so 0 stands for record 1.
    bytes[17] = 60;
    bytes[18] = 0;
    return bytes;
}

// One row of the table: how to make the entry, and what each scan must say of it. An empty reason
// turns the expectation round: the path must turn up as a scan step and no failure may name it.
struct Entry {
    const char* what;
    QString name;                                      // as the scans name it
    std::function<bool(const QString& path)> make;    // puts it into the folder; none: a file
                                                       // of a name that Qt cannot write
    QString reason;                                    // the one line's reason; empty: it is read
};

// Each test gets a new folder with one readable file and one FIFO. "pipe" does not end in .npc, so
// it serves as a link target and not as an NPC file of its own.
class OddEntries : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(testing_npc::writeFile(dir.filePath(u"a.npc"_s), linkingFile()));
        ASSERT_TRUE(makeFifo(dir.filePath(u"pipe"_s)));
    }
    QTemporaryDir dir;
};

TEST_F(OddEntries, EveryScanEndsAndEveryEntryIsReadOrReportedOnce)
{
    const QString fifoPath = dir.filePath(u"pipe"_s);
    const QByteArray fifo = native(fifoPath);
    // The byte C0 occurs in no valid UTF-8 text. The scans' paths are compared with this QString
    // form of the name, while native() turns it back into bytes for the system calls.
    const QString notUtf8 = fileNameFromNative("\xC0\xE3.npc");
    // 060.npc is the file that record 1 of a.npc points to, so the links scan can meet it twice,
    // as an entry of the folder and as the target of a link. It must still be reported once.
    const Entry entries[] = {
        {"a FIFO", u"p.npc"_s, makeFifo, u"not a regular file (a FIFO)"_s},
        {"a link to a FIFO", u"b.npc"_s, [&](const QString& p) { return makeLink(fifo, p); },
         u"not a regular file (a FIFO)"_s},
        {"a link target that is a link to a FIFO", u"060.npc"_s, [&](const QString& p) { return makeLink(fifo, p); },
         u"not a regular file (a FIFO)"_s},
        {"a link to /dev/zero", u"zero.npc"_s, [](const QString& p) { return makeLink("/dev/zero", p); },
         u"not a regular file (a device)"_s},
        {"a link to /dev/null", u"null.npc"_s, [](const QString& p) { return makeLink("/dev/null", p); },
         u"not a regular file (a device)"_s},
        {"a socket", u"s.npc"_s, makeSocket, u"not a regular file (a socket)"_s},
        {"a folder", u"x.npc"_s, [](const QString& p) { return QDir().mkdir(p); }, u"not a regular file (a directory)"_s},
        {"a link loop", u"loop.npc"_s, [](const QString& p) { return makeLink("loop.npc", p); },
         u"not a regular file (a symbolic link loop)"_s},
        {"a dangling link", u"gone.npc"_s, [](const QString& p) { return makeLink("nowhere.npc", p); },
         u"no such file"_s},
        {"a name that is not UTF-8", notUtf8, nullptr, QString()},
        {"a name in upper case", u"B.NPC"_s, [](const QString& p) { return testing_npc::writeFile(p, linkingFile()); },
         QString()},
    };
    for (const Entry& e : entries) {
        if (!e.make && fileLayer() == FileLayer::Portable)
            continue; // Qt's file classes take names as text
        const QString path = dir.filePath(e.name);
        if (!e.make) {
            // Qt cannot name it: written through the system's own call.
            const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            ASSERT_GE(fd, 0);
            const QByteArray bytes = linkingFile();
            // A short write also fails here, so the scans never get a file of the wrong size by
            // accident.
            ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
            ::close(fd);
        } else {
            ASSERT_TRUE(e.make(path)) << e.what;
        }
        // Every question runs in a child of its own, so a scan that blocks loses only that child
        // to the alarm, and the parent goes on to the next question.
        for (const char* question : {"find", "check", "links"}) {
            ChildLimits limits;
            limits.alarmSeconds = 5;
            const ChildExit exit = runInChild(
                [&] {
                    const QStringList paths{dir.path()};
                    // A std::string, because == between two const char* would compare addresses
                    // and not text.
                    const std::string q(question);
                    FolderScan scan = q == "find"    ? FolderScan::find(paths, {CriterionKind::Npc, 60})
                                      : q == "check" ? FolderScan::check(paths)
                                                     : FolderScan::links(paths);
                    int reported = 0;
                    bool seen = false;
                    bool rightReason = true;
                    // The scan is stepped by hand, since the path of each step is what shows that
                    // a readable file was reached.
                    while (!scan.atEnd()) {
                        const ScanStep step = scan.next();
                        seen = seen || step.path == path;
                        for (const ReadFailure& f : step.failures) {
                            // Failures of other paths are not counted: only the entry under test
                            // is judged.
                            if (f.path != path)
                                continue;
                            ++reported;
                            // Once false it stays false, so a right reason later cannot hide a
                            // wrong one.
                            rightReason = rightReason && f.errorString == e.reason;
                        }
                    }
                    if (e.reason.isEmpty())
                        return seen && reported == 0 ? 0 : 3;
                    // The count is judged before the reason. No line or two lines give 1, a single
                    // line with another text gives 2, and a single line with the expected text
                    // gives 0.
                    return reported != 1 ? 1 : rightReason ? 0 : 2;
                },
                limits);
            EXPECT_TRUE(exit.exited) << e.what << ", " << question << ": ended by signal " << exit.signal
                                     << " (14: it blocked)";
            EXPECT_EQ(exit.code, 0) << e.what << ", " << question
                                    << " (1: not reported once, 2: another reason, 3: a readable file not read)";
        }
        // One entry at a time, so that each line is its own.
        if (e.name == notUtf8)
            ::unlink(native(path).constData());
        else if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir().rmdir(path);
        else
            ::unlink(native(path).constData());
    }
}

// The scan is given the file a.npc and not its folder, so 060.npc can be met only through the link
// in record 1.
TEST_F(OddEntries, ATargetNamedAloneThatIsALinkToAFifoIsReportedWithoutWaiting)
{
    ASSERT_TRUE(makeLink(native(dir.filePath(u"pipe"_s)), dir.filePath(u"060.npc"_s)));
    ChildLimits limits;
    limits.alarmSeconds = 5;
    const ChildExit exit = runInChild(
        [&] {
            // The one failure must carry the path of the link 060.npc, not that of the pipe behind
            // it. The results stay empty: the target exists, so it is not a missing file.
            const ScanReport report = FolderScan::links({dir.filePath(u"a.npc"_s)}).run();
            return report.results.isEmpty() && report.failures.size() == 1
                           && report.failures[0].path == dir.filePath(u"060.npc"_s)
                       ? 0
                       : 1;
        },
        limits);
    EXPECT_TRUE(exit.exited) << "ended by signal " << exit.signal;
    EXPECT_EQ(exit.code, 0);
}

// A save stopped between its temporary file and the rename, then killed.
void killedBeforeRename(const QString& path, const QByteArray& bytes)
{
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set after the fork, so the hook exists only in the child and the parent's later writes
        // do not stop.
        setBeforeRenameHook([] { ::raise(SIGSTOP); });
        writeNpcFile(path, bytes);
        ::_exit(0); // not reached
    }
    int status = 0;
    // WUNTRACED makes waitpid return for a stopped child as well. Without it the parent would wait
    // for an end that never comes.
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    // If the hook was never called, the child reaches _exit(0) and is seen here as exited, not
    // stopped.
    ASSERT_TRUE(WIFSTOPPED(status)) << "the write did not reach its rename";
    ::kill(child, SIGKILL);
    // SIGKILL ends even a stopped process and lets it clean nothing up, so its files stay as they
    // were. This second wait collects the dead child.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

TEST_F(OddEntries, ASaveKilledAtItsRenameLeavesARecognisableFileThatCheckReports)
{
    if (fileLayer() == FileLayer::Portable)
        GTEST_SKIP() << "QSaveFile names its temporary files itself";
    const QString file = dir.filePath(u"a.npc"_s);
    killedBeforeRename(file, testing_npc::bukaFile());
    EXPECT_EQ(testing_npc::readFile(file), linkingFile()) << "the file is as it was";

    const QStringList left = QDir(dir.path()).entryList({u"*.corvane-tmp"_s}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(leftoverOf(left[0]), u"a.npc"_s);
    // The new content is whole in the temporary file while a.npc still holds the old.
    EXPECT_EQ(testing_npc::readFile(dir.filePath(left[0])), testing_npc::bukaFile());

    const ScanReport check = FolderScan::check({dir.path()}).run();
    QList<ReadFailure> leftovers;
    for (const ReadFailure& f : check.failures)
        if (f.isLeftover)
            leftovers.append(f);
    ASSERT_EQ(leftovers.size(), 1);
    EXPECT_EQ(leftovers[0].path, dir.filePath(left[0]));
    // For a leftover, errorString holds the name of the file the save was meant for, not a reason.
    EXPECT_EQ(leftovers[0].errorString, u"a.npc"_s);
    // find and links have nothing to say about it; nothing removes it.
    for (const ReadFailure& f : FolderScan::find({dir.path()}, {CriterionKind::Npc, 0}).run().failures)
        EXPECT_FALSE(f.isLeftover);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(left[0])));
}

// A write in place stopped with its new bytes over the old ones, then killed.
void killedInPlace(const QString& path, const QByteArray& bytes)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another hook than the one before a rename: a save that went through a temporary file
        // would not stop here, and the check of WIFSTOPPED below would fail.
        setInPlaceWriteHook([] { ::raise(SIGSTOP); });
        writeNpcFile(path, bytes);
        ::_exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the write was not made in place";
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

TEST_F(OddEntries, AWriteInPlaceKilledInTheMiddleLeavesACopyOfTheOldContentThatCheckReports)
{
    if (fileLayer() == FileLayer::Portable)
        GTEST_SKIP() << "the portable layer writes in place only where the folder takes no new file, nor a copy";
    // A file of two names is written in place; longer than the new bytes, it is cut short last.
    const QString file = dir.filePath(u"a.npc"_s);
    QByteArray old(3000, '\0');
    // A changing pattern, so that a shifted or partly overwritten copy differs: index 36 holds
    // 252, and index 37 holds 259 - 256 = 3.
    for (int i = 0; i < old.size(); ++i)
        old[i] = char(i * 7);
    ASSERT_TRUE(testing_npc::writeFile(file, old));
    // Both names now belong to one file. A rename over a.npc would leave b.dat with the old
    // content, so the save has to write into the file itself.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(dir.filePath(u"b.dat"_s)).constData()), 0);
    killedInPlace(file, testing_npc::bukaFile());
    EXPECT_NE(testing_npc::readFile(file), old) << "the file was cut in the middle";

    const QStringList left = QDir(dir.path()).entryList({u"*.corvane-old"_s}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    const std::optional<Leftover> leftover = leftoverFileOf(left[0]);
    ASSERT_TRUE(leftover);
    EXPECT_EQ(leftover->meantFor, u"a.npc"_s);
    EXPECT_EQ(leftover->kind, LeftoverKind::OldCopy);
    EXPECT_EQ(testing_npc::readFile(dir.filePath(left[0])), old) << "the copy holds the old content whole";

    const ScanReport check = FolderScan::check({dir.path()}).run();
    QList<ReadFailure> leftovers;
    for (const ReadFailure& f : check.failures)
        if (f.isLeftover)
            leftovers.append(f);
    ASSERT_EQ(leftovers.size(), 1);
    EXPECT_EQ(leftovers[0].path, dir.filePath(left[0]));
    EXPECT_EQ(leftovers[0].errorString, u"a.npc"_s);
    EXPECT_TRUE(leftovers[0].isOldCopy);
    // Removed by hand, because the listing at the end of the test expects no names but a.npc and
    // b.dat.
    ASSERT_TRUE(QFile::remove(dir.filePath(left[0])));

    // A write in place that finishes, or fails and puts the old bytes back, leaves no copy.
    const WriteResult written = writeNpcFile(file, testing_npc::bukaFile());
    ASSERT_TRUE(written.ok()) << written.errorString.toStdString();
    EXPECT_TRUE(written.inPlace);
    // Read through the other name: the new bytes show there only if the two names are still one
    // file.
    EXPECT_EQ(testing_npc::readFile(dir.filePath(u"b.dat"_s)), testing_npc::bukaFile());
    ChildLimits full;
    // The limit holds in the child alone. The save must fail there, and a.npc must keep the
    // content of the save before it.
    full.fileSizeLimit = 1000;
    const ChildExit failed = runInChild([&] { return writeNpcFile(file, linkingFile()).status == WriteStatus::Failed ? 0 : 1; }, full);
    EXPECT_TRUE(failed.exited && failed.code == 0) << failed.code << " signal " << failed.signal;
    EXPECT_EQ(testing_npc::readFile(file), testing_npc::bukaFile());
    // The fixture's pipe is absent from this list because Qt leaves FIFOs out unless QDir::System
    // is asked for.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({u"a.npc"_s, u"b.dat"_s}));
}

// A leftover's name is the name of the file it was meant for, a dot, six letters or digits, and
// one of the two endings. Each refused case breaks one part of that.
TEST(LeftoverNames, OnlyTheNamesOfOurTemporaryFilesCount)
{
    const struct {
        QString name;
        std::optional<QString> meantFor;
    } cases[] = {
        {u"057.npc.k3Jq9Z.corvane-tmp"_s, u"057.npc"_s},
        {u"a b.NPC.000000.corvane-tmp"_s, u"a b.NPC"_s},
        {u"057.npc.k3Jq9.corvane-tmp"_s, std::nullopt},   // five letters
        {u"057.npc.k3-q9Z.corvane-tmp"_s, std::nullopt},  // not a letter
        {u"057.npc.k3Jq9Z.corvane-tmpx"_s, std::nullopt},
        {u".k3Jq9Z.corvane-tmp"_s, std::nullopt},         // meant for no name
        {u"057.npc.k3Jq9Z"_s, std::nullopt},              // what QSaveFile leaves
        {u"057.npc.k3Jq9Z.corvane-old"_s, u"057.npc"_s},  // a copy of the old content
        {u"057.npc.k3J-9Z.corvane-old"_s, std::nullopt},
        {u"057.npc.k3Jq9Z.corvane-older"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        // leftoverOf gives the name for both endings; only leftoverFileOf tells the two kinds
        // apart. Both must accept and refuse the same names.
        EXPECT_EQ(leftoverOf(c.name), c.meantFor) << c.name.toStdString();
        const std::optional<Leftover> left = leftoverFileOf(c.name);
        ASSERT_EQ(left.has_value(), c.meantFor.has_value()) << c.name.toStdString();
        if (left) {
            EXPECT_EQ(left->kind, c.name.endsWith(u".corvane-old") ? LeftoverKind::OldCopy : LeftoverKind::Temporary);
        }
    }
}

} // namespace

#else

// Takes the place of all the tests above where Q_OS_UNIX is not defined, so that the run shows a
// skip with its reason.
TEST(OddEntries, NeedPosix)
{
    GTEST_SKIP() << "FIFOs, sockets, devices and symbolic links in a folder are POSIX's";
}

#endif
