/*
 * Runs the New, Open, Save, Save as and Exit commands, and the handler that decides whether the
 * window may close, against a platform object that answers dialogs from queues and records what
 * was asked. A test queues its answers first, runs the command, then checks the recorded messages
 * and requests, the status bar panes, the document's bytes as hex and the bytes on disk. An edit
 * typed into the cells reaches the document only when the slider moves on, so tests that need
 * unsaved changes go through editFirstByte. The commands share one document: what a prompt, a
 * cancelled dialog or a failed write leaves behind is what the next command starts from. Later
 * groups cover a file that another program changed, removed or replaced by something that is not a
 * regular file, and how paths are spelled in what the user sees.
 */
#include "support/child_process.h"
#include "support/corvane_fixture.h"
#include "support/language_scope.h"
#include "support/matchers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using namespace testing_npc;

namespace {

using OpenFile = CorvaneFixture;

// One nOpen_Click goes through the whole chain: each wrong file brings a message and then the
// dialog again, until a file of 1600 bytes is accepted.
TEST_F(OpenFile, RefusesEveryOtherSizeAndAsksAgain)
{
    const QString good = writeNpc(u"good.npc"_s, patternedFile());
    // One byte too few, one too many, and an empty file. The order matters, because the expected
    // details below are matched to the messages by index.
    for (const int size : {1599, 1601, 0}) {
        platform.openAnswers.push_back(FakePlatform::chosen(writeNpc(u"bad%1.npc"_s.arg(size), QByteArray(size, 'x'))));
    }
    platform.openAnswers.push_back(FakePlatform::chosen(good));
    corvane.nOpen_Click();

    // Three refused files and the accepted one make four dialogs. Each has to come up with the
    // same title, filter and options as the first.
    ASSERT_EQ(platform.openRequests.size(), 4);
    for (const FileDialogRequest& r : platform.openRequests) {
        EXPECT_EQ(r.title, u"CORVANE - OPEN FILE..."_s);
        EXPECT_EQ(r.filter, u"*.npc|*.npc|все файлы (*.*)|*.*"_s);
        EXPECT_EQ(r.selectedEntry, 1);
        EXPECT_TRUE(r.fileName.isEmpty());
        EXPECT_TRUE(r.fileMustExist);
    }
    ASSERT_EQ(platform.messages.size(), 3);
    // The message's text, and on a second line the file and its size.
    const QString details[] = {u"bad1599.npc: 1599 байт, а у файла NPC их 1600"_s,
                               u"bad1601.npc: 1601 байт, а у файла NPC их 1600"_s,
                               u"bad0.npc: 0 байт, а у файла NPC их 1600"_s};
    for (int i = 0; i < 3; ++i) {
        const RecordedMessage& m = platform.messages[i];
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.title, u"ERROR"_s);
        EXPECT_EQ(m.text, u"Неверный размер файла\r\n"_s + details[i]);
    }
    EXPECT_EQ(corvane.SBar_1, u"1600 bytes"_s);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(good));
    EXPECT_EQ(corvane.SBar_3, u"GOOD.NPC"_s);
    // The hex text has two digits per byte, so this compares all 1600 bytes of the accepted file
    // and shows that nothing of the refused ones was kept.
    EXPECT_EQ(corvane.Document.hex(), bytesToHex(patternedFile()));
    EXPECT_TRUE(corvane.nSave_Enabled);
    EXPECT_TRUE(corvane.nSaveas_Enabled);
    // An open leaves the slider at position 0, where no record is shown, so Edit stays disabled
    // although both save commands are available.
    EXPECT_FALSE(corvane.nEdit_Enabled);
    EXPECT_TRUE(corvane.speech.Check_Enabled);
}

// The second line of the size message in both languages, its count's forms, and the reason of
// something that is no file at all in its place.
TEST(WrongSizeText, NamesTheFileAndItsSizeInTheLanguageInUse)
{
    // An empty reason selects the text with the byte count; a reason replaces the count, as in the
    // third case, where size 0 does not appear. The reason goes in as English and comes out in the
    // language in use. The sizes pick different word forms: 1 gives "байт" and 1602 gives "байта",
    // 1 gives "byte" and 1599 gives "bytes".
    const struct {
        const char* language;
        qint64 size;
        QString reason;
        QString text;
    } cases[] = {
        {"ru", 1, {}, u"Неверный размер файла\r\na.npc: 1 байт, а у файла NPC их 1600"_s},
        {"ru", 1602, {}, u"Неверный размер файла\r\na.npc: 1602 байта, а у файла NPC их 1600"_s},
        {"ru", 0, u"not a regular file (a FIFO)"_s, u"Неверный размер файла\r\na.npc: это не файл, а канал (FIFO)"_s},
        {"en", 1, {}, u"Wrong file size\r\na.npc: 1 byte, an NPC file has 1600"_s},
        {"en", 1599, {}, u"Wrong file size\r\na.npc: 1599 bytes, an NPC file has 1600"_s},
    };
    for (const auto& c : cases) {
        // Created inside the loop so that the language is set anew for each case before the text
        // is built.
        const LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(Corvane::wrongSizeText(u"a.npc"_s, c.size, c.reason), c.text) << c.size;
    }
}

// The refused file must not touch the open document, because the user can still cancel the dialog
// that follows the message. The name, the position and the cells are all checked, with record 3 on
// show.
TEST_F(OpenFile, CancelAfterASizeMessageChangesNothing)
{
    open(writeNpc(u"first.npc"_s, patternedFile()));
    corvane.setSlider(3);
    platform.openAnswers.push_back(FakePlatform::chosen(writeNpc(u"short.npc"_s, QByteArray(100, 'x'))));
    platform.openAnswers.push_back(FakePlatform::cancelled());
    corvane.nOpen_Click();
    EXPECT_EQ(corvane.SBar_3, u"FIRST.NPC"_s);
    EXPECT_EQ(corvane.Slider, 3);
    // Cells show hex, so the decimal value 22 reads as 16.
    EXPECT_EQ(cellText(1), u"16"_s); // record 3, byte 1: 3 * 7 + 1
}

// Both files have the accepted size, so only their contents can tell the kinds apart. Opening the
// second also shows that the kind is worked out again and not kept from the first.
TEST_F(OpenFile, KindComesFromTheFirstFourBytes)
{
    open(writeNpc(u"buka.npc"_s, bukaFile()));
    EXPECT_EQ(corvane.Document.kind(), FileKind::Buka);
    open(writeNpc(u"eng.npc"_s, patternedFile()));
    EXPECT_EQ(corvane.Document.kind(), FileKind::Ja2Ub);
}

TEST_F(OpenFile, NumberedFileNamesNameTheirCharacter)
{
    struct Case { QString name; QString pane; };
    // The edges of the numbered range: 056 and 170 get the bare file name, while 169 gets the " -
    // " separator with nothing after it. A name that is not a number gets no separator either.
    const Case cases[] = {
        {u"056.npc"_s, u"056.NPC"_s},
        {u"170.npc"_s, u"170.NPC"_s},
        {u"169.npc"_s, u"169.NPC - "_s},
        {u"abc.npc"_s, u"ABC.NPC"_s},
    };
    for (const Case& c : cases) {
        open(writeNpc(c.name, patternedFile()));
        EXPECT_EQ(corvane.SBar_3, c.pane) << qPrintable(c.name);
    }
    open(writeNpc(u"057.npc"_s, patternedFile()));
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"057.NPC - "_s));
    // "057.NPC - " is 10 characters long, so a longer pane means that a name follows the
    // separator.
    EXPECT_GT(corvane.SBar_3.size(), 10);
}

// Moving the slider commits the cells to the document. If an open reset the position after the new
// bytes were in place and still committed, record 7 of the old file would be written into the new
// one.
TEST_F(OpenFile, OpeningWhileARecordIsShownStartsFromPositionZero)
{
    open(writeNpc(u"a.npc"_s, patternedFile()));
    corvane.setSlider(7);
    corvane.cellClick(3);
    // The selection has to be set here, or finding it clear after the open would prove nothing.
    ASSERT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Set);
    // The new file has its own byte in record 7, the record on show, so a write from the old cells
    // would change the hex compared below.
    const QByteArray other = fileWithRecord(7, {{1, 0xAB}});
    open(writeNpc(u"b.npc"_s, other));

    EXPECT_EQ(corvane.Slider, 0);
    EXPECT_EQ(corvane.L_NLine, u"Record #0"_s);
    EXPECT_EQ(corvane.grid.L_NByte, u"Byte 0"_s);
    EXPECT_EQ(corvane.grid.SelectionFlag, SelectionFlag::Clear);
    EXPECT_EQ(colors(), QString(32, u'.'));
    for (int c = 1; c <= 32; ++c)
        EXPECT_TRUE(cellText(c).isEmpty());
    // The new document did not receive the old record's cells.
    EXPECT_EQ(corvane.Document.hex(), bytesToHex(other));
    // Going back to position 0 must not count as an edit, or the next command would ask to save a
    // file nobody changed.
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
}

// The chosen path was never created, so reading fails after the dialog has closed. The old
// document has to survive whole, which means it may be replaced only once the new file has been
// read.
TEST_F(OpenFile, AFileThatVanishesAfterTheDialogKeepsTheOpenDocument)
{
    const QString first = writeNpc(u"first.npc"_s, patternedFile());
    open(first);
    corvane.setSlider(2);
    open(path(u"gone.npc"_s));
    EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Exclamation, u"ERROR"_s, u"Ошибка во время чтения файла"_s)));
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(first));
    EXPECT_EQ(corvane.SBar_3, u"FIRST.NPC"_s);
    EXPECT_EQ(corvane.Slider, 2);
    EXPECT_EQ(corvane.Document.hex(), bytesToHex(patternedFile()));
}

using SaveStep = CorvaneFixture;

// Edits byte 1 of record 1 through the cells and commits it by moving on.
void editFirstByte(Corvane& c, const QString& value)
{
    // Record 1 has to be loaded before its cell is set, since moving there fills the cells from
    // the document. Assigning the text changes only the cell; the second move writes it into the
    // document. The slider is left at 2, and byte 1 of record 1 is offset 0 of the file, so "EE"
    // ends up as 0xEE in the first byte.
    c.setSlider(1);
    // The array counts from 0 while bytes are numbered from 1, so index 0 is byte 1.
    c.grid.cells[0].text = value;
    c.setSlider(2);
}

TEST_F(SaveStep, NewAsksOnAChangedDocumentAndNoDiscardsTheChanges)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    // Without a pending change New would not ask, and the queued answer would go unused.
    ASSERT_TRUE(corvane.Document.hasUnsavedChanges());
    platform.messageAnswers.push_back(MessageAnswer::No);
    corvane.nNew_Click();

    EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Question, u"CORVANE"_s, u"Сохранить "_s + QDir::toNativeSeparators(p) + u"?"_s)));
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNoCancel);
    // A new document is 1600 zero bytes, which makes 3200 hex digits, and it counts as the Ja2Ub
    // kind.
    EXPECT_EQ(corvane.Document.hex(), QString(3200, u'0'));
    EXPECT_EQ(corvane.Document.kind(), FileKind::Ja2Ub);
    EXPECT_EQ(corvane.SBar_1, u"1600 bytes"_s);
    EXPECT_EQ(corvane.SBar_2, u"...\\new.npc"_s);
    EXPECT_EQ(corvane.SBar_3, u"NEW.NPC"_s);
    EXPECT_EQ(corvane.Slider, 0);
    // Answering No drops the edit in memory only; the file keeps the bytes it was opened with.
    EXPECT_EQ(readFile(p), patternedFile());
}

// The save has to finish before the other file replaces the document, or the edit would be lost or
// would go to the wrong path.
TEST_F(SaveStep, YesSavesTheOldFileBeforeOpeningAnother)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    const QString q = writeNpc(u"b.npc"_s, bukaFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    open(q);
    QByteArray expected = patternedFile();
    // The edit changed one byte, at offset 0. The other 1599 must come back exactly as they were
    // read.
    expected[0] = '\xEE';
    EXPECT_EQ(readFile(p), expected);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(q));
    EXPECT_EQ(corvane.Document.kind(), FileKind::Buka);
}

TEST_F(SaveStep, CancelInThePromptKeepsEverythingAndShowsNoDialog)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    const QString edited = corvane.Document.hex();
    // Both commands run on the same edited document. The second one asks again only because
    // cancelling the first left the change pending.
    for (auto command : {&Corvane::nOpen_Click, &Corvane::nNew_Click}) {
        platform.messageAnswers.push_back(MessageAnswer::Cancel);
        (corvane.*command)();
    }
    // The single request comes from the open at the start, so neither cancelled command got as far
    // as a dialog.
    EXPECT_EQ(platform.openRequests.size(), 1);
    EXPECT_EQ(corvane.Document.hex(), edited);
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p));
    EXPECT_EQ(readFile(p), patternedFile());
}

// No in the prompt only allows the command to go on. The edits are given up when another document
// takes their place, and a cancelled dialog means that never happens.
TEST_F(SaveStep, NoThenACancelledOpenDialogKeepsTheChangedDocumentWhole)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    const QString edited = corvane.Document.hex();
    platform.messageAnswers.push_back(MessageAnswer::No);
    platform.openAnswers.push_back(FakePlatform::cancelled());
    corvane.nOpen_Click();
    EXPECT_EQ(corvane.Document.hex(), edited);
    EXPECT_EQ(corvane.Document.hex().size(), 3200);
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    // The changes can still be saved, and the file gets the whole document.
    corvane.nSave_Click();
    // No save dialog answer is queued: the document still belongs to its file, so Save writes
    // straight to it.
    EXPECT_EQ(hexToBytes(edited), readFile(p));
}

// A new document has no file of its own yet, so Save turns into Save as. The chosen name then
// fills both the path pane and the name pane, just as opening that file would.
TEST_F(SaveStep, SaveOnANewDocumentAsksForANameAndNamesTheCharacter)
{
    corvane.nNew_Click();
    const QString target = path(u"105.npc"_s);
    platform.saveAnswers.push_back(FakePlatform::chosen(target));
    corvane.nSave_Click();
    ASSERT_EQ(platform.saveRequests.size(), 1);
    EXPECT_EQ(platform.saveRequests[0].title, u"CORVANE - SAVE AS..."_s);
    EXPECT_EQ(platform.saveRequests[0].filter, u"*.npc|*.npc|все файлы (*.*)|*.*"_s);
    // The dialog itself is asked to confirm replacing an existing file.
    EXPECT_TRUE(platform.saveRequests[0].confirmReplace);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(target));
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"105.NPC - "_s));
    EXPECT_EQ(readFile(target), QByteArray(1600, '\0'));
}

TEST_F(SaveStep, SaveRewritesAnUnchangedFileAndSaveAsReplacesALongerOne)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    // The replacement has the same length, so the difference can be noticed only from the
    // contents, not from the size.
    ASSERT_TRUE(writeFile(p, QByteArray(1600, 'z'))); // changed behind our back
    platform.messageAnswers.push_back(MessageAnswer::Yes); // replace it all the same
    corvane.nSave_Click();
    EXPECT_EQ(platform.messages.size(), 1);
    // The document has a file, so Save asks about replacing it but does not ask for a name.
    EXPECT_TRUE(platform.saveRequests.isEmpty());
    EXPECT_EQ(readFile(p), patternedFile());

    // The old file is 2400 bytes longer than the document. Writing over its start without cutting
    // it would leave a tail of 'q', and the comparison of the whole file would fail.
    const QString longer = writeNpc(u"long.npc"_s, QByteArray(4000, 'q'));
    platform.saveAnswers.push_back(FakePlatform::chosen(longer));
    corvane.nSaveas_Click();
    EXPECT_EQ(readFile(longer), patternedFile());
    EXPECT_EQ(corvane.SBar_3, u"LONG.NPC"_s);
}

TEST_F(SaveStep, AVanishedFileIsReportedAndOffersSaveAs)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    ASSERT_TRUE(QFile::remove(p));
    const QString elsewhere = path(u"b.npc"_s);
    platform.saveAnswers.push_back(FakePlatform::chosen(elsewhere));
    corvane.nSave_Click();
    // One message, then the Save as dialog follows by itself, and the document moves to the name
    // chosen there. It had no edits, so this also shows that Save does not skip an unchanged
    // document.
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(platform.messages[0].title, u"ERROR"_s);
    EXPECT_EQ(platform.messages[0].text,
              u"Файл "_s + QDir::toNativeSeparators(p) + u" не найден!\r\nВозможно он был удален или перемещен"_s);
    EXPECT_EQ(readFile(elsewhere), patternedFile());
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(elsewhere));
}

TEST_F(SaveStep, CancelledSaveAsWritesNothing)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    platform.saveAnswers.push_back(FakePlatform::cancelled());
    corvane.nSaveas_Click();
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p));
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    EXPECT_EQ(readFile(p), patternedFile());
}

TEST_F(SaveStep, AFailedWriteIsReportedAndTheDocumentStaysOpenAndUnsaved)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    const QString edited = corvane.Document.hex();
    // Root ignores file modes: a target under a regular file cannot be written by anyone.
    platform.saveAnswers.push_back(FakePlatform::chosen(p + u"/inside.npc"_s));
    // The file at p is taken as a folder in this path, so the target cannot be created. The failed
    // save must not rename the document or clear its changes.
    corvane.nSaveas_Click();
    EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Critical, u"ERROR"_s,
                                                            u"Ошибка во время сохранения файла\r\nнет такого файла"_s)));
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p));
    EXPECT_EQ(corvane.Document.hex(), edited);
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    EXPECT_EQ(readFile(p), patternedFile());

    // In the prompt before New, a failed save stops New.
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    // With p removed, the folder part of this target does not exist at all, so the write fails
    // again. New must see that failure and stop, as it would replace the only copy of the edit
    // with zeros.
    platform.saveAnswers.push_back(FakePlatform::chosen(p + u"/inside.npc"_s));
    ASSERT_TRUE(QFile::remove(p)); // the prompt goes to Save As
    corvane.nNew_Click();
    EXPECT_EQ(corvane.Document.hex(), edited);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p));
}

TEST_F(SaveStep, AFullDiskIsReportedAndLeavesTheFileAndTheDocumentAsTheyWere)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a full disk is a child process with RLIMIT_FSIZE, POSIX only";
#else
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    // In a child whose file size limit stops the write, as a full disk would; once more with
    // SIGXFSZ at its default, which the program sets aside first thing, as both mains do.
    for (const bool ignoredByTheTest : {true, false}) {
        testing_child::ChildLimits limits;
        // Less than the 1600 bytes of a document, so the write is stopped before it is complete.
        limits.fileSizeLimit = 1000;
        limits.ignoreFileSizeSignal = ignoredByTheTest;
        // The child works on its own copy of the fixture, and nothing it changes comes back. The
        // checks on messages and unsaved changes therefore run inside it and return as exit code 0
        // or 1. It also means the second round starts from the same edited document and an empty
        // message list.
        const testing_child::ChildExit exit = testing_child::runInChild(
            [&] {
                // The default action of SIGXFSZ ends the process. Unless the program ignores the
                // signal, the write never returns an error that could be reported.
                if (!ignoredByTheTest)
                    ignoreFileSizeSignal();
                corvane.nSave_Click();
                const bool reported = platform.messages.size() == 1
                                      && platform.messages[0].icon == MessageIcon::Critical
                                      && platform.messages[0].text
                                             == u"Ошибка во время сохранения файла\r\nфайл слишком большой для предела размера файлов"_s;
                return reported && corvane.Document.hasUnsavedChanges() ? 0 : 1;
            },
            limits);
        // Tells a normal exit apart from death by a signal; the exit code means something only in
        // the first case.
        EXPECT_TRUE(exit.exited) << "signal " << exit.signal << ", ignored by the test: " << ignoredByTheTest;
        EXPECT_EQ(exit.code, 0);
        EXPECT_EQ(readFile(p), patternedFile());
    }
    // Hidden files are listed too, so a temporary file left by the failed save would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.npc"_s});
#endif
}

// Form_Unload returns true to cancel the closing and false to let the window go.
TEST_F(SaveStep, ExitAsksOnlyWhenThereAreChanges)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    EXPECT_FALSE(corvane.Form_Unload()); // unchanged: closes without a prompt
    EXPECT_TRUE(platform.messages.isEmpty());

    editFirstByte(corvane, u"EE"_s);
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    EXPECT_TRUE(corvane.Form_Unload());
    // No lets the window close but does not clear the change, so the next call asks once more.
    platform.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_FALSE(corvane.Form_Unload());
    EXPECT_EQ(readFile(p), patternedFile());
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(corvane.Form_Unload());
    EXPECT_EQ(readFile(p)[0], '\xEE');
    // One question each for Cancel, No and Yes; the first call, on the unchanged document, added
    // none.
    EXPECT_EQ(platform.messages.size(), 3);
}

TEST_F(SaveStep, ExitAndEscapeAskTheWindowToClose)
{
    int unloads = 0;
    // The commands ask the window to close, and this hook plays the window's part by calling the
    // unload handler. One call per command gives the count of two.
    windows.onClose = [&] { ++unloads; corvane.Form_Unload(); };
    corvane.nExit_Click();
    corvane.ComExit_Click();
    EXPECT_EQ(unloads, 2);
}

// Another program writes the document's file while it is open.
class ChangedOnDisk : public CorvaneFixture {
protected:
    // The document's file. After SetUp it still holds patternedFile on disk, while the document
    // has an unsaved 0xEE in its first byte.
    QString p;
    // The same 1600 bytes in length as the document, so only the contents give the change away.
    const QByteArray theirs = QByteArray(1600, 'z');

    void SetUp() override
    {
        p = writeNpc(u"a.npc"_s, patternedFile());
        open(p);
        editFirstByte(corvane, u"EE"_s);
    }

    // Read from the document at the moment of the call, so it follows later edits.
    QByteArray ours() const { return hexToBytes(corvane.Document.hex()); }

    // Checks that message number index asks whether to replace the file. An empty file argument
    // means p, because a default argument cannot name a member of the object. The YesNo buttons
    // set this question apart from the save prompt, which has YesNoCancel.
    void expectQuestion(qsizetype index = 0, QString file = {}) const
    {
        if (file.isEmpty())
            file = p;
        // A failed assertion here leaves only this helper, which keeps the index below in range;
        // the calling test goes on.
        ASSERT_GT(platform.messages.size(), index);
        const RecordedMessage& m = platform.messages[index];
        EXPECT_EQ(m.icon, MessageIcon::Question);
        EXPECT_EQ(m.title, u"CORVANE"_s);
        EXPECT_EQ(m.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(file))) << qPrintable(m.text);
    }
};

TEST_F(ChangedOnDisk, SaveAsksAndNoLeavesTheirFileAndOurChanges)
{
    ASSERT_TRUE(writeFile(p, theirs));
    platform.messageAnswers.push_back(MessageAnswer::No);
    corvane.nSave_Click();
    expectQuestion();
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(readFile(p), theirs);
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    // No ends the command: it does not lead on to a Save as dialog.
    EXPECT_TRUE(platform.saveRequests.isEmpty());
}

TEST_F(ChangedOnDisk, YesReplacesTheirFileAndTheNextSaveDoesNotAskAgain)
{
    ASSERT_TRUE(writeFile(p, theirs));
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    corvane.nSave_Click();
    expectQuestion();
    EXPECT_EQ(readFile(p), ours());
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());

    // What we wrote is what the file holds now: saving again asks nothing.
    editFirstByte(corvane, u"DD"_s);
    corvane.nSave_Click();
    // Still the one question from the first save, so the second went through without asking. After
    // a save, the bytes just written become what the disk is compared with, not the bytes first
    // read.
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(readFile(p), ours());
}

// The file is rewritten twice and ends with the bytes that were read at the open. A check by
// modification time alone could ask here; comparing the contents does not.
TEST_F(ChangedOnDisk, TheSameBytesWrittenAgainDoNotCount)
{
    ASSERT_TRUE(writeFile(p, QByteArray(1600, 'x')));
    ASSERT_TRUE(writeFile(p, patternedFile()));
    corvane.nSave_Click();
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(readFile(p), ours());
}

// Two questions in a row: first whether to save the changes, then whether to replace the other
// program's file. No to the second means nothing was saved, so the command must not go on and lose
// the edit.
TEST_F(ChangedOnDisk, TheSavePromptOfNewOpenAndExitAsksTooAndNoStopsTheCommand)
{
    const QString other = writeNpc(u"b.npc"_s, bukaFile());
    struct Case { const char* command; std::function<void()> run; };
    const Case cases[] = {
        {"new", [&] { corvane.nNew_Click(); }},
        {"open", [&] { open(other); }},
        {"exit", [&] { EXPECT_TRUE(corvane.Form_Unload()); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that index 0 is the save prompt and index 1 the question about
        // replacing. The document itself stays edited and open, which lets all three commands run
        // on it in turn.
        platform.messages.clear();
        ASSERT_TRUE(writeFile(p, theirs));
        platform.messageAnswers.push_back(MessageAnswer::Yes); // save the changes
        platform.messageAnswers.push_back(MessageAnswer::No);  // but do not replace their file
        c.run();
        ASSERT_EQ(platform.messages.size(), 2) << c.command;
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNoCancel);
        expectQuestion(1);
        EXPECT_EQ(readFile(p), theirs) << c.command;
        EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p)) << c.command;
        EXPECT_TRUE(corvane.Document.hasUnsavedChanges()) << c.command;
    }
    // The stopped open never showed its dialog, so the answer queued for it is still waiting and
    // is dropped here.
    platform.openAnswers.clear();
}

TEST_F(ChangedOnDisk, ANewDocumentSavedAsAFileIsStampedWithIt)
{
    // Gives up the edit made in SetUp, so New can go on.
    platform.messageAnswers.push_back(MessageAnswer::No);
    corvane.nNew_Click();
    const QString target = path(u"new.npc"_s);
    platform.saveAnswers.push_back(FakePlatform::chosen(target));
    corvane.nSave_Click();
    ASSERT_EQ(readFile(target), QByteArray(1600, '\0'));
    ASSERT_TRUE(writeFile(target, theirs));
    platform.messageAnswers.push_back(MessageAnswer::No);
    corvane.nSave_Click();
    // Message 0 is the save prompt from New, so the question is message 1, and it has to name the
    // new target instead of p.
    expectQuestion(1, target);
    EXPECT_EQ(readFile(target), theirs);
}

using SavedFileNaming = CorvaneFixture;

// The save made from the prompt stands even though the open that caused it is cancelled, so the
// panes must already name the new file.
TEST_F(SavedFileNaming, YesBeforeOpenNamesTheSavedFileEvenWhenOpenIsCancelled)
{
    corvane.nNew_Click();
    editFirstByte(corvane, u"AB"_s);
    ASSERT_TRUE(corvane.Document.hasUnsavedChanges());
    const QString target = path(u"105.npc"_s);
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    platform.saveAnswers.push_back(FakePlatform::chosen(target));
    platform.openAnswers.push_back(FakePlatform::cancelled());
    corvane.nOpen_Click();

    EXPECT_EQ(readFile(target), hexToBytes(corvane.Document.hex()));
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(target));
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"105.NPC - "_s)) << qPrintable(corvane.SBar_3);

    // The document belongs to 105.npc now: Save writes it without asking for a name.
    editFirstByte(corvane, u"CD"_s);
    corvane.nSave_Click();
    // The one request belongs to the prompt; the second Save went to 105.npc directly.
    EXPECT_EQ(platform.saveRequests.size(), 1);
    EXPECT_EQ(readFile(target)[0], '\xCD');
    EXPECT_TRUE(platform.allAnswersUsed());
}

TEST_F(SavedFileNaming, YesBeforeExitOnAVanishedFileNamesTheFileSavedAs)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    ASSERT_TRUE(QFile::remove(p));
    const QString elsewhere = path(u"057.npc"_s);
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    platform.saveAnswers.push_back(FakePlatform::chosen(elsewhere));
    // Yes meets a vanished file and goes on to Save as. That save succeeds, so the closing is
    // allowed.
    EXPECT_FALSE(corvane.Form_Unload());
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(elsewhere));
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"057.NPC - "_s));
}

TEST_F(SaveStep, SaveAsOntoSomethingThatIsNotARegularFileReplacesNothing)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs and symbolic links are POSIX only";
#else
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    const QString fifo = path(u"fifo.npc"_s);
    // An ordinary open of a FIFO for writing waits until something reads from it, so the save has
    // to find out what the target is before opening it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString folder = path(u"folder.npc"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.npc"_s));
    const QString loop = path(u"loop.npc"_s);
    // A link that points to itself: following it never arrives at a file.
    ASSERT_TRUE(QFile::link(loop, loop));
    const struct {
        QString target;
        QString reason;
    } targets[] = {
        {fifo, u"это не файл, а канал (FIFO)"_s},
        {folder, u"это не файл, а папка"_s},
        {loop, u"это не файл, а петля символических ссылок"_s},
    };
    for (const auto& [target, reason] : targets) {
        // Each target must bring exactly one message, so those of the previous round are removed
        // first.
        platform.messages.clear();
        platform.saveAnswers.push_back(FakePlatform::chosen(target));
        corvane.nSaveas_Click();
        EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Critical, u"ERROR"_s,
                                                                u"Ошибка во время сохранения файла\r\n"_s + reason)))
            << qPrintable(target);
        EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p));
        EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    }
    // The targets must still be what they were. A save that renamed a finished file over the
    // target would have put a regular file in place of the FIFO or the link.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
    EXPECT_EQ(QFileInfo(loop).symLinkTarget(), loop);
#endif
}

// Here the document's own path has turned into something else since the open, so it is plain Save,
// not Save as, that has to notice and name it.
TEST_F(SaveStep, SavingOntoWhatIsNoLongerAFileSaysWhatItIs)
{
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
        QString reason;
    } cases[] = {
#ifdef Q_OS_UNIX
        {"a FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; },
         u"это не файл, а канал (FIFO)"_s},
#endif
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }, u"это не файл, а папка"_s},
    };
    for (const auto& c : cases) {
        const QString p = writeNpc(u"a.npc"_s, patternedFile());
        // A failed save leaves its document changed, so from the second case on the open asks
        // first and needs an answer.
        if (corvane.Document.hasUnsavedChanges())
            platform.messageAnswers.push_back(MessageAnswer::No); // the last case's document
        open(p);
        editFirstByte(corvane, u"EE"_s);
        ASSERT_TRUE(QFile::remove(p));
        ASSERT_TRUE(c.make(p)) << c.what;
        platform.messages.clear();
        platform.saveAnswers.push_back(FakePlatform::cancelled()); // the Save As that follows
        corvane.nSave_Click();
        ASSERT_FALSE(platform.messages.empty()) << c.what;
        // Only the first message is compared: it has to give the reason, not say that the file was
        // not found.
        EXPECT_EQ(platform.messages[0].text, u"Ошибка во время сохранения файла\r\n"_s + c.reason) << c.what;
        EXPECT_TRUE(corvane.Document.hasUnsavedChanges()) << c.what;
        // Clears the path for the next case, which writes a regular file there. Removing a folder
        // fails on a FIFO, and then the plain remove takes it away.
        if (!QDir().rmdir(p))
            QFile::remove(p);
    }
}

TEST_F(SaveStep, SaveAsStartsInTheDocumentsFolder)
{
    QDir(dir.path()).mkdir(u"sub"_s);
    const QString p = writeNpc(u"sub/a.npc"_s, patternedFile());
    open(p);
    platform.saveAnswers.push_back(FakePlatform::cancelled());
    corvane.nSaveas_Click();
    ASSERT_EQ(platform.saveRequests.size(), 1);
    // The folder comes from the document's path, not from the folder of the test.
    EXPECT_EQ(platform.saveRequests[0].folder, path(u"sub"_s));

    // A new document has no folder: the desktop chooses.
    corvane.nNew_Click();
    platform.saveAnswers.push_back(FakePlatform::cancelled());
    corvane.nSaveas_Click();
    EXPECT_TRUE(platform.saveRequests[1].folder.isEmpty());
}

// While the byte editor is open the main window is disabled, and Form_Unload refuses at once, even
// with unsaved changes: no question is shown and nothing is written.
TEST_F(SaveStep, NothingClosesTheWindowWhileTheByteEditorIsOpen)
{
    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    open(p);
    editFirstByte(corvane, u"EE"_s);
    corvane.nEdit_Click();
    ASSERT_EQ(windows.byteEditorShown, 1);
    ASSERT_FALSE(corvane.Enabled);
    EXPECT_TRUE(corvane.Form_Unload()); // the closing is cancelled without a question
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(readFile(p), patternedFile());

    corvane.Enabled = true; // the editor has closed
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    EXPECT_TRUE(corvane.Form_Unload());
    // Cancel makes Form_Unload return true as well, so the message count is what shows that the
    // usual prompt is back.
    EXPECT_EQ(platform.messages.size(), 1);
}

} // namespace

namespace {

// The path as the user reads it on this system, spelled out rather than made by the code
// under test: "C:\Users\...\mods\057.npc" on Windows, the path itself elsewhere.
QString asTheUserReadsIt(QString path)
{
#ifdef Q_OS_WIN
    return path.replace(u'/', u'\\');
#else
    return path;
#endif
}

using SystemSeparators = CorvaneFixture;

TEST_F(SystemSeparators, ThePathPaneAndEveryMessageNameTheFileAsTheSystemWritesIt)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"mods"_s));
    // As a dialog hands it over: with '/' on every system.
    const QString p = writeNpc(u"mods/057.npc"_s, patternedFile());
    // The path has to contain '/' for the test to mean anything on Windows, where the panes and
    // messages must show it with backslashes.
    ASSERT_TRUE(p.contains(u'/'));
    open(p);
    const QString shown = asTheUserReadsIt(p);
    EXPECT_EQ(corvane.SBar_2, shown);

    // The save prompt.
    editFirstByte(corvane, u"EE"_s);
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    // Cancel keeps the document and its edit, so the two saves below still work on the same file.
    corvane.nNew_Click();
    // The file changed behind the editor's back.
    ASSERT_TRUE(writeFile(p, bukaFile()));
    // No leaves the document bound to this path, which the last step needs to report the same file
    // as gone.
    platform.messageAnswers.push_back(MessageAnswer::No);
    corvane.nSave_Click();
    // The file gone.
    ASSERT_TRUE(QFile::remove(p));
    platform.saveAnswers.push_back(FakePlatform::cancelled()); // the Save As dialog that follows
    corvane.nSave_Click();

    ASSERT_EQ(platform.messages.size(), 3);
    EXPECT_EQ(platform.messages[0].text, u"Сохранить "_s + shown + u'?');
    EXPECT_EQ(platform.messages[1].text,
              u"Файл "_s + shown + u" изменён на диске после открытия или сохранения.\r\nЗаменить его?"_s);
    EXPECT_EQ(platform.messages[2].text, u"Файл "_s + shown + u" не найден!\r\nВозможно он был удален или перемещен"_s);
#ifdef Q_OS_WIN
    // On Windows no part of a message may keep a '/', not only the path compared above.
    for (const RecordedMessage& m : platform.messages)
        EXPECT_FALSE(m.text.contains(u'/')) << qPrintable(m.text);
#endif
}

} // namespace
