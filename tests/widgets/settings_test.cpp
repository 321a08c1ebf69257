// The settings' file and the cell fonts' cache where something else than a file of Corvane's
// stands at their paths: a link to someone else's file, a FIFO, a device, a folder, a file far
// too large. Nothing that is not Corvane's is written, nothing blocks, nothing is read without
// end. A FIFO read would block the test for good: the test runner's time limit ends it.

#include "widgets/corvane_window.h"
#include "widgets/settings.h"

#include "support/settings_scope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX

#include "support/child_process.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// What is at a path, by lstat: a link is a link.
enum class Kind { Missing, Regular, Link, Fifo, Device, Folder, Other };

Kind kindAt(const QString& path)
{
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0)
        return Kind::Missing;
    if (S_ISREG(st.st_mode))
        return Kind::Regular;
    if (S_ISLNK(st.st_mode))
        return Kind::Link;
    if (S_ISFIFO(st.st_mode))
        return Kind::Fifo;
    if (S_ISCHR(st.st_mode))
        return Kind::Device;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    return Kind::Other;
}

// What the code under test writes to standard error meanwhile.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { stop(); }
    QString stop()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        return QString::fromLocal8Bit(contentOf(file_.fileName()));
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

// The things that can stand at the settings' or the cache's path, each made fresh in `folder`
// at `path`: `victim` is what a link there leads to, whose bytes or kind must stay.
enum class Thing { LinkToFile, HardLinkToFile, Fifo, LinkToFifo, LinkToDevice, DanglingLink, Folder, LargeFile };

struct Made {
    bool ok = false;
    QString victim;           // the file or node that must stay as it was
    Kind victimKind = Kind::Missing;
    QByteArray victimBytes;   // of a regular victim
};

constexpr char Remembered[] = "[General]\nzoom=150\n";

Made make(Thing thing, const QString& path, const QString& folder)
{
    Made made;
    QDir().mkpath(QFileInfo(path).path());
    const QString victim = folder + u"/victim"_s;
    const QByteArray victimBytes = QByteArray("someone else's file\n").repeated(3);
    made.victim = victim;
    switch (thing) {
    case Thing::LinkToFile:
    case Thing::HardLinkToFile:
        made.ok = put(victim, victimBytes)
                  && (thing == Thing::LinkToFile ? ::symlink(native(victim).constData(), native(path).constData())
                                                 : ::link(native(victim).constData(), native(path).constData()))
                         == 0;
        made.victimKind = Kind::Regular;
        made.victimBytes = victimBytes;
        break;
    case Thing::Fifo:
        made.victim = path;
        made.victimKind = Kind::Fifo;
        made.ok = ::mkfifo(native(path).constData(), 0600) == 0;
        break;
    case Thing::LinkToFifo:
        made.victimKind = Kind::Fifo;
        made.ok = ::mkfifo(native(victim).constData(), 0600) == 0
                  && ::symlink(native(victim).constData(), native(path).constData()) == 0;
        break;
    case Thing::LinkToDevice:
        // The zero device's numbers: read, it never ends.
        made.victimKind = Kind::Device;
        made.ok = ::mknod(native(victim).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0
                  && ::symlink(native(victim).constData(), native(path).constData()) == 0;
        break;
    case Thing::DanglingLink:
        made.victimKind = Kind::Missing;
        made.ok = ::symlink(native(victim).constData(), native(path).constData()) == 0;
        break;
    case Thing::Folder:
        made.victim = path;
        made.victimKind = Kind::Folder;
        made.ok = QDir().mkpath(path);
        break;
    case Thing::LargeFile:
        // Readable settings, far longer than any of Corvane's.
        made.victim = path;
        made.victimKind = Kind::Regular;
        made.victimBytes = QByteArray(Remembered) + QByteArray("; padding\n").repeated(200 * 1024);
        made.ok = put(path, made.victimBytes);
        break;
    }
    return made;
}

void expectVictimKept(const Made& made)
{
    EXPECT_EQ(kindAt(made.victim), made.victimKind) << made.victim.toStdString();
    if (made.victimKind == Kind::Regular) {
        EXPECT_EQ(contentOf(made.victim), made.victimBytes);
    }
}

class SettingsFiles : public testing::Test {
protected:
    ConfigFolderScope config;
    CacheFolderScope cache;
    OrganisationScope organisation{u"Corvane settings tests"_s};
    QTemporaryDir elsewhere; // where links lead
};

TEST_F(SettingsFiles, ALinkToARegularFileStaysALinkAndItsFileIsReadAndWritten)
{
    ASSERT_TRUE(config.isValid() && elsewhere.isValid());
    const QString file = Settings::settingsFile();
    ASSERT_TRUE(file.startsWith(config.path())) << file.toStdString();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const QString kept = elsewhere.filePath(u"dotfiles-corvane.conf"_s);
    ASSERT_TRUE(put(kept, Remembered));
    ASSERT_EQ(::symlink(native(kept).constData(), native(file).constData()), 0);

    StandardErrorCapture err;
    EXPECT_EQ(Settings::zoomPercent(), 150);
    Settings::setZoomPercent(175);
    EXPECT_EQ(err.stop(), QString());
    EXPECT_EQ(kindAt(file), Kind::Link);
    EXPECT_TRUE(contentOf(kept).contains("zoom=175")) << contentOf(kept).toStdString();
    EXPECT_EQ(Settings::zoomPercent(), 175);
}

// Anything else at the settings' path is neither read nor written; the program runs with the
// defaults and says so once.
TEST_F(SettingsFiles, AnythingButAFileOrALinkToOneIsPassedOverAndNamedOnce)
{
    ASSERT_TRUE(config.isValid() && elsewhere.isValid());
    const struct {
        const char* name;
        Thing thing;
        bool needsRoot;
    } cases[] = {
        {"a FIFO", Thing::Fifo, false},
        {"a link to a FIFO", Thing::LinkToFifo, false},
        {"a link to a device", Thing::LinkToDevice, true},
        {"a dangling link", Thing::DanglingLink, false},
        {"a folder", Thing::Folder, false},
        {"a file far too large", Thing::LargeFile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !testing_child::isRoot())
            continue; // only root makes device nodes
        const QString folder = elsewhere.filePath(QString::fromLatin1(c.name).replace(u' ', u'-'));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QByteArray organisationName = QByteArray("Corvane ") + c.name;
        const OrganisationScope named(QString::fromLatin1(organisationName));
        const QString file = Settings::settingsFile();
        const Made made = make(c.thing, file, folder);
        ASSERT_TRUE(made.ok);

        // In a child that may not take much memory: a device read without end fails there.
        testing_child::ChildLimits limits;
        limits.addressSpaceLimit = 2LL << 30;
        // A read that blocks is ended by the test runner's limit; the alarm, later, only ends
        // the child that would be left behind.
        limits.alarmSeconds = 300;
        QTemporaryFile errors;
        ASSERT_TRUE(errors.open());
        const testing_child::ChildExit exit = testing_child::runInChild(
            [&] {
                ::dup2(errors.handle(), STDERR_FILENO);
                if (Settings::store() || Settings::zoomPercent() != 100)
                    return 1;
                Settings::setZoomPercent(175);
                Settings::setShowBytes(true);
                Settings::sync();
                std::fflush(stderr);
                return 0;
            },
            limits);
        ASSERT_TRUE(exit.exited) << "signal " << exit.signal;
        EXPECT_EQ(exit.code, 0);
        expectVictimKept(made);
        if (c.thing == Thing::Folder || c.thing == Thing::Fifo || c.thing == Thing::LargeFile) {
            EXPECT_EQ(kindAt(file), made.victimKind);
        } else {
            EXPECT_EQ(kindAt(file), Kind::Link);
        }
        const QString said = QString::fromLocal8Bit(contentOf(errors.fileName()));
        EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(file)) << said.toStdString();
    }
}

// QSettings reads a lock file beside the settings that is there already: one that is no
// regular file keeps the settings from being used too.
TEST_F(SettingsFiles, AFifoWhereTheLockFileGoesIsPassedOver)
{
    ASSERT_TRUE(config.isValid());
    const QString file = Settings::settingsFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(put(file, Remembered));
    ASSERT_EQ(::mkfifo(native(file + u".lock"_s).constData(), 0600), 0);
    StandardErrorCapture err;
    EXPECT_EQ(Settings::zoomPercent(), 100);
    Settings::setZoomPercent(175);
    EXPECT_TRUE(err.stop().contains(file + u".lock"_s));
    EXPECT_EQ(contentOf(file), QByteArray(Remembered));
    EXPECT_EQ(kindAt(file + u".lock"_s), Kind::Fifo);
}

// The cache is Corvane's own: a link there is replaced, not followed; a second name of
// someone else's file keeps that file's bytes; what is no file is passed over.
TEST_F(SettingsFiles, TheCacheIsNeverWrittenThroughALinkNorReadFromAnythingButAFile)
{
    ASSERT_TRUE(cache.isValid() && elsewhere.isValid());
    const struct {
        const char* name;
        Thing thing;
        bool needsRoot;
        Kind after; // at the cache's path, after a choice was remembered
    } cases[] = {
        {"a link to a file", Thing::LinkToFile, false, Kind::Regular},
        {"a second name of a file", Thing::HardLinkToFile, false, Kind::Regular},
        {"a FIFO", Thing::Fifo, false, Kind::Fifo},
        {"a link to a FIFO", Thing::LinkToFifo, false, Kind::Regular},
        {"a link to a device", Thing::LinkToDevice, true, Kind::Regular},
        {"a dangling link", Thing::DanglingLink, false, Kind::Regular},
        {"a folder", Thing::Folder, false, Kind::Folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !testing_child::isRoot())
            continue;
        const QString folder = elsewhere.filePath(QString::fromLatin1(c.name).replace(u' ', u'-'));
        ASSERT_TRUE(QDir().mkpath(folder));
        const OrganisationScope named(QString::fromLatin1(QByteArray("Corvane ") + c.name));
        const QString file = Settings::cellFontFile();
        ASSERT_TRUE(file.startsWith(cache.path())) << file.toStdString();
        const Made made = make(c.thing, file, folder);
        ASSERT_TRUE(made.ok);

        testing_child::ChildLimits limits;
        limits.addressSpaceLimit = 2LL << 30;
        limits.alarmSeconds = 300;
        const testing_child::ChildExit exit = testing_child::runInChild(
            [&] {
                if (!Settings::cellFont(u"key"_s).isEmpty())
                    return 1;
                Settings::setCellFont(u"key"_s, u"12 100 choice"_s);
                return 0;
            },
            limits);
        ASSERT_TRUE(exit.exited) << "signal " << exit.signal;
        EXPECT_EQ(exit.code, 0);
        expectVictimKept(made);
        EXPECT_EQ(kindAt(file), c.after);
        if (c.after == Kind::Regular) {
            EXPECT_EQ(contentOf(file), "key=12 100 choice\n");
            EXPECT_EQ(Settings::cellFont(u"key"_s), u"12 100 choice"_s);
        }
        EXPECT_TRUE(QDir(QFileInfo(file).path()).entryList({u"*.corvane-tmp"_s}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// The window comes up with a FIFO at both paths, and leaves both FIFOs as they were.
TEST_F(SettingsFiles, AWindowComesUpWithAFifoAtTheSettingsAndTheCache)
{
    ASSERT_TRUE(config.isValid() && cache.isValid());
    const QString settings = Settings::settingsFile();
    const QString cells = Settings::cellFontFile();
    for (const QString& path : {settings, cells}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_EQ(::mkfifo(native(path).constData(), 0600), 0) << path.toStdString();
    }
    StandardErrorCapture err;
    {
        CorvaneWindow window;
        window.setZoom(150);
        EXPECT_EQ(window.zoom().percent(), 150);
    }
    EXPECT_EQ(err.stop().count(settings), 1);
    EXPECT_EQ(kindAt(settings), Kind::Fifo);
    EXPECT_EQ(kindAt(cells), Kind::Fifo);
    EXPECT_EQ(CorvaneWindow().zoom().percent(), 100);
}

} // namespace

#endif // Q_OS_UNIX
