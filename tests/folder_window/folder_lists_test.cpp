// The folder window's logic: its folder, its three lists scanned in steps, and a result
// opened at its field in the main window after the save step.

#include "folder_window/folder_lists.h"
#include "support/qstring_print.h"

#include "support/child_process.h"
#include "support/corvane_fixture.h"
#include "support/language_scope.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>

#include <ostream>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

using Changes = std::initializer_list<std::pair<int, int>>;

// A record that fires and that check and links have nothing to say about, with changes.
void putRecord(QByteArray& file, int record, Changes changes)
{
    for (const auto& [b, v] : cleanRecord())
        file[(record - 1) * 32 + (b - 1)] = static_cast<char>(v);
    file[(record - 1) * 32] = 0x02; // once in the game: no later copy of it is passed over
    for (const auto& [b, v] : changes)
        file[(record - 1) * 32 + (b - 1)] = static_cast<char>(v);
}

// One row as the window shows it: "FILE|Record #N|HEADING|TEXT".
QString rowText(const FolderResultsModel& m, int r)
{
    QStringList cells;
    for (int c = 0; c < FolderResultsModel::ColumnCount; ++c)
        cells.append(m.data(m.index(r, c)).toString());
    return cells.join(u'|');
}

QStringList rowTexts(const FolderResultsModel& m)
{
    QStringList rows;
    for (int r = 0; r < m.rowCount(); ++r)
        rows.append(rowText(m, r));
    return rows;
}

class FolderWindowStory : public CorvaneFixture {
protected:
    FolderLists lists{corvane, platform};
    // Qt's own checks of the three result models (indexes, counts, the signals around each
    // change) after every change they make: a broken promise ends the test program.
    QAbstractItemModelTester findChecks{&lists.model(FolderList::Find), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester checkChecks{&lists.model(FolderList::Check), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester linksChecks{&lists.model(FolderList::Links), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QString folderPath;

    void SetUp() override
    {
        folderPath = QDir::cleanPath(dir.path());
        // 057: item 45 in record 3, a link to the missing 060.npc in record 5.
        QByteArray a(npc::FileSize, '\0');
        putRecord(a, 3, {{3, 45}, {4, 0}});
        putRecord(a, 5, {{18, 60}, {19, 0}});
        writeNpc(u"057.npc"_s, a);
        // 058: item 45 handed over in record 2, a record that never fires in record 7.
        QByteArray b(npc::FileSize, '\0');
        putRecord(b, 2, {{23, 45}, {24, 0}});
        putRecord(b, 7, {{11, 0}});
        writeNpc(u"058.NPC"_s, b);
        writeNpc(u"readme.npc"_s, QByteArray(10, 'x'));
        // Wired as the main window wires its folder window.
        corvane.fileWritten.add([this](const QString& p) { lists.fileWritten(p); });
    }

    void scanAll()
    {
        int slices = 0;
        while (lists.scanFor(50))
            ASSERT_LT(++slices, 1000);
    }

    void findItem45()
    {
        lists.criterion = 0; // item
        lists.value = u"45"_s;
        ASSERT_TRUE(lists.find());
        scanAll();
    }

    // The document's record 3 changed and not saved.
    void changeRecord3()
    {
        corvane.setSlider(3);
        corvane.grid.cell(1).text = u"0A"_s;
        corvane.setSlider(4); // the cells are committed into the document
        ASSERT_TRUE(corvane.Document.hasUnsavedChanges());
    }
};

TEST_F(FolderWindowStory, OpensOnTheDocumentsFolderAndListsCheckAndLinks)
{
    open(path(u"057.npc"_s));
    ASSERT_TRUE(lists.openOnDocument());
    EXPECT_TRUE(platform.folderRequests.isEmpty());
    EXPECT_EQ(lists.folder(), folderPath);
    EXPECT_EQ(lists.title(), u"Папка - "_s + QDir::toNativeSeparators(folderPath));
    scanAll();

    const QString wrongSize = u"Неверный размер файла"_s;
    EXPECT_EQ(rowTexts(lists.model(FolderList::Check)),
              QStringList({u"058.NPC|Record #7|Byte 11|Данная запись не сработает никогда!"_s,
                           u"readme.npc|||"_s + wrongSize}));
    EXPECT_EQ(rowTexts(lists.model(FolderList::Links)),
              QStringList({u"057.npc|Record #5|Byte 18|В этой папке нет файла 060.npc"_s, u"readme.npc|||"_s + wrongSize}));
    EXPECT_EQ(lists.status(FolderList::Check), u"1 результат в 3 файлах, не прочитано: 1"_s);
    {
        // The English interface reads as it always has.
        const LanguageScope english(u"en"_s);
        EXPECT_EQ(lists.status(FolderList::Check), u"1 result in 3 files, 1 could not be read"_s);
        EXPECT_EQ(lists.title(), u"Folder - "_s + QDir::toNativeSeparators(folderPath));
    }
    // Find waits for its criterion.
    EXPECT_FALSE(lists.hasRun(FolderList::Find));
    EXPECT_EQ(lists.model(FolderList::Find).rowCount(), 0);
}

TEST_F(FolderWindowStory, TheCheckListNamesAFifoLinkALeftoverAndAnOddNameAndNeverWaits)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs, symbolic links and names that are not UTF-8 are POSIX only";
#else
    const QByteArray folder = QFile::encodeName(folderPath);
    ASSERT_EQ(::mkfifo(QByteArray(folder + "/pipe").constData(), 0644), 0);
    ASSERT_EQ(::symlink("pipe", QByteArray(folder + "/059.npc").constData()), 0);
    ASSERT_EQ(::mkfifo(QByteArray(folder + "/\x01\xC0.npc").constData(), 0644), 0);
    writeNpc(u"057.npc.Ab12Cd.corvane-tmp"_s, QByteArray(npc::FileSize, '\0'));
    writeNpc(u"058.NPC.Xy34Zw.corvane-old"_s, QByteArray(npc::FileSize, '\0'));
    open(path(u"057.npc"_s));
    ASSERT_TRUE(lists.openOnDocument());
    // In a child with a watchdog: a scan that opened the FIFO would wait for a writer for ever.
    testing_child::ChildLimits limits;
    limits.alarmSeconds = 5;
    QStringList rows;
    const testing_child::ChildExit exit = testing_child::runInChild(
        [&] {
            scanAll();
            const QStringList shown = rowTexts(lists.model(FolderList::Check));
            // In name order, by character codes: the control character first.
            const QStringList expected = {
                u"\\x01\\xC0.npc|||это не файл, а канал (FIFO)"_s,
                u"057.npc.Ab12Cd.corvane-tmp|||временный файл незавершённого сохранения 057.npc"_s,
                u"058.NPC|Record #7|Byte 11|Данная запись не сработает никогда!"_s,
                u"058.NPC.Xy34Zw.corvane-old|||копия прежнего содержимого 058.NPC от незавершённого сохранения"_s,
                u"059.npc|||это не файл, а канал (FIFO)"_s,
                u"readme.npc|||Неверный размер файла"_s,
            };
            if (shown != expected)
                std::fprintf(stderr, "shown:\n%s\n", qPrintable(shown.join(u'\n')));
            return shown == expected ? 0 : 1;
        },
        limits);
    EXPECT_TRUE(exit.exited) << "ended by signal " << exit.signal;
    EXPECT_EQ(exit.code, 0) << "the Check list is not as expected";
    ::unlink(QByteArray(folder + "/\x01\xC0.npc").constData()); // Qt cannot name it to remove it
#endif
}

TEST_F(FolderWindowStory, WithoutAFileOnDiskTheUserPicksTheFolder)
{
    // No document, then a new one: nothing on disk names a folder.
    platform.folderAnswers.push_back(QString());
    EXPECT_FALSE(lists.openOnDocument());
    EXPECT_TRUE(lists.folder().isEmpty());
    EXPECT_FALSE(lists.scanning());

    corvane.nNew_Click();
    platform.folderAnswers.push_back(dir.path() + u"/"_s);
    ASSERT_TRUE(lists.openOnDocument());
    EXPECT_EQ(lists.folder(), folderPath);
    EXPECT_EQ(platform.folderRequests, QList<QString>({QString(), QString()}));
    // Asked again, the window keeps the folder it shows.
    EXPECT_TRUE(lists.openOnDocument());
    EXPECT_EQ(platform.folderRequests.size(), 2);
}

TEST_F(FolderWindowStory, FindTakesACriterionFromTheTableAndAValueItsFieldsCanHold)
{
    open(path(u"057.npc"_s));
    ASSERT_TRUE(lists.openOnDocument());
    EXPECT_EQ(FolderLists::criterionCaptions().at(0), u"Предмет: Bytes 03-04, Bytes 23-24"_s);
    EXPECT_EQ(FolderLists::criterionCaptions().at(2), u"Квест: Byte 09, Byte 16, Byte 17"_s);
    EXPECT_EQ(FolderLists::criterionCaptions().constLast(), u"Поле"_s);
    EXPECT_EQ(FolderLists::fieldCaptions().size(), 20); // every field but bytes 29-32

    findItem45();
    const QStringList rows = rowTexts(lists.model(FolderList::Find));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith(u"057.npc|Record #3|Bytes 03-04|Предмет №_45"_s)) << qPrintable(rows[0]);
    EXPECT_TRUE(rows[1].startsWith(u"058.NPC|Record #2|Bytes 23-24|"_s)) << qPrintable(rows[1]);
    EXPECT_EQ(rows[2], u"readme.npc|||Неверный размер файла"_s);

    // The Field criterion on one byte: byte 19 holding 0.
    lists.criterion = 7;
    ASSERT_TRUE(lists.criterionNeedsField());
    lists.field = 14;
    lists.value = u"0"_s;
    ASSERT_TRUE(lists.find());
    scanAll();
    const QStringList byte19 = rowTexts(lists.model(FolderList::Find));
    ASSERT_EQ(byte19.size(), 2);
    EXPECT_TRUE(byte19[0].startsWith(u"057.npc|Record #5|Byte 19|"_s)) << qPrintable(byte19[0]);

    // Values that the fields cannot hold start nothing and keep the last list.
    struct Case { int criterion; QString value; QString note; };
    const Case refused[] = {
        {0, u"65536"_s, u"Значение - число от 0 до 65535"_s},
        {3, u"256"_s, u"Значение - число от 0 до 255"_s},
        {0, u""_s, u"Значение - число от 0 до 65535"_s},
        {0, u"4a"_s, u"В этом поле нет кода с именем «4a»"_s},
    };
    const int rowsBefore = lists.model(FolderList::Find).rowCount();
    for (const Case& c : refused) {
        lists.criterion = c.criterion;
        lists.value = c.value;
        const int beeps = platform.beeps;
        EXPECT_FALSE(lists.find()) << qPrintable(c.value);
        EXPECT_EQ(platform.beeps, beeps + 1);
        EXPECT_FALSE(lists.scanning());
        EXPECT_EQ(lists.status(FolderList::Find), c.note);
        EXPECT_EQ(lists.model(FolderList::Find).rowCount(), rowsBefore);
    }
}

// Find takes a name as the records table's editors do: the one code whose name it is, or the
// one line that contains it, in the language in use; a name of several codes or of none is
// refused with the editors' own reason.
TEST_F(FolderWindowStory, FindTakesANameAsTheRecordsTableDoes)
{
    open(path(u"057.npc"_s));
    ASSERT_TRUE(lists.openOnDocument());
    findItem45();
    const QStringList byNumber = rowTexts(lists.model(FolderList::Find));
    ASSERT_EQ(byNumber.size(), 3);

    struct Case {
        const char* language;
        int criterion;
        QString typed;
        int code; // -1: refused
        QString note;
    };
    const Case cases[] = {
        {"ru", 0, u"когти молодой самки"_s, 45, {}},               // the whole name, case aside
        {"ru", 0, u"45 Когти Молодой Самки | H&K PSG1"_s, 45, {}}, // a line of the list
        {"en", 0, u"glock 18"_s, 2, {}},
        {"en", 0, u"glock"_s, -1, u"\"glock\" names 2 codes: pick one from the list"_s},
        {"ru", 0, u"когти"_s, -1, u"Имени «когти» отвечают 6 кодов: выберите один из списка"_s},
        {"ru", 4, u"фраза"_s, -1, u"Значение - число от 0 до 255"_s}, // messages have no names
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const LanguageScope language(QString::fromLatin1(c.language));
        lists.criterion = c.criterion;
        lists.value = c.typed;
        const int beeps = platform.beeps;
        EXPECT_EQ(lists.find(), c.code >= 0);
        scanAll();
        if (c.code < 0) {
            EXPECT_EQ(platform.beeps, beeps + 1);
            EXPECT_EQ(lists.status(FolderList::Find), c.note);
            continue;
        }
        // The same rows as the number finds.
        lists.value = QString::number(c.code);
        ASSERT_TRUE(lists.find());
        scanAll();
        const QStringList numbered = rowTexts(lists.model(FolderList::Find));
        lists.value = c.typed;
        ASSERT_TRUE(lists.find());
        scanAll();
        EXPECT_EQ(rowTexts(lists.model(FolderList::Find)), numbered);
        if (c.code == 45) {
            EXPECT_EQ(numbered, byNumber);
        }
    }
}

TEST_F(FolderWindowStory, ScansInStepsWithProgressAndRowsAsTheyCome)
{
    lists.setFolder(dir.path());
    ASSERT_TRUE(lists.scanning());
    // Check, then links: three files each.
    EXPECT_EQ(lists.progressTotal(), 6);
    EXPECT_EQ(lists.progressDone(), 0);
    EXPECT_EQ(lists.status(FolderList::Check), u"Чтение: 0 из 3 файлов"_s);
    QList<qsizetype> done;
    QList<int> checkRows;
    while (lists.scanFor(0)) {
        done.append(lists.progressDone());
        checkRows.append(lists.model(FolderList::Check).rowCount());
    }
    // One step a call: 057.npc says nothing, 058.NPC brings its finding, readme.npc its failure.
    EXPECT_EQ(done, QList<qsizetype>({1, 2, 3, 4, 5}));
    EXPECT_EQ(checkRows, QList<int>({0, 1, 2, 2, 2}));
    EXPECT_EQ(lists.model(FolderList::Links).rowCount(), 2);
    EXPECT_EQ(lists.progressTotal(), 0);
}

TEST_F(FolderWindowStory, ADoubleClickedResultOpensItsFileAtItsFieldAfterTheSaveStep)
{
    // The table of the save step's answers: what is on disk and in the window afterwards.
    struct Case {
        MessageAnswer answer;
        bool opens;
        bool written;
    };
    const Case cases[] = {
        {MessageAnswer::Yes, true, true},
        {MessageAnswer::No, true, false},
        {MessageAnswer::Cancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        const QByteArray before = readFile(path(u"057.npc"_s));
        open(path(u"057.npc"_s));
        ASSERT_TRUE(lists.openOnDocument());
        scanAll();
        changeRecord3();
        const qsizetype messages = platform.messages.size();

        platform.messageAnswers.push_back(c.answer);
        ASSERT_EQ(rowText(lists.model(FolderList::Check), 0).left(18), u"058.NPC|Record #7|"_s);
        EXPECT_EQ(lists.activate(FolderList::Check, 0), c.opens);

        // The prompt of Open came first.
        ASSERT_EQ(platform.messages.size(), messages + 1);
        EXPECT_EQ(platform.messages.last().text, u"Сохранить "_s + QDir::toNativeSeparators(path(u"057.npc"_s)) + u'?');
        EXPECT_EQ(readFile(path(u"057.npc"_s)) != before, c.written);
        if (c.opens) {
            EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(path(u"058.NPC"_s)));
            EXPECT_EQ(corvane.Slider, 7);
            EXPECT_EQ(corvane.L_NLine, u"Record #7"_s);
            EXPECT_EQ(colors(), u"..........s....................."_s);
            EXPECT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Set);
            EXPECT_EQ(corvane.grid.L_NByte, u"Byte 11"_s);
            EXPECT_EQ(corvane.grid.L_Info_User, u"Данная запись не сработает никогда!"_s);
            EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
        } else {
            EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(path(u"057.npc"_s)));
            EXPECT_EQ(corvane.Slider, 4);
            EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
        }
        EXPECT_TRUE(platform.allAnswersUsed());
        // Put 057 back for the next case, and leave the document unchanged.
        ASSERT_TRUE(writeFile(path(u"057.npc"_s), before));
        corvane.Document.markSaved();
    }
}

TEST_F(FolderWindowStory, AnUnchangedDocumentOpensTheResultWithoutAPrompt)
{
    open(path(u"058.NPC"_s));
    ASSERT_TRUE(lists.openOnDocument());
    scanAll();
    // Links: 057.npc record 5, byte 18.
    ASSERT_TRUE(lists.activate(FolderList::Links, 0));
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"057.NPC - "_s));
    EXPECT_EQ(corvane.Slider, 5);
    EXPECT_EQ(colors(), u".................s.............."_s);
    EXPECT_EQ(corvane.grid.L_NByte, u"Byte 18"_s);
}

// A row of a file that could not be read says why it does not open; a row past the end, and
// any row while the main window takes no input, only beep.
TEST_F(FolderWindowStory, RowsThatCannotOpenSayWhyOrBeep)
{
    open(path(u"057.npc"_s));
    ASSERT_TRUE(lists.openOnDocument());
    scanAll();
    // The file that could not be read.
    ASSERT_FALSE(lists.model(FolderList::Check).row(1).isResult());
    EXPECT_FALSE(lists.activate(FolderList::Check, 1));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform.messages[0].text, u"Файл readme.npc не открывается: Неверный размер файла"_s);
    EXPECT_EQ(platform.beeps, 0);
    // A row past the end.
    EXPECT_FALSE(lists.activate(FolderList::Check, 2));
    // While the byte editor works on the main window's cells, the main window takes no input.
    corvane.setSlider(3);
    corvane.nEdit_Click();
    ASSERT_FALSE(corvane.Enabled);
    EXPECT_FALSE(lists.activate(FolderList::Check, 0));
    EXPECT_FALSE(lists.activate(FolderList::Check, 1));
    EXPECT_EQ(platform.beeps, 3);
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(path(u"057.npc"_s)));
    EXPECT_EQ(corvane.Slider, 3);
}

// The tabs count the results: a file that could not be read is not one of them.
TEST_F(FolderWindowStory, TheTabsCountTheResultsAlone)
{
    open(path(u"057.npc"_s));
    ASSERT_TRUE(lists.openOnDocument());
    EXPECT_EQ(lists.tabCount(FolderList::Find), -1); // not run
    scanAll();
    findItem45();
    for (const FolderList list : {FolderList::Find, FolderList::Check}) {
        const FolderResultsModel& m = lists.model(list);
        ASSERT_EQ(m.rowCount(), m.resultCount() + 1); // readme.npc
        EXPECT_EQ(lists.tabCount(list), m.resultCount());
    }
    EXPECT_EQ(lists.tabCount(FolderList::Find), 2);
}

TEST_F(FolderWindowStory, SavingAFileOfTheFolderRescansEveryListThatRan)
{
    open(path(u"058.NPC"_s));
    ASSERT_TRUE(lists.openOnDocument());
    findItem45();
    scanAll();
    ASSERT_EQ(lists.model(FolderList::Check).resultCount(), 1);
    ASSERT_EQ(lists.model(FolderList::Find).resultCount(), 2);

    // Record 7 made to fire on day 1 (byte 11 = FF) and record 2's item taken away.
    corvane.setSlider(7);
    corvane.grid.cell(11).text = u"FF"_s;
    corvane.setSlider(2);
    corvane.grid.cell(23).text = u"00"_s;
    corvane.setSlider(1);
    corvane.nSave_Click();
    ASSERT_FALSE(corvane.Document.hasUnsavedChanges());
    ASSERT_TRUE(lists.scanning());
    scanAll();
    EXPECT_EQ(lists.model(FolderList::Check).resultCount(), 0);
    EXPECT_EQ(lists.model(FolderList::Find).resultCount(), 1); // 057's, with the same criterion
    EXPECT_EQ(lists.model(FolderList::Links).resultCount(), 1);
}

TEST_F(FolderWindowStory, WritingAFileElsewhereLeavesTheListsAlone)
{
    QTemporaryDir other;
    open(path(u"057.npc"_s));
    ASSERT_TRUE(lists.openOnDocument());
    scanAll();
    // 058 changes behind the window's back; only a rescan shows it.
    QByteArray b = readFile(path(u"058.NPC"_s));
    b[6 * 32 + 10] = static_cast<char>(0xFF);
    ASSERT_TRUE(writeFile(path(u"058.NPC"_s), b));

    platform.saveAnswers.push_back(FakePlatform::chosen(other.filePath(u"copy.npc"_s)));
    corvane.nSaveas_Click();
    ASSERT_TRUE(QFile::exists(other.filePath(u"copy.npc"_s)));
    EXPECT_FALSE(lists.scanning());
    EXPECT_EQ(lists.model(FolderList::Check).resultCount(), 1);

    lists.rescan();
    scanAll();
    EXPECT_EQ(lists.model(FolderList::Check).resultCount(), 0);
}

} // namespace
