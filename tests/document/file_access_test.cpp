// Writing and reading files under the faults that happen: a full disk (a file size limit
// below 1600 bytes), destinations that are not files, a folder that takes no new file, a
// FIFO that would block, names that are not UTF-8, a file changed behind the editor's back.

#include "document/file_access.h"
#include "document/file_stamp.h"
#include "document/npc_file.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX

#include "support/child_process.h"

#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;
using namespace testing_child;
using namespace testing_npc;

namespace {

// A write's result, carried out of the child through its exit status.
int packed(const WriteResult& result)
{
    // An exit status carries eight bits, so the result is packed into seven: status in bits 0-1,
    // fault in bits 2-5, inPlace in bit 6. Status 1 with fault 3 in place gives 1 + 12 + 64 = 77.
    // An enumerator above 3 for the status or above 15 for the fault would run into its
    // neighbour's bits.
    return int(result.status) | int(result.fault) << 2 | (result.inPlace ? 64 : 0);
}

// The part of a WriteResult that fits in an exit status. The error text and the stamp do not cross
// to the parent; tests that need them compare inside the child and return 0 or 1.
struct ChildWrite {
    WriteStatus status;
    FileFault fault;
    bool inPlace;
};

ChildWrite unpacked(const ChildExit& exit)
{
    // The reverse of packed: 77 gives 77 & 3 = 1, then (77 >> 2) & 15 = 3, and bit 6 is set. It
    // means something only if the child exited by itself, so callers check exit.exited first.
    return {WriteStatus(exit.code & 3), FileFault((exit.code >> 2) & 15), (exit.code & 64) != 0};
}

// Tells whether a path still names the same file: writing in place keeps the inode, putting a new
// file under the name does not. Symbolic links are followed, and 0 stands for a path that cannot
// be examined.
ino_t inodeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Each test has its own temporary folder. Writes that need a limit or fewer rights run in a child
// process, so neither the limit nor the lost rights stay with the test process, which then looks
// at what the child left on disk.
class FileFaults : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The unprivileged child must reach the folder.
        ASSERT_TRUE(setMode(dir.path(), 0755));
    }
    void TearDown() override
    {
        // The folders must be writable again before the QTemporaryDir member is destroyed, or an
        // ordinary user could not delete the files in them. The result is ignored because some
        // tests have already removed their folder.
        for (const QString& folder : lockedFolders)
            setMode(folder, 0755);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Everything in the folder, hidden temporary files included.
    static QStringList entries(const QString& folder)
    {
        // System entries take in FIFOs, devices and broken links, which a plain listing leaves
        // out. Sorting by name lets two listings be compared directly.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // A folder that the child cannot add files to, holding `name` with `bytes`, which the
    // child may write. Returns the file's path.
    QString fileInLockedFolder(const QString& name, const QByteArray& bytes, mode_t fileMode = 0644)
    {
        // The order matters: the file is made and given its mode while the folder still takes new
        // files, and the folder is locked last. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        const QString folder = path(u"locked"_s);
        EXPECT_TRUE(QDir(dir.path()).mkpath(u"locked"_s));
        const QString p = folder + u'/' + name;
        EXPECT_TRUE(writeFile(p, bytes));
        EXPECT_TRUE(giveToChild(p));
        EXPECT_TRUE(setMode(p, fileMode));
        EXPECT_TRUE(setMode(folder, 0555));
        lockedFolders.append(folder);
        return p;
    }

    QTemporaryDir dir;
    QStringList lockedFolders;
};

TEST_F(FileFaults, AWriteBeyondTheFileSizeLimitFailsAndLeavesTheFileAsItWas)
{
    // The limits make the write fail at the first byte, part of the way through, and one byte
    // before the end of the 1600.
    for (const long long limit : {0LL, 1000LL, 1599LL}) {
        for (const bool existing : {true, false}) {
            // Every round has a name of its own, such as f10001.npc for limit 1000 with an
            // existing file. Files from earlier rounds stay in the folder, so the listing to
            // compare with is taken afresh each time.
            const QString p = path(u"f%1%2.npc"_s.arg(limit).arg(existing));
            if (existing) {
                ASSERT_TRUE(writeFile(p, patternedFile()));
            }
            const QStringList before = entries(dir.path());

            ChildLimits limits;
            limits.fileSizeLimit = limit;
            const ChildExit exit = runInChild([&] { return packed(writeNpcFile(p, bukaFile())); }, limits);
            // Writing past the limit raises SIGXFSZ, which by default ends the process. After a
            // signal the exit code says nothing about the write, so this is checked before
            // unpacking.
            ASSERT_TRUE(exit.exited) << "signal " << exit.signal;
            const ChildWrite write = unpacked(exit);
            EXPECT_EQ(write.status, WriteStatus::Failed) << limit << existing;
            EXPECT_EQ(write.fault, FileFault::FileTooLarge) << limit << existing;
            // The failure came before the destination itself was touched, which is why an existing
            // file needs no repair and a new one never appears.
            EXPECT_FALSE(write.inPlace);
            if (existing) {
                EXPECT_EQ(readFile(p), patternedFile()) << limit;
            } else {
                EXPECT_FALSE(QFileInfo::exists(p)) << limit;
            }
            EXPECT_EQ(entries(dir.path()), before) << "a temporary file was left, limit " << limit;
        }
    }
}

TEST_F(FileFaults, TheReasonOfAFailedWriteIsNamed)
{
    const QString p = path(u"a.npc"_s);
    ASSERT_TRUE(writeFile(p, patternedFile()));
    ChildLimits limits;
    limits.fileSizeLimit = 1000;
    const ChildExit exit = runInChild(
        [&] {
            const WriteResult r = writeNpcFile(p, bukaFile());
            // The text and the stamp cannot pass through the exit status, so the child judges them
            // and returns 0 for a match. A failed write must not carry a valid stamp, or it could
            // be taken for what is on disk.
            return r.errorString == u"file too large"_s && !r.stamp.isValid() ? 0 : 1;
        },
        limits);
    EXPECT_TRUE(exit.exited && exit.code == 0) << exit.code << " signal " << exit.signal;

    // Without the limit the same write goes through, and its stamp is of the new bytes.
    const WriteResult done = writeNpcFile(p, bukaFile());
    EXPECT_TRUE(done.ok()) << done.errorString.toStdString();
    // The stamp depends on the content alone: it equals one made from the bytes in memory, without
    // the file.
    EXPECT_EQ(done.stamp, stampOfContent(bukaFile()));
    EXPECT_EQ(readFile(p), bukaFile());
}

TEST_F(FileFaults, ADestinationThatIsNotARegularFileIsRefusedAndKept)
{
    const QString folder = path(u"folder.npc"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.npc"_s));
    const QString fifo = path(u"fifo.npc"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString loop = path(u"loop.npc"_s);
    // A link that points to its own name, so following it never reaches a file.
    ASSERT_EQ(::symlink("loop.npc", QFile::encodeName(loop).constData()), 0);
    const QString linkToFifo = path(u"to-fifo.npc"_s);
    // A link is judged by what it leads to: the expected reason is that of the FIFO, not one about
    // links.
    ASSERT_EQ(::symlink("fifo.npc", QFile::encodeName(linkToFifo).constData()), 0);
    struct Case {
        QString path;
        QString reason;
    };
    // A list and not an array, because the device case is added only if the node can be made; the
    // size of 5 near the end of the test tells whether it was.
    QList<Case> cases = {
        {folder, u"not a regular file (a directory)"_s},
        {fifo, u"not a regular file (a FIFO)"_s},
        {linkToFifo, u"not a regular file (a FIFO)"_s},
        {loop, u"not a regular file (a symbolic link loop)"_s},
    };
    // A device node of our own (the null device's numbers), where the system lets us make one.
    const QString device = path(u"device.npc"_s);
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        cases.append({device, u"not a regular file (a device)"_s});

    const QStringList before = entries(dir.path());
    for (const Case& c : cases) {
        const WriteResult r = writeNpcFile(c.path, patternedFile());
        // Refused, not Failed: the kind of the destination rules the write out, while Failed in
        // the other tests stands for a write that the system stopped.
        EXPECT_EQ(r.status, WriteStatus::Refused) << c.path.toStdString();
        EXPECT_EQ(r.fault, FileFault::NotRegularFile) << c.path.toStdString();
        EXPECT_EQ(r.errorString, c.reason) << c.path.toStdString();
    }
    EXPECT_EQ(entries(dir.path()), before);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The listing compares names only, so the kinds are checked as well: a regular file put in the
    // FIFO's place would have the same name.
    EXPECT_EQ(checkRegularFile(fifo).type, PathType::Special);
    EXPECT_TRUE(QFileInfo(loop).isSymLink());

    // No name at all is no destination either (it is not the current folder).
    const WriteResult unnamed = writeNpcFile(QString(), patternedFile());
    EXPECT_EQ(unnamed.status, WriteStatus::Refused);
    EXPECT_EQ(unnamed.errorString, u"no file name"_s);
    if (cases.size() == 5) {
        EXPECT_EQ(checkRegularFile(device).type, PathType::Special);
    }
}

TEST_F(FileFaults, AFolderThatTakesNoNewFileIsWrittenInPlace)
{
    // Longer than 1600 bytes too: the result is exactly the new bytes.
    for (const int oldSize : {1600, 5000}) {
        const QString p = fileInLockedFolder(u"a%1.npc"_s.arg(oldSize), QByteArray(oldSize, '\x11'));
        const QStringList before = entries(path(u"locked"_s));
        // Kept to show that the bytes went into the old file and that no new one took its name.
        const ino_t inode = inodeOf(p);

        ChildLimits limits;
        // Root passes over permission bits, so the locked folder would stop nothing without this.
        limits.unprivileged = true;
        const ChildExit exit = runInChild([&] { return packed(writeNpcFile(p, bukaFile())); }, limits);
        ASSERT_TRUE(exit.exited) << "signal " << exit.signal;
        const ChildWrite write = unpacked(exit);
        EXPECT_EQ(write.status, WriteStatus::Ok) << int(write.fault);
        EXPECT_TRUE(write.inPlace);
        // With the old size of 5000 this also shows that the file was cut to the new length;
        // otherwise 3400 old bytes would follow the new ones.
        EXPECT_EQ(readFile(p), bukaFile());
        EXPECT_EQ(inodeOf(p), inode);
        EXPECT_EQ(entries(path(u"locked"_s)), before);
        // The next round makes the same folder again, so this one is unlocked first and then
        // removed with its file.
        setMode(path(u"locked"_s), 0755);
        QDir(path(u"locked"_s)).removeRecursively();
    }
}

TEST_F(FileFaults, AFailedWriteInPlacePutsTheOldBytesBack)
{
    for (const int oldSize : {1600, 5000}) {
        QByteArray old(oldSize, '\0');
        // The values differ from one byte to the next and repeat only after 256, as 13 is odd, so
        // bytes that come back missing or shifted do not match.
        for (int i = 0; i < oldSize; ++i)
            old[i] = static_cast<char>(i * 13);
        const QString p = fileInLockedFolder(u"a%1.npc"_s.arg(oldSize), old);

        // The limit lets the first 1000 new bytes through, then the write fails.
        ChildLimits limits;
        limits.unprivileged = true;
        // The limit also holds while the old bytes are put back. Writes below offset 1000 pass,
        // but what lay above it can only survive if it was not cut off before the new bytes were
        // all written.
        limits.fileSizeLimit = 1000;
        const ChildExit exit = runInChild([&] { return packed(writeNpcFile(p, bukaFile())); }, limits);
        ASSERT_TRUE(exit.exited) << "signal " << exit.signal;
        const ChildWrite write = unpacked(exit);
        EXPECT_EQ(write.status, WriteStatus::Failed) << oldSize;
        EXPECT_EQ(write.fault, FileFault::FileTooLarge) << oldSize;
        // A failed write still reports that it worked on the file itself, unlike a failure on a
        // new file, which leaves this false.
        EXPECT_TRUE(write.inPlace);
        EXPECT_EQ(readFile(p), old) << oldSize;
        setMode(path(u"locked"_s), 0755);
        QDir(path(u"locked"_s)).removeRecursively();
    }
}

TEST_F(FileFaults, ALockedFolderAndAFileThatIsNotWritableAreReported)
{
    // Both ways are closed: the folder takes no new file and the file cannot be opened for
    // writing. The second target does not exist, so for it only the folder matters.
    const QString p = fileInLockedFolder(u"read-only.npc"_s, patternedFile(), 0444);
    const QString fresh = path(u"locked/new.npc"_s);
    ChildLimits limits;
    limits.unprivileged = true;
    for (const QString& target : {p, fresh}) {
        const ChildExit exit = runInChild([&] { return packed(writeNpcFile(target, bukaFile())); }, limits);
        ASSERT_TRUE(exit.exited) << "signal " << exit.signal;
        const ChildWrite write = unpacked(exit);
        EXPECT_EQ(write.status, WriteStatus::Failed) << target.toStdString();
        EXPECT_EQ(write.fault, FileFault::PermissionDenied) << target.toStdString();
    }
    EXPECT_EQ(readFile(p), patternedFile());
    // Neither attempt may leave a temporary or an empty new file behind.
    EXPECT_EQ(entries(path(u"locked"_s)), QStringList{u"read-only.npc"_s});
}

TEST_F(FileFaults, ReadingNamesTheTrueReason)
{
    const QString folder = path(u"folder.npc"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.npc"_s));
    const QString loop = path(u"loop.npc"_s);
    ASSERT_EQ(::symlink("loop.npc", QFile::encodeName(loop).constData()), 0);
    const QString secret = path(u"secret.npc"_s);
    ASSERT_TRUE(writeFile(secret, patternedFile()));
    ASSERT_TRUE(setMode(secret, 0600)); // the child as "nobody" may not read it
    // Without root the child keeps the same user, who owns the file and could read it at 0600, so
    // the owner's right is taken away too.
    if (!isRoot()) {
        ASSERT_TRUE(setMode(secret, 0000));
    }

    // A missing folder on the way gives the same reason as a missing file. A folder and a link
    // loop exist but are no regular files, and the text says which of the two it is.
    const struct {
        QString path;
        ReadStatus status;
        FileFault fault;
        QString reason;
    } cases[] = {
        {path(u"missing.npc"_s), ReadStatus::ReadError, FileFault::NoSuchFile, u"no such file"_s},
        {path(u"missing/a.npc"_s), ReadStatus::ReadError, FileFault::NoSuchFile, u"no such file"_s},
        {folder, ReadStatus::ReadError, FileFault::NotRegularFile, u"not a regular file (a directory)"_s},
        {loop, ReadStatus::ReadError, FileFault::NotRegularFile, u"not a regular file (a symbolic link loop)"_s},
    };
    for (const auto& c : cases) {
        const NpcReadResult r = readNpcFile(c.path);
        EXPECT_EQ(r.status, c.status) << c.path.toStdString();
        EXPECT_EQ(r.fault, c.fault) << c.path.toStdString();
        EXPECT_EQ(r.errorString, c.reason) << c.path.toStdString();
    }

    ChildLimits limits;
    limits.unprivileged = true;
    // The status, the fault and the text are compared in the child, because only it lacks the
    // right to read the file.
    const ChildExit exit = runInChild(
        [&] {
            const NpcReadResult r = readNpcFile(secret);
            return r.status == ReadStatus::ReadError && r.fault == FileFault::PermissionDenied
                           && r.errorString == u"permission denied"_s
                       ? 0
                       : 1;
        },
        limits);
    EXPECT_TRUE(exit.exited && exit.code == 0) << exit.code << " signal " << exit.signal;
}

TEST_F(FileFaults, AFifoOrADeviceReadsAsAZeroLengthFileAndNeverBlocks)
{
    const QString fifo = path(u"fifo.npc"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // /dev/zero would never end, a FIFO without a writer never starts.
    for (const QString& special : {fifo, u"/dev/zero"_s, u"/dev/null"_s}) {
        ChildLimits limits;
        // A read that blocks or never ends is stopped by the alarm signal; the child then counts
        // as not exited, and the test fails without hanging.
        limits.alarmSeconds = 10;
        const ChildExit exit = runInChild(
            [&] {
                const NpcReadResult r = readNpcFile(special);
                // The status is WrongSize with size 0, unlike a folder or a link loop, which give
                // ReadError; the fault still tells that this was no regular file.
                return r.status == ReadStatus::WrongSize && r.size == 0 && r.fault == FileFault::NotRegularFile
                           ? 0
                           : 1;
            },
            limits);
        EXPECT_TRUE(exit.exited) << special.toStdString() << " blocked (signal " << exit.signal << ")";
        EXPECT_EQ(exit.code, 0) << special.toStdString();
    }
}

TEST_F(FileFaults, ReplacingAFileKeepsItsLinksItsModeAndItsOwner)
{
    struct stat before {};
    struct stat after {};
    const auto statOf = [](const QString& p, struct stat& st) { return ::stat(QFile::encodeName(p).constData(), &st) == 0; };

    // A second name: both names see the new bytes, the file stays the same file.
    const QString a = path(u"a.npc"_s);
    const QString b = path(u"b.npc"_s);
    ASSERT_TRUE(writeFile(a, patternedFile()));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    ASSERT_TRUE(statOf(a, before));
    // Keeping both names of a hard link on one file is asked only of the POSIX layer; the mode and
    // the symbolic link below are checked for either layer.
    if (fileLayer() == FileLayer::Posix) {
        const WriteResult linked = writeNpcFile(a, bukaFile());
        ASSERT_TRUE(linked.ok()) << linked.errorString.toStdString();
        // A new file renamed over the first name would leave the second with the old bytes, so a
        // file with more than one link has to be written in place.
        EXPECT_TRUE(linked.inPlace);
        EXPECT_EQ(readFile(b), bukaFile());
        ASSERT_TRUE(statOf(a, after));
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
    }

    // Its mode, whatever the umask; through a symbolic link the link stays a link.
    const QString real = path(u"real.npc"_s);
    const QString link = path(u"link.npc"_s);
    ASSERT_TRUE(writeFile(real, patternedFile()));
    // A mode that a newly made file would not have under the common umask of 022, so it is kept
    // only if it is set on purpose.
    ASSERT_TRUE(setMode(real, 0640));
    ASSERT_EQ(::symlink("real.npc", QFile::encodeName(link).constData()), 0);
    const WriteResult throughLink = writeNpcFile(link, bukaFile());
    ASSERT_TRUE(throughLink.ok()) << throughLink.errorString.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(real), bukaFile());
    ASSERT_TRUE(statOf(real, after));
    // The mask removes the file type bits from st_mode and leaves the permissions with the set-id
    // and sticky bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);

    // Another owner and group, which root can give the new file; an ordinary user cannot, and
    // writes such a file in place.
    if (fileLayer() == FileLayer::Posix && isRoot()) {
        const QString theirs = path(u"theirs.npc"_s);
        ASSERT_TRUE(writeFile(theirs, patternedFile()));
        // Only root can give a file away, hence the condition above. The write that follows runs
        // as root, so a new file would belong to root unless the old owner and group are given to
        // it.
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), NobodyId, NobodyId), 0);
        const WriteResult kept = writeNpcFile(theirs, bukaFile());
        ASSERT_TRUE(kept.ok()) << kept.errorString.toStdString();
        ASSERT_TRUE(statOf(theirs, after));
        EXPECT_EQ(after.st_uid, NobodyId);
        EXPECT_EQ(after.st_gid, NobodyId);
        EXPECT_EQ(readFile(theirs), bukaFile());
    }
    // Temporary files may be hidden, so the search includes those; none of the writes above may
    // leave one.
    EXPECT_TRUE(QDir(dir.path()).entryList({u"*.corvane-tmp"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

// A link that leads to no file yet stays a link on both layers, and the file it names is made;
// one that leads into a folder that is not there fails and leaves the link as it was.
TEST_F(FileFaults, ADanglingLinkStaysALinkAndTheFileItNamesIsMade)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"real"_s));
    const struct {
        const char* name;
        QByteArray target; // as the link holds it
        QString made;      // the file that is made, or empty for none
    } cases[] = {
        {"relative.npc", "real/relative-target.npc", path(u"real/relative-target.npc"_s)},
        {"absolute.npc", QFile::encodeName(path(u"real/absolute-target.npc"_s)), path(u"real/absolute-target.npc"_s)},
        {"chain.npc", "relative.npc", path(u"real/relative-target.npc"_s)},
        {"nowhere.npc", "missing/target.npc", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = path(QString::fromLatin1(c.name));
        ASSERT_EQ(::symlink(c.target.constData(), QFile::encodeName(link).constData()), 0);
        QFile::remove(c.made);
        const WriteResult written = writeNpcFile(link, bukaFile());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        if (c.made.isEmpty()) {
            EXPECT_EQ(written.status, WriteStatus::Failed);
            EXPECT_EQ(written.errorString, u"no such file"_s);
            EXPECT_FALSE(QFileInfo::exists(path(u"missing"_s)));
            continue;
        }
        ASSERT_TRUE(written.ok()) << written.errorString.toStdString();
        EXPECT_EQ(readFile(c.made), bukaFile());
        EXPECT_EQ(readFile(link), bukaFile());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList({u"*.corvane-tmp"_s}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(path(u"real"_s)).entryList({u"*.corvane-tmp"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FileFaults, AReadOnlyFileIsRefusedWithItsReason)
{
    const QString p = fileInLockedFolder(u"read-only.npc"_s, patternedFile(), 0444);
    setMode(path(u"locked"_s), 0755); // the folder would take a new file: the file's mode decides
    ChildLimits limits;
    limits.unprivileged = true;
    const ChildExit exit = runInChild(
        [&] {
            const WriteResult r = writeNpcFile(p, bukaFile());
            // The text adds that the file is read-only, which the fault alone does not tell, and
            // so it is compared here in the child.
            return r.status == WriteStatus::Failed && r.fault == FileFault::PermissionDenied
                           && r.errorString == u"permission denied (the file is read-only)"_s
                       ? 0
                       : 1;
        },
        limits);
    EXPECT_TRUE(exit.exited && exit.code == 0) << exit.code << " signal " << exit.signal;
    EXPECT_EQ(readFile(p), patternedFile());
}

// The program's own files: only a regular file that is no link is read; what is at the path
// is replaced whole, a link itself and not what it leads to, a second name without its other
// name; anything else is refused and stays.
TEST_F(FileFaults, TheProgramsOwnFileIsReadOnlyFromAFileAndNeverWrittenThroughALink)
{
    const QString victim = path(u"victim"_s);
    const QByteArray victimBytes = "someone else's\n";
    ASSERT_TRUE(writeFile(victim, victimBytes));
    const QString fifo = path(u"fifo"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const auto link = [&](const char* name, const QString& to) {
        const QString p = path(QString::fromLatin1(name));
        EXPECT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(p).constData()), 0);
        return p;
    };
    const QString hardLink = path(u"hard"_s);
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString folder = path(u"folder"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder"_s));
    const QString large = path(u"large"_s);
    ASSERT_TRUE(writeFile(large, QByteArray(5000, 'x')));
    const QString own = path(u"own"_s);
    ASSERT_TRUE(writeFile(own, "mine\n"));

    struct Case {
        QString path;
        std::optional<QByteArray> read; // with at most 4096 bytes
        WriteStatus write;
        bool fileAfter; // a regular file of the new bytes, no link, is there afterwards
    };
    QList<Case> cases = {
        {own, QByteArray("mine\n"), WriteStatus::Ok, true},
        {path(u"missing"_s), std::nullopt, WriteStatus::Ok, true},
        {link("to-file", victim), std::nullopt, WriteStatus::Ok, true},
        {link("to-fifo", fifo), std::nullopt, WriteStatus::Ok, true},
        {link("dangling", path(u"nothing"_s)), std::nullopt, WriteStatus::Ok, true},
        {hardLink, victimBytes, WriteStatus::Ok, true},
        {large, std::nullopt, WriteStatus::Ok, true},
        {fifo, std::nullopt, WriteStatus::Refused, false},
        {folder, std::nullopt, WriteStatus::Refused, false},
    };
    // A zero device of our own, where the system lets us make one: read, it never ends.
    const QString zero = path(u"zero"_s);
    const bool device = ::mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    if (device) {
        cases.append({link("to-zero", zero), std::nullopt, WriteStatus::Ok, true});
        cases.append({zero, std::nullopt, WriteStatus::Refused, false});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ChildLimits limits;
        limits.alarmSeconds = 300; // the test runner's limit ends a read that blocks
        limits.addressSpaceLimit = 2LL << 30; // nor does a read without end take the machine's memory
        const ChildExit exit = runInChild([&] { return readOwnFile(c.path, 4096) == c.read ? 0 : 1; }, limits);
        EXPECT_TRUE(exit.exited && exit.code == 0) << exit.code << " signal " << exit.signal;

        const WriteResult written = replaceOwnFile(c.path, "new\n");
        EXPECT_EQ(written.status, c.write) << written.errorString.toStdString();
        const QFileInfo after(c.path);
        if (c.fileAfter) {
            EXPECT_FALSE(after.isSymLink());
            EXPECT_TRUE(after.isFile());
            EXPECT_EQ(readFile(c.path), "new\n");
        }
        EXPECT_EQ(readFile(victim), victimBytes);
    }
    EXPECT_EQ(checkRegularFile(fifo).type, PathType::Special);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    if (device) {
        EXPECT_EQ(checkRegularFile(zero).type, PathType::Special);
    }
    EXPECT_TRUE(QDir(dir.path()).entryList({u"*.corvane-tmp"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

// A group of files is put in place whole or not at all: a file that cannot be made ready
// drops the group, and one written in place that fails takes back those written before it.
// The child runs as "nobody", for whom the locked folder takes no new file.
TEST_F(FileFaults, AGroupOfFilesIsWrittenWholeOrNotAtAll)
{
    const QString a = fileInLockedFolder(u"a.npc"_s, QByteArray(1600, 'a'));
    const QString b = fileInLockedFolder(u"b.npc"_s, QByteArray(1000, 'b'));
    const QString open = path(u"open"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"open"_s));
    ASSERT_TRUE(giveToChild(open));
    const QString c = open + u"/c.npc"_s;
    ASSERT_TRUE(writeFile(c, QByteArray(100, 'c')));
    ASSERT_TRUE(giveToChild(c));
    const QString fifo = open + u"/fifo.npc"_s;
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QStringList lockedBefore = entries(path(u"locked"_s));
    const QStringList openBefore = entries(open);
    const auto unchanged = [&] {
        EXPECT_EQ(readFile(a), QByteArray(1600, 'a'));
        EXPECT_EQ(readFile(b), QByteArray(1000, 'b'));
        EXPECT_EQ(readFile(c), QByteArray(100, 'c'));
        EXPECT_EQ(entries(path(u"locked"_s)), lockedBefore);
        EXPECT_EQ(entries(open), openBefore);
    };

    ChildLimits limits;
    limits.unprivileged = true;
    const ChildExit dropped = runInChild(
        [&] {
            FileGroupWrite group;
            if (!group.add(a, QByteArray(1600, 'A')).ok() || !group.add(c, QByteArray(1000, 'C')).ok())
                return 1;
            const WriteResult refused = group.add(fifo, "x");
            return refused.status == WriteStatus::Refused && refused.errorString == u"not a regular file (a FIFO)"_s
                           && group.size() == 2
                       ? 0
                       : 2;
        },
        limits);
    ASSERT_TRUE(dropped.exited) << "signal " << dropped.signal;
    EXPECT_EQ(dropped.code, 0);
    unchanged();

    // The second file written in place outgrows the file size limit: the first gets its old
    // bytes back, the third is not renamed.
    ChildLimits full = limits;
    full.fileSizeLimit = 1600;
    const ChildExit cut = runInChild(
        [&] {
            FileGroupWrite group;
            if (!group.add(a, QByteArray(1600, 'A')).ok() || !group.add(b, QByteArray(2000, 'B')).ok()
                || !group.add(c, QByteArray(1000, 'C')).ok())
                return 1;
            const FileGroupWrite::Outcome outcome = group.commit();
            return outcome.failedPath == b && outcome.placed == 0 && outcome.failure.fault == FileFault::FileTooLarge
                       ? 0
                       : 2;
        },
        full);
    ASSERT_TRUE(cut.exited) << "signal " << cut.signal;
    EXPECT_EQ(cut.code, 0);
    unchanged();

    const ino_t inode = inodeOf(a);
    const ChildExit written = runInChild(
        [&] {
            FileGroupWrite group;
            if (!group.add(a, QByteArray(1600, 'A')).ok() || !group.add(c, QByteArray(1000, 'C')).ok())
                return 1;
            const FileGroupWrite::Outcome outcome = group.commit();
            return outcome.ok() && outcome.placed == 2 ? 0 : 2;
        },
        limits);
    ASSERT_TRUE(written.exited) << "signal " << written.signal;
    EXPECT_EQ(written.code, 0);
    EXPECT_EQ(readFile(a), QByteArray(1600, 'A'));
    EXPECT_EQ(inodeOf(a), inode); // written in place
    EXPECT_EQ(readFile(c), QByteArray(1000, 'C'));
    EXPECT_EQ(entries(path(u"locked"_s)), lockedBefore);
    EXPECT_EQ(entries(open), openBefore);
}

TEST(FileNames, BytesThatAreNotUtf8SurviveTheRoundTrip)
{
    const struct {
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {"plain/a.npc", true},
        {"\xd0\x90\xd0\xb3.npc", true},         // "Аг" in UTF-8
        {"\xf0\x9f\x98\x80.npc", true},         // outside the BMP
        {"\xff.npc", false},                    // a byte that is never UTF-8
        {"\xc0\xe3\xee\xed\xe8\xff.npc", false}, // Windows-1251
        {"\xc0\xaf", false},                    // an overlong "/"
        {"\xed\xa0\x80", false},                // an encoded surrogate
        {"\xe2\x82", false},                    // a sequence cut short
        {"\xf4\x90\x80\x80", false},            // beyond U+10FFFF
        {"a\xed\xb2\x80z", false},              // the UTF-8 of U+DC80 itself stays bytes
    };
    // Every name must give back its exact bytes, valid or not. A valid name is also plain UTF-8
    // text, equal to what QString::fromUtf8 makes, so ordinary names look the same to the rest of
    // the program.
    for (const auto& c : cases) {
        const QString name = fileNameFromNative(c.bytes);
        EXPECT_EQ(nativeFileName(name), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_EQ(hasUndecodedBytes(name), !c.valid) << c.bytes.toHex().toStdString();
        if (c.valid) {
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
        }
    }
    // The position counts characters of the text. Where a byte could not be decoded the answer is
    // that byte, here 255; for an ordinary character it is -1, which no byte can be.
    EXPECT_EQ(undecodedByteAt(fileNameFromNative("a\xff"), 1), 0xFF);
    EXPECT_EQ(undecodedByteAt(fileNameFromNative("a\xff"), 0), -1);
}

TEST_F(FileFaults, AFileWhoseNameIsNotUtf8OpensButIsNotWrittenUnderAnotherName)
{
    if (fileLayer() == FileLayer::Portable)
        GTEST_SKIP() << "Qt's file classes take names as text: names that are bytes are the POSIX layer's";
    const QByteArray raw = QFile::encodeName(dir.path()) + "/\xc0\xe3.npc";
    // Made with POSIX calls because QFile takes its names as text and could not create this one.
    // O_EXCL makes the call fail if the name is already there.
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray bytes = patternedFile();
    ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
    ::close(fd);

    const QString name = fileNameFromNative(raw);
    const NpcReadResult read = readNpcFile(name);
    EXPECT_EQ(read.status, ReadStatus::Ok) << read.errorString.toStdString();
    EXPECT_EQ(read.bytes, bytes);

    // Qt's own file classes would write such a name as U+FFFD: refused instead.
    const QStringList before = entries(dir.path());
    const WriteResult written = writeNpcFile(name, bukaFile());
    // Reading such a name works but writing does not; the unchanged listing and bytes below show
    // that nothing was created under a similar name and the file itself was not touched.
    EXPECT_EQ(written.status, WriteStatus::Refused);
    EXPECT_EQ(written.fault, FileFault::NameNotEncodable);
    EXPECT_EQ(written.errorString, u"the name is not valid UTF-8"_s);
    EXPECT_EQ(entries(dir.path()), before);
    EXPECT_EQ(readNpcFile(name).bytes, bytes);
    ::unlink(raw.constData()); // QDir cannot name it to remove it
}

TEST_F(FileFaults, ChangedOnDiskComparesWithWhatWasLastReadOrWritten)
{
    const QString p = path(u"a.npc"_s);
    ASSERT_TRUE(writeFile(p, patternedFile()));
    // This one stamp serves for all the cases below, although the file is made anew for each: it
    // stands for the bytes, not for the time or the inode.
    const FileStamp opened = readNpcFile(p).stamp;
    ASSERT_TRUE(opened.isValid());
    EXPECT_FALSE(changedOnDisk(p, opened));

    QByteArray oneByte = patternedFile();
    // The length stays 1600, so a comparison of sizes alone would miss this change.
    oneByte[700] = '\x7F';
    const QString fifo = path(u"fifo"_s);
    // Made once under another name; the last case moves it over the file and uses it up, so that
    // case cannot run twice.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const struct {
        const char* name;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"the same bytes written again", [&] { writeFile(p, patternedFile()); }, false},
        {"one byte changed", [&] { writeFile(p, oneByte); }, true},
        {"a longer file", [&] { writeFile(p, patternedFile() + "x"); }, true},
        {"removed", [&] { QFile::remove(p); }, true},
        {"a folder in its place", [&] { QFile::remove(p); QDir(dir.path()).mkdir(u"a.npc"_s); }, true},
        {"a FIFO in its place",
         [&] { ::rename(QFile::encodeName(fifo).constData(), QFile::encodeName(p).constData()); }, true},
    };
    for (const auto& c : cases) {
        // The last case may have left a file, a FIFO, a folder or nothing. One of these two calls
        // fits what is there, the other fails, and neither result matters.
        QFile::remove(p);
        QDir(dir.path()).rmdir(u"a.npc"_s);
        ASSERT_TRUE(writeFile(p, patternedFile()));
        c.change();
        EXPECT_EQ(changedOnDisk(p, opened), c.changed) << c.name;
    }

    // A successful write is the new point of comparison.
    QFile::remove(p);
    const WriteResult saved = writeNpcFile(p, bukaFile());
    ASSERT_TRUE(saved.ok());
    EXPECT_FALSE(changedOnDisk(p, saved.stamp));
    // The old stamp no longer matches after a save, so the caller has to keep the one that the
    // write returned, or its own save would look like a change from outside.
    EXPECT_TRUE(changedOnDisk(p, opened));

    // Knowing no file: only a file that is there counts.
    EXPECT_TRUE(changedOnDisk(p, FileStamp()));
    // An invalid stamp for a path with no file means no change, so a first save under a new name
    // raises no alarm.
    EXPECT_FALSE(changedOnDisk(path(u"never.npc"_s), FileStamp()));
}

} // namespace

// This test stands outside the unnamed namespace but still finds the fixture, whose name is
// visible in the rest of the same source file.
TEST_F(FileFaults, AReadWithoutAStampReadsTheSameAndStampsNothing)
{
    const QString p = path(u"a.npc"_s);
    ASSERT_TRUE(writeFile(p, bukaFile()));
    const NpcReadResult stamped = readNpcFile(p);
    const NpcReadResult plain = readNpcFile(p, ReadStamp::Skip);
    ASSERT_EQ(plain.status, ReadStatus::Ok);
    EXPECT_EQ(plain.bytes, bukaFile());
    EXPECT_EQ(plain.size, npc::FileSize);
    EXPECT_EQ(stamped.stamp, stampOfContent(bukaFile()));
    // Bytes, size and status are as in the stamped read; only the stamp stays invalid, so this
    // result cannot serve for a later changedOnDisk.
    EXPECT_FALSE(plain.stamp.isValid());
    // Refusals are the same either way.
    const QString small = path(u"small.npc"_s);
    ASSERT_TRUE(writeFile(small, QByteArray(100, '\0')));
    const NpcReadResult refused = readNpcFile(small, ReadStamp::Skip);
    // Skipping the stamp does not skip the size check, and the true size of 100 is still reported.
    EXPECT_EQ(refused.status, ReadStatus::WrongSize);
    EXPECT_EQ(refused.size, 100);
}

#else

// Stands in for the whole group where the platform is not Unix, so the run reports a skipped test
// and its reason instead of silently having none.
TEST(FileFaults, NeedPosix)
{
    GTEST_SKIP() << "the faults are made with POSIX calls: RLIMIT_FSIZE, FIFOs, devices, modes, fork";
}

#endif
