// The records window's title and its "Export CSV...", on real files.

#include "records_table/records_commands.h"

#include "formats/script_text.h"
#include "support/corvane_fixture.h"
#include "support/matchers.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class RecordsCommands : public CorvaneFixture {};

TEST_F(RecordsCommands, TheTitleNamesTheDocumentsFileAsTheUserNamedIt)
{
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи"_s);
    EXPECT_EQ(documentFileName(corvane), QString());

    corvane.nNew_Click();
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи - new.npc"_s);

    // The status pane writes the name in capitals; the title keeps it as it is.
    open(writeNpc(u"075.npc"_s, patternedFile()));
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи - 075.npc"_s);
    open(writeNpc(u"Mixed Case.NPC"_s, patternedFile()));
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи - Mixed Case.NPC"_s);

    // Saved under another name, the title follows.
    platform.saveAnswers.push_back(FakePlatform::chosen(path(u"077.npc"_s)));
    corvane.nSaveas_Click();
    EXPECT_EQ(recordsWindowTitle(corvane), u"Записи - 077.npc"_s);
}

TEST_F(RecordsCommands, ExportWritesTheCsvOfTheToolBesideTheDocument)
{
    EXPECT_FALSE(exportRecordsCsv(corvane, platform)); // no document, no dialog
    EXPECT_TRUE(platform.saveRequests.isEmpty());

    open(writeNpc(u"075.npc"_s, fileWithRecord(3, {{3, 0x5E}, {4, 0x01}, {29, 0x01}})));
    const QString target = path(u"075.csv"_s);
    platform.saveAnswers.push_back(FakePlatform::chosen(target));
    ASSERT_TRUE(exportRecordsCsv(corvane, platform));

    ASSERT_EQ(platform.saveRequests.size(), 1);
    const FileDialogRequest& request = platform.saveRequests.first();
    EXPECT_EQ(QFileInfo(request.fileName).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
    EXPECT_TRUE(request.confirmReplace);
    EXPECT_EQ(filterEntries(request.filter).value(0).pattern, u"*.csv"_s);

    const QByteArray written = readFile(target);
    EXPECT_EQ(written, (recordsCsvLines(corvane.Document).join(u'\n') + u'\n').toUtf8());
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_EQ(lines.size(), 52); // header, 50 records, and the empty text after the last LF
    EXPECT_EQ(lines[0], "record,FireMode,RequiredItem,TrueTrigger,FalseTrigger,QuestReceived,FirstDay,LastDay,"
                        "ApproachCode,Leadership,MessageNumber,MessageCount,QuestGiven,QuestTaken,NextNpc,"
                        "NextRecord,ZeroByte,SetTrigger,HandedItem,MoveTarget,ActionCode,Reserved");
    EXPECT_EQ(lines[3], "3,0,350,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,01000000");

    // The CSV builds the same file again.
    const BuiltFile rebuilt = buildFromCsv(written, FileKind::Ja2Ub);
    ASSERT_TRUE(rebuilt.ok()) << rebuilt.error.toStdString();
    EXPECT_EQ(rebuilt.bytes, corvane.Document.bytes());

    // A new document proposes new.csv.
    corvane.nNew_Click();
    platform.saveAnswers.push_back(FakePlatform::cancelled());
    EXPECT_FALSE(exportRecordsCsv(corvane, platform));
    EXPECT_EQ(platform.saveRequests.last().fileName, u"new.csv"_s);
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(RecordsCommands, AFailedExportTellsTheUserAndLeavesTheOldFileWhole)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a full disk is a child process with RLIMIT_FSIZE, POSIX only";
#else
    open(writeNpc(u"075.npc"_s, patternedFile()));
    const QString target = writeNpc(u"old.csv"_s, "old contents\n");

    // No such folder.
    platform.saveAnswers.push_back(FakePlatform::chosen(path(u"missing/075.csv"_s)));
    EXPECT_FALSE(exportRecordsCsv(corvane, platform));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_THAT(platform.messages[0],
                ShownMessage(MessageIcon::Critical, u"ERROR"_s, u"Ошибка во время сохранения файла"_s));

    // A full disk: a child process that may not write more than 100 bytes into a file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        platform.saveAnswers.push_back(FakePlatform::chosen(target));
        const bool written = exportRecordsCsv(corvane, platform);
        const bool told = platform.messages.size() == 2 && platform.messages[1].icon == MessageIcon::Critical;
        _exit(written ? 1 : told ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported as written, 2: the user was not told";
    EXPECT_EQ(readFile(target), "old contents\n");
#endif
}

} // namespace
