/*
 * Drives the type conversion, file information and view list commands through a scripted platform:
 * answers for the dialogs are queued first, a click handler runs, and the recorded requests,
 * messages and resulting files are checked. A conversion reads a 1600-byte file, asks for a
 * destination and a type, and writes the other layout. The Buka layout puts a 4-byte header in
 * front and keeps the first 1596 bytes of the Ja2/UB one, so the size stays the same and the last
 * four bytes are lost. Several tests also hold the open document against the disk, since a
 * conversion may hit the document's own file or leave it alone.
 */
#include "support/child_process.h"
#include "support/corvane_fixture.h"
#include "support/matchers.h"

#include <QDir>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using namespace testing_npc;

namespace {

class ChangeKind : public CorvaneFixture {
protected:
    // Runs Tools > Type > Change on `source`, answering the type chooser with `entry`
    // and the path `target` (the source itself when empty).
    void change(const QString& source, int entry, const QString& target = {})
    {
        // Both answers are queued before the click, because the handler asks for them while it
        // runs: first the file to open, then the destination with its type.
        platform.openAnswers.push_back(FakePlatform::chosen(source));
        // Entries count from 1 in the order of the save filter: 1 is Buka, 2 is Ja2/UB.
        platform.saveAnswers.push_back(FakePlatform::chosen(target.isEmpty() ? source : target, entry));
        corvane.nChaing_Click();
    }
};

TEST_F(ChangeKind, Ja2UbToBukaAndBackInPlace)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    change(p, 1);
    ASSERT_EQ(platform.openRequests.size(), 1);
    EXPECT_EQ(platform.openRequests[0].title, u"CORVANE - OPEN FILE FOR CHANGE"_s);
    EXPECT_EQ(platform.openRequests[0].filter, u"*.npc|*.npc|все файлы (*.*)|*.*"_s);
    EXPECT_TRUE(platform.openRequests[0].fileMustExist);
    ASSERT_EQ(platform.saveRequests.size(), 1);
    EXPECT_EQ(platform.saveRequests[0].title, u"CORVANE - CURRENT TYPE: JA2:ENG.,UB:ENG.&RUS. SAVE AS..."_s);
    EXPECT_EQ(platform.saveRequests[0].filter, u"Buka:АВ|*.npc|Ja2:eng.,UB:eng.&rus.|*.npc"_s);
    // The dialog preselects the type the file does not have: Buka for a Ja2/UB source here, and
    // entry 2 for the Buka source further down.
    EXPECT_EQ(platform.saveRequests[0].selectedEntry, 1);
    EXPECT_EQ(platform.saveRequests[0].fileName, p);
    EXPECT_TRUE(platform.saveRequests[0].confirmReplace);

    const QByteArray buka = readFile(p);
    EXPECT_EQ(buka.left(4), BukaHeader);
    // 1596 is 1600 less the 4 header bytes: the old content moves up by four, and its last four
    // bytes fall off the end.
    EXPECT_EQ(buka.mid(4), patternedFile().left(1596));

    change(p, 2);
    EXPECT_EQ(platform.saveRequests[1].title, u"CORVANE - CURRENT TYPE: BUKA: АВ. SAVE AS..."_s);
    EXPECT_EQ(platform.saveRequests[1].selectedEntry, 2);
    const QByteArray back = readFile(p);
    EXPECT_EQ(back.left(1596), patternedFile().left(1596));
    // The way back removes the header and fills the end with zeros, so a round trip does not bring
    // back the four bytes cut off before.
    EXPECT_EQ(back.right(4), QByteArray(4, '\0'));
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(ChangeKind, TheSameKindWritesNothing)
{
    const QString p = writeNpc(u"a.npc"_s, bukaFile());
    // Comparing contents alone would miss a rewrite with identical bytes; the modification time is
    // there to show one.
    const QDateTime before = QFileInfo(p).lastModified();
    change(p, 1);
    EXPECT_EQ(readFile(p), bukaFile());
    EXPECT_EQ(QFileInfo(p).lastModified(), before);
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(ChangeKind, AnotherNameReceivesTheConversionAndTheSourceStays)
{
    const QString p = writeNpc(u"a.npc"_s, bukaFile());
    const QString q = path(u"b.npc"_s);
    change(p, 2, q);
    EXPECT_EQ(readFile(p), bukaFile());
    EXPECT_EQ(readFile(q).left(1596), bukaFile().mid(4));
    EXPECT_EQ(readFile(q).size(), 1600);
}

TEST_F(ChangeKind, RefusalsAndFailuresAreReported)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    struct Case { int entry; QString target; QString text; MessageIcon icon; };
    // Only entries 1 and 2 name a type, so 3 and 0 are refused although their destination, the
    // source itself, could be written. The third case has a valid type and fails on its path
    // instead.
    const Case cases[] = {
        {3, QString(), u"FILE NOT SAVE"_s, MessageIcon::Critical},
        {0, QString(), u"FILE NOT SAVE"_s, MessageIcon::Critical},
        // A target under a regular file cannot be written, not even by root.
        {1, p + u"/x.npc"_s, u"Ошибка во время сохранения файла\r\nнет такого файла"_s, MessageIcon::Critical},
    };
    for (const Case& c : cases) {
        // The fake platform keeps adding to its messages, so without this the second case would
        // still see the first one's error.
        platform.messages.clear();
        change(p, c.entry, c.target);
        EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(c.icon, u"ERROR"_s, c.text))) << c.entry;
        EXPECT_EQ(readFile(p), patternedFile());
    }
}

TEST_F(ChangeKind, AFullDiskIsReportedAndLeavesTheFileAsItWas)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a full disk is a child process with RLIMIT_FSIZE, POSIX only";
#else
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    testing_child::ChildLimits limits;
    // Less than the 1600 bytes of a converted file, so the write fails partway.
    limits.fileSizeLimit = 1000;
    // The limit holds for a whole process, so the conversion runs in a child to spare the other
    // tests. The verdict comes back as the exit code, 0 when the one expected error was shown.
    const testing_child::ChildExit exit = testing_child::runInChild(
        [&] {
            change(p, 1);
            return platform.messages.size() == 1 && platform.messages[0].icon == MessageIcon::Critical
                           && platform.messages[0].text
                                  == u"Ошибка во время сохранения файла\r\nфайл слишком большой для предела размера файлов"_s
                       ? 0
                       : 1;
        },
        limits);
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process; a normal exit
    // shows the failure came back as a write error instead.
    EXPECT_TRUE(exit.exited) << "signal " << exit.signal;
    EXPECT_EQ(exit.code, 0);
    EXPECT_EQ(readFile(p), patternedFile());
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.npc"_s});
#endif
}

TEST_F(ChangeKind, ADestinationThatIsNotARegularFileIsNeverReplaced)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs are POSIX only";
#else
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    const QString fifo = path(u"fifo.npc"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    change(p, 1, fifo);
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, u"Ошибка во время сохранения файла\r\nэто не файл, а канал (FIFO)"_s);
    // Putting a finished file in the FIFO's place would turn the name into a regular file.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(readFile(p), patternedFile());
#endif
}

TEST_F(ChangeKind, AWrongSizeEndsTheCommandAtOnce)
{
    const QString p = writeNpc(u"a.npc"_s, QByteArray(1599, 'x'));
    // Only the open answer is queued, not both as in change(): the command must stop before it
    // asks for a destination.
    platform.openAnswers.push_back(FakePlatform::chosen(p));
    corvane.nChaing_Click();
    EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Exclamation, u"ERROR"_s,
                                                            u"Неверный размер файла\r\na.npc: 1599 байт, а у файла NPC их 1600"_s)));
    EXPECT_EQ(platform.openRequests.size(), 1);
    EXPECT_TRUE(platform.saveRequests.isEmpty());

    platform.openAnswers.push_back(FakePlatform::cancelled());
    corvane.nChaing_Click();
    EXPECT_TRUE(platform.saveRequests.isEmpty());
}

TEST_F(ChangeKind, ConvertingAnotherFileLeavesTheOpenDocument)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    const QString q = writeNpc(u"b.npc"_s, patternedFile());
    open(p);
    corvane.setSlider(2);
    change(q, 1);
    EXPECT_EQ(readFile(q).left(4), BukaHeader);
    EXPECT_EQ(corvane.Document.kind(), FileKind::Ja2Ub);
    EXPECT_EQ(corvane.Document.hex(), bytesToHex(patternedFile()));
    EXPECT_EQ(corvane.Slider, 2);
    EXPECT_EQ(corvane.grid.cells[0].text, u"0F"_s);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p));
    // Save must still write the document's own Ja2/UB bytes to its own path, untouched by the
    // conversion of b.npc.
    corvane.nSave_Click();
    EXPECT_EQ(readFile(p), patternedFile());
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(ChangeKind, ConvertingTheDocumentsOwnFileReadsTheDocumentAgain)
{
    const QString p = writeNpc(u"057.npc"_s, patternedFile());
    open(p);
    corvane.setSlider(2);
    change(p, 1);
    const QByteArray converted = readFile(p);
    ASSERT_EQ(converted.left(4), BukaHeader);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(corvane.Document.kind(), FileKind::Buka);
    EXPECT_EQ(corvane.Document.hex(), bytesToHex(converted));
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
    // Reading the document again leaves record 2 and goes back to position 0, where the cells are
    // empty.
    EXPECT_EQ(corvane.Slider, 0);
    EXPECT_TRUE(corvane.grid.cells[0].text.isEmpty());
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p));
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"057.NPC - "_s));
    // A later Save keeps the conversion, and does not take the file for changed by others.
    corvane.nSave_Click();
    EXPECT_EQ(readFile(p), converted);
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(ChangeKind, UnsavedChangesAreOfferedForSavingBeforeTheirFileIsConverted)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    QByteArray edited = patternedFile();
    edited[0] = '\xEE';
    struct Case { MessageAnswer answer; QByteArray convertedFrom; bool written; };
    // Cancel comes last because it leaves unsaved changes, and opening a file over those would
    // bring up a save prompt of its own. Its convertedFrom stays empty, as that branch does not
    // use it.
    const Case cases[] = {
        {MessageAnswer::Yes, edited, true},          // saved, then converted
        {MessageAnswer::No, patternedFile(), true},  // dropped; the file as it was is converted
        {MessageAnswer::Cancel, QByteArray(), false}, // nothing written, the changes stay
    };
    for (const Case& c : cases) {
        // The case before has converted the file, so each one starts by putting the Ja2/UB bytes
        // back.
        ASSERT_TRUE(writeFile(p, patternedFile()));
        platform.messages.clear();
        open(p);
        corvane.setSlider(1);
        corvane.grid.cells[0].text = u"EE"_s;
        // Moving the slider commits the cell's text to the document; until then EE is only in the
        // grid.
        corvane.setSlider(2);
        ASSERT_TRUE(corvane.Document.hasUnsavedChanges());
        platform.messageAnswers.push_back(c.answer);
        change(p, 1);
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(platform.messages[0].text, u"Сохранить "_s + QDir::toNativeSeparators(p) + u"?"_s);
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNoCancel);
        if (c.written) {
            // With Yes the expected file carries EE right after the header; with No it carries the
            // byte that was on disk.
            const QByteArray expected = convertBytes(c.convertedFrom, FileKind::Buka);
            EXPECT_EQ(readFile(p), expected) << static_cast<int>(c.answer);
            EXPECT_EQ(corvane.Document.hex(), bytesToHex(expected));
            EXPECT_EQ(corvane.Document.kind(), FileKind::Buka);
            EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
        } else {
            EXPECT_EQ(readFile(p), patternedFile());
            EXPECT_EQ(corvane.Document.hex(), bytesToHex(edited));
            EXPECT_EQ(corvane.Document.kind(), FileKind::Ja2Ub);
            EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
        }
    }
}

TEST_F(ChangeKind, ADestinationOtherThanTheDocumentsFileAsksNothing)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    const QString q = path(u"b.npc"_s);
    open(p);
    corvane.setSlider(1);
    corvane.grid.cells[0].text = u"EE"_s;
    corvane.setSlider(2);
    change(p, 1, q);
    EXPECT_TRUE(platform.messages.isEmpty());
    // The source is read from disk, not from the document, so the unsaved EE does not reach b.npc.
    EXPECT_EQ(readFile(q), convertBytes(patternedFile(), FileKind::Buka));
    EXPECT_EQ(readFile(p), patternedFile());
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    EXPECT_EQ(corvane.Document.kind(), FileKind::Ja2Ub);
}

TEST_F(ChangeKind, BothDialogsStartInTheDocumentsFolder)
{
    QDir(dir.path()).mkdir(u"sub"_s);
    open(writeNpc(u"sub/a.npc"_s, patternedFile()));
    const QString other = writeNpc(u"b.npc"_s, patternedFile());
    change(other, 2);
    // Opening the document made the first request, so the conversion's own is at index 1.
    ASSERT_EQ(platform.openRequests.size(), 2);
    EXPECT_EQ(platform.openRequests[1].folder, path(u"sub"_s));
    ASSERT_EQ(platform.saveRequests.size(), 1);
    EXPECT_EQ(platform.saveRequests[0].folder, path(u"sub"_s));
    EXPECT_EQ(platform.saveRequests[0].fileName, other); // its own folder wins there
}

using FileInfo = CorvaneFixture;

TEST_F(FileInfo, ReportsTheKindAndTheRecordsInUse)
{
    corvane.nCurrent_Click();
    EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Information, u"CORVANE"_s, u"Для определения формата файла его нужно сначала открыть!"_s)));

    struct Case { QByteArray file; QString text; };
    // Behind the 4-byte header record 3 starts at offset 4 + 2 * 32 = 68, which is byte 5 of
    // record 3 in the Ja2/UB layout. The value set here is therefore still counted in record 3
    // once the header is in place.
    QByteArray bukaBadLast = fileWithRecord(3, {{5, 1}});
    bukaBadLast.replace(0, 4, BukaHeader);
    // The 1596 bytes after the header hold 49 whole records and 28 bytes of record 50, from offset
    // 1572 on. A nonzero value at 1599 falls into that short record.
    bukaBadLast[1599] = 0x10;
    const Case cases[] = {
        {QByteArray(1600, '\0'), u"Type: JA2-eng. & UB-any ver. Records exist: 0 "_s},
        {fileWithRecord(50, {{32, 1}}), u"Type: JA2-eng. & UB-any ver. Records exist: 1 "_s},
        {patternedFile(), u"Type: JA2-eng. & UB-any ver. Records exist: 50 "_s},
        // The short record 50 is never counted, only noted.
        {bukaBadLast, u"Type: Агония Власти. Records exist: 1 Bad last record"_s},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        open(writeNpc(u"f.npc"_s, c.file));
        corvane.nCurrent_Click();
        EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Information, u"FILE INFO:"_s, c.text)));
    }
    // A new document reports the same as a file of 1600 zeros: Ja2/UB with no records.
    platform.messages.clear();
    corvane.nNew_Click();
    corvane.nCurrent_Click();
    EXPECT_EQ(platform.messages.last().text, u"Type: JA2-eng. & UB-any ver. Records exist: 0 "_s);
}

using ViewMenu = CorvaneFixture;

TEST_F(ViewMenu, ListsNeedNoFileAndReplaceEachOther)
{
    corvane.showViewList(ViewList::Trigers);
    EXPECT_EQ(corvane.listBox.List.size(), 500);
    EXPECT_EQ(platform.hourglassOn, 1);
    EXPECT_EQ(platform.hourglassOff, 1);
    corvane.showViewList(ViewList::QuestsGive);
    // Asking for the list already shown must not append its lines a second time.
    corvane.showViewList(ViewList::QuestsGive);
    EXPECT_EQ(corvane.listBox.List, viewListLines(ViewList::QuestsGive));
    // Still 1: the 500-line list turned the hourglass on, the later one did not.
    EXPECT_EQ(platform.hourglassOn, 1);
    corvane.List_MouseMove();
    EXPECT_TRUE(corvane.listBox.List_ToolTip.isEmpty());
    corvane.List_Click(4);
    corvane.List_GotFocus();
    EXPECT_EQ(corvane.listBox.List_ToolTip, corvane.listBox.List[4]);
    // A leftover text, to show that moving over the list clears the info line.
    corvane.L_Info_Line = u"x"_s;
    corvane.List_MouseMove();
    EXPECT_TRUE(corvane.L_Info_Line.isEmpty());
    EXPECT_TRUE(corvane.SBar_1.isEmpty());
}

} // namespace
