// The records window's title and its "Export CSV...", on real files.

#include "records_table/records_commands.h"

#include "formats/script_text.h"
#include "support/corvane_fixture.h"
#include "support/matchers.h"

#include <QFile>
#include <QFileInfo>

#include "support/child_process.h"
#include "support/language_scope.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Both tests drive the commands through the fixture's scripted platform: an answer pushed onto
// saveAnswers stands for the user's choice in the next save dialog, and the requests and messages
// are kept in lists that the tests read afterwards.
class RecordsCommands : public CorvaneFixture {};

TEST_F(RecordsCommands, TheTitleNamesTheDocumentsFileAsTheUserNamedIt)
{
    // With no document open the title is the bare word without a dash, and the file name is empty.
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи"_s);
    EXPECT_EQ(documentFileName(corvane), QString());

    corvane.nNew_Click();
    // A new document that was never saved already goes by the name new.npc.
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи - new.npc"_s);

    // The status pane writes the name in capitals; the title keeps it as it is.
    open(writeNpc(u"075.npc"_s, patternedFile()));
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи - 075.npc"_s);
    open(writeNpc(u"Mixed Case.NPC"_s, patternedFile()));
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи - Mixed Case.NPC"_s);

    // Saved under another name, the title follows.
    platform.saveAnswers.push_back(FakePlatform::chosen(path(u"077.npc"_s)));
    // The answer has to be queued before the click, because the dialog is answered while the click
    // runs.
    corvane.nSaveas_Click();
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи - 077.npc"_s);
}

TEST_F(RecordsCommands, ExportWritesTheCsvOfTheToolBesideTheDocument)
{
    EXPECT_FALSE(exportRecordsCsv(corvane, platform)); // no document, no dialog
    EXPECT_TRUE(platform.saveRequests.isEmpty());

    // Words are stored low byte first, so bytes 3 and 4, 5E 01, make 0x015E = 350, the
    // RequiredItem in the row checked below. Byte 29 is the first of the four Reserved bytes,
    // which are written as hex: 01000000.
    open(writeNpc(u"075.npc"_s, fileWithRecord(3, {{3, 0x5E}, {4, 0x01}, {29, 0x01}})));
    const QString target = path(u"075.csv"_s);
    platform.saveAnswers.push_back(FakePlatform::chosen(target));
    ASSERT_TRUE(exportRecordsCsv(corvane, platform));

    ASSERT_EQ(platform.saveRequests.size(), 1);
    const FileDialogRequest& request = platform.saveRequests.first();
    // The proposed name is the document's own with .csv in the same folder. Both sides are made
    // absolute, so a relative spelling of the path would pass too.
    EXPECT_EQ(QFileInfo(request.fileName).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
    EXPECT_TRUE(request.confirmReplace);
    EXPECT_EQ(filterEntries(request.filter).value(0).pattern, u"*.csv"_s);

    const QByteArray written = readFile(target);
    EXPECT_EQ(written, (recordsCsvLines(corvane.Document.content()).join(u'\n') + u'\n').toUtf8());
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_EQ(lines.size(), 52); // header, 50 records, and the empty text after the last LF
    EXPECT_EQ(lines[0], "record,FireMode,RequiredItem,TrueTrigger,FalseTrigger,QuestReceived,FirstDay,LastDay,"
                        "ApproachCode,Leadership,MessageNumber,MessageCount,QuestGiven,QuestTaken,NextNpc,"
                        "NextRecord,ZeroByte,SetTrigger,HandedItem,MoveTarget,ActionCode,Reserved");
    // The header takes index 0, so a record's number is also its index here.
    EXPECT_EQ(lines[3], "3,0,350,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,01000000");

    // The CSV builds the same file again.
    const BuiltFile rebuilt = buildFromCsv(written, FileKind::Ja2Ub);
    ASSERT_TRUE(rebuilt.ok()) << rebuilt.error.toStdString();
    EXPECT_EQ(rebuilt.bytes, corvane.Document.bytes());

    // A new document proposes new.csv.
    corvane.nNew_Click();
    // Cancelling returns false like a failure, but it must stay silent: no message is expected at
    // the end.
    platform.saveAnswers.push_back(FakePlatform::cancelled());
    EXPECT_FALSE(exportRecordsCsv(corvane, platform));
    EXPECT_EQ(platform.saveRequests.last().fileName, u"new.csv"_s);
    EXPECT_TRUE(platform.messages.isEmpty());
}

// A failed export says why on the message's second line, as a failed save does, and leaves
// whatever was at the destination as it was; every fault as it happens, in a child process.
TEST_F(RecordsCommands, AFailedExportSaysWhyAndLeavesTheDestinationAsItWas)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "faults are child processes with RLIMIT_FSIZE and a user shut out, POSIX only";
#else
    open(writeNpc(u"075.npc"_s, patternedFile()));
    ASSERT_TRUE(testing_child::giveToChild(dir.path()));
    const QString old = writeNpc(u"old.csv"_s, "old contents\n");
    const QString folder = path(u"a folder.csv"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString fifo = path(u"pipe.csv"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString locked = path(u"locked"_s);
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(testing_child::giveToChild(locked));
    // Mode 0555 lets the folder be read and entered but not written, so no file can be created in
    // it. Root is not held back by mode bits, which is why this case needs the unprivileged child.
    ASSERT_TRUE(testing_child::setMode(locked, 0555));

    struct Case {
        const char* name;
        QString target;
        testing_child::ChildLimits limits;
        QString why;
    };
    testing_child::ChildLimits fullDisk; // takes no more than 100 bytes into a file
    // The CSV's header line alone is longer than 100 bytes, so the write is cut off before the
    // first record.
    fullDisk.fileSizeLimit = 100;
    testing_child::ChildLimits shutOut; // root's children too: they run as "nobody"
    shutOut.unprivileged = true;
    const Case cases[] = {
        {"no such folder", path(u"missing/075.csv"_s), {}, u"нет такого файла"_s},
        {"a full disk", old, fullDisk, u"файл слишком большой для предела размера файлов"_s},
        {"an unwritable folder", locked + u"/075.csv"_s, shutOut, u"доступ запрещён"_s},
        {"a folder", folder, {}, u"это не файл, а папка"_s},
        {"a FIFO", fifo, {}, u"это не файл, а канал (FIFO)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString expected = u"Ошибка во время сохранения файла\r\n"_s + c.why;
        // The child's memory is its own, so the lambda reports only through its exit code; a
        // failed EXPECT inside it would not reach this process.
        const testing_child::ChildExit exit = testing_child::runInChild(
            [&] {
                platform.messages.clear();
                platform.saveAnswers.push_back(FakePlatform::chosen(c.target));
                if (exportRecordsCsv(corvane, platform))
                    return 1;
                // The count is tested first, so messages[0] is read only when it exists.
                if (platform.messages.size() != 1 || platform.messages[0].icon != MessageIcon::Critical
                    || platform.messages[0].title != u"ERROR"_s)
                    return 2;
                return platform.messages[0].text == expected ? 0 : 3;
            },
            c.limits);
        // A child ended by a signal has no exit code to compare, so this is checked before the
        // code.
        ASSERT_TRUE(exit.exited) << "signal " << exit.signal;
        EXPECT_EQ(exit.code, 0) << "1: reported as written, 2: the user was not told, 3: not why: "
                                << expected.toStdString();
    }
    EXPECT_EQ(readFile(old), "old contents\n");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_TRUE(QDir(locked).isEmpty());
    // Hidden would show a temporary file left behind, and System is what lists the FIFO. Folders
    // are left out of the listing, so exactly these three names may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{u"075.npc"_s, u"old.csv"_s, u"pipe.csv"_s}));

    // In English the reason is English too.
    const LanguageScope english(u"en"_s);
    // This case needs no limits, so it runs in the test's own process, where the message can be
    // read directly.
    platform.messages.clear();
    platform.saveAnswers.push_back(FakePlatform::chosen(folder));
    EXPECT_FALSE(exportRecordsCsv(corvane, platform));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].text.endsWith(u"\r\nnot a regular file (a directory)"_s))
        << platform.messages[0].text.toStdString();
    testing_child::setMode(locked, 0755);
#endif
}

} // namespace
