// The document open in the editor: where it belongs, what its file held, its saved state and
// its history, through opening, creating, saving and undoing.

#include "document/open_document.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

using State = OpenDocument::FileState;

// Googletest builds this fixture anew for each test, so each starts with a document into which
// nothing was loaded and an empty folder of its own. Members are destroyed in reverse order, so
// the document goes before the folder its file lies in is removed.
class OpenDocumentTest : public testing::Test {
protected:
    QTemporaryDir dir;
    OpenDocument doc;

    QString path(const QString& name) const { return dir.filePath(name); }
    // Returns the path, so that a test can write a file and open it in one expression. The check
    // is an EXPECT because ASSERT macros return without a value and do not compile in a function
    // that returns one.
    QString written(const QString& name, const QByteArray& bytes) const
    {
        EXPECT_TRUE(writeFile(path(name), bytes));
        return path(name);
    }
    // Changes byte 1 of record `record` through the cells, as the window commits them.
    void commitFirstByte(int record, const QString& cell)
    {
        // The record has to be shown before the commit: commitCells is given no record number and
        // takes the shown one. The cells edited in between are a local copy, so the document
        // changes at the commit.
        doc.showRecord(record);
        Cells cells = doc.cellsOfRecord(record);
        cellAt(cells, 1) = cell;
        doc.commitCells(cells);
    }
};

TEST_F(OpenDocumentTest, BeforeTheFirstDocumentThereIsNothingToNameOrSave)
{
    EXPECT_FALSE(doc.isLoaded());
    EXPECT_FALSE(doc.isUntitled());
    EXPECT_EQ(doc.pathText(), QString());
    EXPECT_EQ(doc.fileName(), QString());
    // Gone is also the state of a document whose file was deleted after opening, so the state
    // alone does not tell the two cases apart.
    EXPECT_EQ(doc.fileState(), State::Gone);
    EXPECT_EQ(doc.folder(), QString());
    // The save has to fail before it creates anything; the next check would catch an empty file
    // left at the target.
    EXPECT_FALSE(doc.saveTo(path(u"a.npc"_s)).ok());
    EXPECT_FALSE(QFile::exists(path(u"a.npc"_s)));
}

TEST_F(OpenDocumentTest, OpenedFromAFileItBelongsToThatFileUntilItGoes)
{
    const QString p = written(u"058.npc"_s, bukaFile());
    ASSERT_EQ(doc.open(p).status, ReadStatus::Ok);
    EXPECT_EQ(doc.kind(), FileKind::Buka);
    EXPECT_EQ(doc.path(), p);
    EXPECT_EQ(doc.pathText(), QDir::toNativeSeparators(p));
    EXPECT_EQ(doc.fileName(), u"058.npc"_s);
    EXPECT_EQ(doc.fileState(), State::Exists);
    EXPECT_EQ(doc.folder(), dir.path());
    EXPECT_TRUE(doc.isOwnFile(p));
    // The same file spelled with an extra "." step: comparing the two path texts as they stand
    // would answer wrongly here.
    EXPECT_TRUE(doc.isOwnFile(dir.path() + u"/./058.npc"_s));
    EXPECT_FALSE(doc.changedOnDiskSince(p));
    EXPECT_FALSE(doc.hasUnsavedChanges());

    // Both contents are 1600 bytes long, so the change cannot be told from the length of the file.
    ASSERT_TRUE(writeFile(p, patternedFile()));
    EXPECT_TRUE(doc.changedOnDiskSince(p));
    ASSERT_TRUE(QFile::remove(p));
    EXPECT_EQ(doc.fileState(), State::Gone);
    // The path is still remembered, as the next check shows, but with no file there the document
    // no longer counts it as its own.
    EXPECT_FALSE(doc.isOwnFile(p));
    EXPECT_EQ(doc.pathText(), QDir::toNativeSeparators(p));
}

TEST_F(OpenDocumentTest, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas)
{
    const QString p = written(u"a.npc"_s, patternedFile());
    ASSERT_EQ(doc.open(p).status, ReadStatus::Ok);
    // An edit is pending before the failed opens, so a document that was reset or loaded again
    // from disk would show up as a changed text, a lost unsaved state or an empty history.
    commitFirstByte(2, u"EE"_s);
    const QString edited = doc.hex();
    EXPECT_EQ(doc.open(written(u"short.npc"_s, QByteArray(1599, '\0'))).status, ReadStatus::WrongSize);
    EXPECT_EQ(doc.open(path(u"none.npc"_s)).status, ReadStatus::ReadError);
    EXPECT_EQ(doc.open(dir.path()).status, ReadStatus::ReadError);
    EXPECT_EQ(doc.path(), p);
    EXPECT_EQ(doc.hex(), edited);
    EXPECT_TRUE(doc.hasUnsavedChanges());
    EXPECT_TRUE(doc.canUndo());
}

TEST_F(OpenDocumentTest, TheUntitledDocumentHasThePlaceholderAndNoFileUntilSaved)
{
    const QString other = written(u"a.npc"_s, patternedFile());
    ASSERT_EQ(doc.open(other).status, ReadStatus::Ok);
    // Created over an opened document on purpose: a path, stamp or bytes left from that file would
    // fail the checks that follow.
    doc.create();
    EXPECT_TRUE(doc.isUntitled());
    EXPECT_EQ(doc.path(), QString());
    EXPECT_EQ(doc.pathText(), u"...\\new.npc"_s);
    EXPECT_EQ(doc.fileName(), u"new.npc"_s);
    EXPECT_EQ(doc.fileState(), State::Untitled);
    EXPECT_EQ(doc.folder(), QString());
    EXPECT_FALSE(doc.isOwnFile(other));
    // The placeholder is text for display and must not be matched as if it were a path.
    EXPECT_FALSE(doc.isOwnFile(doc.pathText()));
    EXPECT_FALSE(doc.stamp().isValid());
    EXPECT_EQ(doc.bytes(), QByteArray(1600, '\0'));

    // Any file at the path it is saved to counts as changed: it knew no file.
    EXPECT_TRUE(doc.changedOnDiskSince(other));
    const QString target = path(u"105.npc"_s);
    // With a change committed first, the later check for no unsaved changes shows that the save
    // itself cleared them.
    commitFirstByte(1, u"01"_s);
    ASSERT_TRUE(doc.saveTo(target).ok());
    EXPECT_FALSE(doc.isUntitled());
    EXPECT_EQ(doc.path(), target);
    EXPECT_EQ(doc.fileName(), u"105.npc"_s);
    EXPECT_FALSE(doc.hasUnsavedChanges());
    // The save takes the stamp of the file it has just written; otherwise the program's own write
    // would be reported as a change by somebody else.
    EXPECT_FALSE(doc.changedOnDiskSince(target));
    EXPECT_EQ(readFile(target), doc.bytes());
}

TEST_F(OpenDocumentTest, AFailedSaveKeepsItsFileItsStampAndItsChanges)
{
    const QString p = written(u"a.npc"_s, patternedFile());
    ASSERT_EQ(doc.open(p).status, ReadStatus::Ok);
    const FileStamp stamp = doc.stamp();
    commitFirstByte(1, u"EE"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.npc"_s));
    // Two targets that cannot be written: the first is a directory, the second treats the file
    // a.npc as if it were a folder.
    for (const QString& target : QStringList{path(u"folder.npc"_s), p + u"/inside.npc"_s}) {
        EXPECT_FALSE(doc.saveTo(target).ok()) << qPrintable(target);
        EXPECT_EQ(doc.path(), p);
        EXPECT_EQ(doc.stamp(), stamp);
        EXPECT_TRUE(doc.hasUnsavedChanges());
    }
    // The committed edit lives in memory alone, so the opened file must still hold its first
    // contents after both failures.
    EXPECT_EQ(readFile(p), patternedFile());
}

TEST_F(OpenDocumentTest, TheHistoryStepsThroughCommittedChangesAndStartsAgainWithEachDocument)
{
    const QString p = written(u"a.npc"_s, patternedFile());
    ASSERT_EQ(doc.open(p).status, ReadStatus::Ok);
    // Cells committed unchanged make no step.
    doc.showRecord(3);
    doc.commitCells(doc.cellsOfRecord(3));
    EXPECT_FALSE(doc.canUndo());

    commitFirstByte(3, u"AA"_s);
    commitFirstByte(7, u"BB"_s);
    const QString last = doc.hex();
    // Undo returns the record of the step it took back, here the latest, and nullopt once no step
    // is left.
    EXPECT_EQ(doc.undo(), std::optional<int>(7));
    // After an undo no record is shown, so cells read before it cannot be committed over the
    // restored text.
    EXPECT_EQ(doc.shownRecord(), 0);
    EXPECT_TRUE(doc.slot(7) == documentOf(patternedFile()).slot(7));
    EXPECT_EQ(doc.undo(), std::optional<int>(3));
    // Stepping back to the opened contents clears the unsaved state, so it cannot be a flag that
    // edits set and a save alone resets.
    EXPECT_FALSE(doc.hasUnsavedChanges());
    EXPECT_EQ(doc.undo(), std::nullopt);
    EXPECT_EQ(doc.redo(), std::optional<int>(3));
    EXPECT_EQ(doc.redo(), std::optional<int>(7));
    EXPECT_EQ(doc.hex(), last);
    EXPECT_EQ(doc.redo(), std::nullopt);

    // A save keeps the history; a new document starts its own.
    ASSERT_TRUE(doc.saveTo(p).ok());
    EXPECT_TRUE(doc.canUndo());
    ASSERT_EQ(doc.undo(), std::optional<int>(7));
    // The saved contents include the change to record 7, so undoing it moves the document away
    // from its file again.
    EXPECT_TRUE(doc.hasUnsavedChanges());
    doc.create();
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.canRedo());
}

// Records `a` and `b` of `hex` (a Ja2Ub text) with byte 1 set to `value`.
QString withFirstBytes(QString hex, int a, int b, const QString& value)
{
    // The same number may be given twice, as in (3, 3): the second pass writes the same two digits
    // over the first. Positions count from 1 and string indexes from 0, hence the minus one below.
    for (int record : {a, b})
        hex.replace(byteCharPosition(FileKind::Ja2Ub, record, 1) - 1, 2, value);
    return hex;
}

TEST_F(OpenDocumentTest, AnAppliedTextIsOneStepThatNamesItsRecordHoweverManyItTouches)
{
    const QString p = written(u"a.npc"_s, patternedFile());
    ASSERT_EQ(doc.open(p).status, ReadStatus::Ok);
    const QString opened = doc.hex();
    doc.showRecord(9);

    const QString changed = withFirstBytes(opened, 2, 40, u"EE"_s);
    ASSERT_TRUE(doc.applyText(changed, 40));
    EXPECT_EQ(doc.hex(), changed);
    EXPECT_EQ(doc.bytes(), hexToBytes(changed));
    // The slots are cut from the new text, and the cells belong to no record any more.
    EXPECT_TRUE(doc.slot(2).startsWith(u"EE"_s));
    EXPECT_TRUE(doc.slot(40).startsWith(u"EE"_s));
    EXPECT_EQ(doc.shownRecord(), 0);
    // Records 2 and 40 both changed, yet they make one step, filed under the record passed to
    // applyText.
    EXPECT_EQ(doc.history().undoCount(), 1);
    EXPECT_TRUE(doc.hasUnsavedChanges());

    // Cells committed now go nowhere: no record is shown.
    Cells stale = doc.cellsOfRecord(9);
    cellAt(stale, 1) = u"77"_s;
    doc.commitCells(stale);
    EXPECT_EQ(doc.hex(), changed);

    // One undo puts back both records and names the record the step named.
    EXPECT_EQ(doc.undo(), std::optional<int>(40));
    EXPECT_EQ(doc.hex(), opened);
    EXPECT_FALSE(doc.hasUnsavedChanges());
    EXPECT_FALSE(doc.canUndo());
    EXPECT_EQ(doc.redo(), std::optional<int>(40));
    EXPECT_EQ(doc.hex(), changed);

    // A new step after an undo drops the step that could have been redone.
    ASSERT_TRUE(doc.undo());
    ASSERT_TRUE(doc.applyText(withFirstBytes(opened, 3, 3, u"01"_s), 3));
    EXPECT_FALSE(doc.canRedo());
    EXPECT_EQ(doc.undo(), std::optional<int>(3));
    EXPECT_EQ(doc.hex(), opened);
}

TEST_F(OpenDocumentTest, AnAppliedTextKeepsTheKindAndTakesOnlyAWholeTextThatChangesSomething)
{
    // Before the first document there is nothing to change.
    EXPECT_FALSE(doc.applyText(QString(npc::HexLength, u'0'), 1));
    EXPECT_FALSE(doc.isLoaded());

    const QString p = written(u"058.npc"_s, bukaFile());
    ASSERT_EQ(doc.open(p).status, ReadStatus::Ok);
    const QString opened = doc.hex();
    const quint64 revision = doc.revision();
    struct Case {
        const char* name;
        QString hex;
        int record;
    };
    // A whole text has 3200 digits, two for each of 1600 bytes, so the second and third cases have
    // 3199 and 3201.
    const Case refused[] = {
        {"the same text", opened, 5},
        {"a digit short", opened.left(npc::HexLength - 1), 5},
        {"a digit too many", opened + u'0', 5},
        {"no text", QString(), 5},
        {"record 0", u"00"_s + opened.mid(2), 0},
        {"record 51", u"00"_s + opened.mid(2), 51},
    };
    for (const Case& c : refused) {
        // Shown again in each round, so that the final check for 0 proves that even a refused text
        // takes the cells off their record.
        doc.showRecord(5);
        EXPECT_FALSE(doc.applyText(c.hex, c.record)) << c.name;
        EXPECT_EQ(doc.hex(), opened) << c.name;
        EXPECT_FALSE(doc.canUndo()) << c.name;
        EXPECT_EQ(doc.revision(), revision) << c.name;
        EXPECT_EQ(doc.shownRecord(), 0) << c.name;
    }

    // A text whose first bytes are no Buka header: the document stays Buka, its header as it was,
    // and the records take the rest of the text.
    QString headless = opened;
    headless.replace(0, 8, u"00000000"_s);
    headless.replace(byteCharPosition(FileKind::Buka, 1, 1) - 1, 2, u"AB"_s);
    // The kind belongs to the document and is not worked out again from the applied text. The
    // first 8 digits, the 4 header bytes, are kept from the document, and the text counts from
    // digit 8 on.
    ASSERT_TRUE(doc.applyText(headless, 1));
    EXPECT_EQ(doc.kind(), FileKind::Buka);
    EXPECT_TRUE(doc.hex().startsWith(HeaderText));
    EXPECT_EQ(doc.hex().mid(8), headless.mid(8));
    EXPECT_EQ(byteAt(doc.cellsOfRecord(1), 1), 0xAB);
    // Both kinds have the same file length, so the room the Buka header takes at the front is
    // missing from the last record.
    EXPECT_EQ(doc.slot(50).size(), 2 * npc::ShortRecordBytes);
}

// The revision tells the other windows whether anything of the document changed: each step
// here says whether it moves the revision on.
TEST_F(OpenDocumentTest, TheRevisionMovesOnWithEveryChangeAndOnlyThen)
{
    const QString a = written(u"a.npc"_s, patternedFile());
    const QString bad = written(u"short.npc"_s, QByteArray(1599, '\0'));
    struct Step {
        const char* name;
        // Returns void because the ASSERT macros in the steps need that. A failed ASSERT leaves
        // just its own step, and the loop goes on to the revision check.
        std::function<void()> act;
        bool moves;
    };
    // The steps share one document and run in this order, each starting from what the one before
    // left: redo needs the undo above it, and b.npc has to be saved before it can be opened.
    // Moving to another file counts as a change even with the same bytes, and so does loading
    // equal contents again.
    const std::vector<Step> steps = {
        {"open", [&] { ASSERT_EQ(doc.open(a).status, ReadStatus::Ok); }, true},
        {"cells committed unchanged", [&] { doc.showRecord(4); doc.commitCells(doc.cellsOfRecord(4)); }, false},
        {"showing a record", [&] { doc.showRecord(6); }, false},
        {"a changed cell committed", [&] { commitFirstByte(4, u"C4"_s); }, true},
        {"the same cell committed again", [&] { commitFirstByte(4, u"C4"_s); }, false},
        {"the same text applied", [&] { EXPECT_FALSE(doc.applyText(doc.hex(), 4)); }, false},
        {"a changed text applied", [&] { ASSERT_TRUE(doc.applyText(withFirstBytes(doc.hex(), 8, 9, u"99"_s), 8)); }, true},
        {"undo", [&] { ASSERT_TRUE(doc.undo()); }, true},
        {"redo", [&] { ASSERT_TRUE(doc.redo()); }, true},
        {"redo with nothing to redo", [&] { ASSERT_FALSE(doc.redo()); }, false},
        {"saved to its own file", [&] { ASSERT_TRUE(doc.saveTo(a).ok()); }, false},
        {"counted as saved", [&] { doc.markSaved(); }, false},
        {"saved to another file", [&] { ASSERT_TRUE(doc.saveTo(path(u"b.npc"_s)).ok()); }, true},
        {"a failed save elsewhere", [&] { ASSERT_FALSE(doc.saveTo(dir.path()).ok()); }, false},
        {"an open that fails", [&] { ASSERT_EQ(doc.open(bad).status, ReadStatus::WrongSize); }, false},
        {"the same file opened again", [&] { ASSERT_EQ(doc.open(path(u"b.npc"_s)).status, ReadStatus::Ok); }, true},
        {"new", [&] { doc.create(); }, true},
        {"new again", [&] { doc.create(); }, true},
        {"new with bytes", [&] { doc.createWith(bukaFile()); }, true},
    };
    for (const Step& step : steps) {
        const quint64 before = doc.revision();
        step.act();
        // The revision must rise by exactly one, so an action that counted its change twice would
        // fail as well.
        if (step.moves)
            EXPECT_EQ(doc.revision(), before + 1) << step.name;
        else
            EXPECT_EQ(doc.revision(), before) << step.name;
    }
}

} // namespace
