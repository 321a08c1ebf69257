// Opening a file named by the desktop: on the command line and dropped on the window.

#include "support/corvane_fixture.h"
#include "support/matchers.h"

#include <QDir>
#include <QUrl>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using namespace testing_npc;

namespace {

using OpenPath = CorvaneFixture;

// openPath gets the path from its caller, so the test demands that no open dialog was requested
// and no message shown. Everything else must match a normal open: status texts, file kind, bytes
// and enabled commands.
TEST_F(OpenPath, OpensAsTheOpenDialogsChoiceDoes)
{
    const QString p = writeNpc(u"057.npc"_s, bukaFile());
    EXPECT_TRUE(corvane.openPath(p));
    EXPECT_TRUE(platform.openRequests.isEmpty());
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(corvane.SBar_1, u"1600 bytes"_s);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(p));
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"057.NPC - "_s));
    EXPECT_EQ(corvane.Document.kind(), FileKind::Buka);
    // The bytes must come through loading unchanged, and a document just loaded must not count as
    // changed.
    EXPECT_EQ(corvane.Document.bytes(), bukaFile());
    EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
    EXPECT_TRUE(corvane.nSave_Enabled);
    EXPECT_FALSE(corvane.nEdit_Enabled);
    EXPECT_TRUE(corvane.speech.Check_Enabled);
}

TEST_F(OpenPath, ARelativePathIsShownInFull)
{
    writeNpc(u"101.npc"_s, patternedFile());
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_s));
    // The working directory belongs to the whole process, so it is kept here and put back right
    // after openPath, before any expectation is checked.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path() + u"/sub"_s));
    // From the sub folder, "./../101.npc" leads back to the file beside it. The status bar must
    // show the resolved full path without the dots.
    const bool opened = corvane.openPath(u"./../101.npc"_s);
    QDir::setCurrent(before);
    EXPECT_TRUE(opened);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(path(u"101.npc"_s)));
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"101.NPC - "_s));
    EXPECT_TRUE(platform.messages.isEmpty());
}

// A file that does not open leaves the window as at start: no document, no dialog.
TEST_F(OpenPath, AFailureLeavesAnEmptyWindow)
{
    struct Case {
        const char* what;
        QString path;
        QString message;
    };
    // 1599 and 1601 lie one byte on either side of the required 1600, so only an exact size
    // passes. The wrong-size message gives the actual count; the missing file and the folder share
    // the general read error.
    const Case cases[] = {
        {"too short", writeNpc(u"short.npc"_s, QByteArray(1599, 'x')),
         u"Неверный размер файла\r\nshort.npc: 1599 байт, а у файла NPC их 1600"_s},
        {"too long", writeNpc(u"long.npc"_s, QByteArray(1601, 'x')),
         u"Неверный размер файла\r\nlong.npc: 1601 байт, а у файла NPC их 1600"_s},
        {"empty", writeNpc(u"empty.npc"_s, {}), u"Неверный размер файла\r\nempty.npc: 0 байт, а у файла NPC их 1600"_s},
        {"missing", path(u"missing.npc"_s), u"Ошибка во время чтения файла"_s},
        {"a folder", dir.path(), u"Ошибка во время чтения файла"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own platform and window, so messages of an earlier case cannot add up
        // and ElementsAre can demand exactly one.
        FakePlatform fresh;
        FakeWindows windows;
        Corvane start{fresh, windows};
        EXPECT_FALSE(start.openPath(c.path));
        EXPECT_THAT(fresh.messages, ElementsAre(ShownMessage(MessageIcon::Exclamation, u"ERROR"_s, c.message)));
        EXPECT_TRUE(fresh.openRequests.isEmpty());
        EXPECT_FALSE(start.hasDocument());
        EXPECT_TRUE(start.SBar_1.isEmpty());
        EXPECT_TRUE(start.SBar_2.isEmpty());
        EXPECT_TRUE(start.SBar_3.isEmpty());
        EXPECT_FALSE(start.nSave_Enabled);
        EXPECT_FALSE(start.speech.Check_Enabled);
        // Moving the slider still only counts, as before any document.
        start.setSlider(4);
        // The label follows the slider to 4, yet cell 1 stays empty because there is no record to
        // show.
        EXPECT_EQ(start.L_NLine, u"Record #4"_s);
        EXPECT_TRUE(start.grid.cell(1).text.isEmpty());
    }
}

// Starts each drop test with the first file open and the second ready on disk. That initial open
// goes through the dialog, which is why the tests expect one open request and not zero.
class DropStory : public CorvaneFixture {
protected:
    QString first, second;

    void SetUp() override
    {
        first = writeNpc(u"first.npc"_s, patternedFile());
        second = writeNpc(u"second.npc"_s, bukaFile());
        open(first);
    }

    void drop(const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        corvane.dropUrls(urls);
    }

    // Typing into the grid cell alone is not enough: the slider is moved from record 1 to record 2
    // so that the document takes the edit, and the assertion confirms it. Byte 1 of record 1 is
    // offset 0 of the file.
    void editFirstByte()
    {
        corvane.setSlider(1);
        corvane.grid.cell(1).text = u"EE"_s;
        corvane.setSlider(2);
        ASSERT_TRUE(corvane.Document.hasUnsavedChanges());
    }
};

TEST_F(DropStory, OneFileOpensAfterTheSaveStep)
{
    editFirstByte();
    const QString edited = corvane.Document.hex();

    // The answer is queued before the drop because the save question is asked during it. Cancel
    // must leave both the open file and its edit in place.
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    drop({second});
    EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Question, u"CORVANE"_s, u"Сохранить "_s + QDir::toNativeSeparators(first) + u"?"_s)));
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(first));
    EXPECT_EQ(corvane.Document.hex(), edited);

    // Yes writes the edit to the first file before the second replaces it, so the file on disk
    // differs from the pattern only at offset 0, now EE.
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    drop({second});
    QByteArray saved = patternedFile();
    saved[0] = '\xEE';
    EXPECT_EQ(readFile(first), saved);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(second));
    EXPECT_EQ(corvane.SBar_3, u"SECOND.NPC"_s);
    EXPECT_EQ(corvane.Document.kind(), FileKind::Buka);
    // The edit left the slider at 2; opening the new file takes it back to 0 and leaves nothing to
    // undo.
    EXPECT_EQ(corvane.Slider, 0);
    EXPECT_FALSE(corvane.nUndo_Enabled());
    EXPECT_TRUE(platform.openRequests.size() == 1); // only the fixture's own Open
    EXPECT_EQ(platform.beeps, 0);
    EXPECT_TRUE(platform.allAnswersUsed());
}

TEST_F(DropStory, SeveralFilesAFolderOrARemoteFileAreRefusedWithABeep)
{
    editFirstByte();
    const QString edited = corvane.Document.hex();
    // Two good files, a folder, a remote address and an empty list: a drop is accepted only if it
    // holds a single local file.
    const QList<QList<QUrl>> refused = {
        {QUrl::fromLocalFile(second), QUrl::fromLocalFile(first)},
        {QUrl::fromLocalFile(dir.path())},
        {QUrl(u"https://example.org/101.npc"_s)},
        {},
    };
    int beeps = 0;
    for (const QList<QUrl>& urls : refused) {
        corvane.dropUrls(urls);
        // The platform's count is cumulative, so the four drops must bring it to 1, 2, 3 and 4,
        // one beep each.
        EXPECT_EQ(platform.beeps, ++beeps);
    }
    // No save prompt, no message: the document stays as it was.
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(first));
    EXPECT_EQ(corvane.Document.hex(), edited);
    EXPECT_TRUE(corvane.nUndo_Enabled());
}

TEST_F(DropStory, AFileOfTheWrongSizeIsReportedAndTheDocumentStays)
{
    // A position other than 0 shows whether the failed drop reset the view, since a successful
    // open goes back to 0.
    corvane.setSlider(6);
    drop({writeNpc(u"short.npc"_s, QByteArray(100, 'x'))});
    EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Exclamation, u"ERROR"_s,
                                                            u"Неверный размер файла\r\nshort.npc: 100 байт, а у файла NPC их 1600"_s)));
    EXPECT_EQ(platform.openRequests.size(), 1); // no dialog after the message
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(first));
    EXPECT_EQ(corvane.Slider, 6);
    EXPECT_EQ(cellText(1), u"2B"_s); // record 6, byte 1: 6 * 7 + 1

    // On a changed document, No in the prompt and then a missing file keep the changes.
    editFirstByte();
    const QString edited = corvane.Document.hex();
    // No skips the saving but must not discard the edit yet: the new file may still fail to open,
    // as this missing one does.
    platform.messageAnswers.push_back(MessageAnswer::No);
    drop({path(u"gone.npc"_s)});
    // The last message is checked because the save question came before it in the same drop.
    EXPECT_EQ(platform.messages.last().text, u"Ошибка во время чтения файла"_s);
    EXPECT_EQ(corvane.Document.hex(), edited);
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    // The edit lives only in the document; the file on disk still holds the original pattern.
    EXPECT_EQ(readFile(first), patternedFile());
}

} // namespace
