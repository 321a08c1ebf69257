// The document open in the editor: where it belongs, what its file held, its saved state and
// its history, through opening, creating, saving and undoing.

#include "document/open_document.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

using State = OpenDocument::FileState;

class OpenDocumentTest : public testing::Test {
protected:
    QTemporaryDir dir;
    OpenDocument doc;

    QString path(const QString& name) const { return dir.filePath(name); }
    QString written(const QString& name, const QByteArray& bytes) const
    {
        EXPECT_TRUE(writeFile(path(name), bytes));
        return path(name);
    }
    // Changes byte 1 of record `record` through the cells, as the window commits them.
    void commitFirstByte(int record, const QString& cell)
    {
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
    EXPECT_EQ(doc.fileState(), State::Gone);
    EXPECT_EQ(doc.folder(), QString());
    EXPECT_FALSE(doc.saveTo(path(u"a.npc"_s)).ok());
    EXPECT_FALSE(QFile::exists(path(u"a.npc"_s)));
}

TEST_F(OpenDocumentTest, OpenedFromAFileItBelongsToThatFileUntilItGoes)
{
    const QString p = written(u"058.npc"_s, bukaFile());
    ASSERT_EQ(doc.open(p).status, ReadStatus::Ok);
    EXPECT_EQ(doc.kind(), FileKind::Buka);
    EXPECT_EQ(doc.path(), p);
    EXPECT_EQ(doc.pathText(), p);
    EXPECT_EQ(doc.fileName(), u"058.npc"_s);
    EXPECT_EQ(doc.fileState(), State::Exists);
    EXPECT_EQ(doc.folder(), dir.path());
    EXPECT_TRUE(doc.isOwnFile(p));
    EXPECT_TRUE(doc.isOwnFile(dir.path() + u"/./058.npc"_s));
    EXPECT_FALSE(doc.changedOnDiskSince(p));
    EXPECT_FALSE(doc.hasUnsavedChanges());

    ASSERT_TRUE(writeFile(p, patternedFile()));
    EXPECT_TRUE(doc.changedOnDiskSince(p));
    ASSERT_TRUE(QFile::remove(p));
    EXPECT_EQ(doc.fileState(), State::Gone);
    EXPECT_FALSE(doc.isOwnFile(p));
    EXPECT_EQ(doc.pathText(), p);
}

TEST_F(OpenDocumentTest, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas)
{
    const QString p = written(u"a.npc"_s, patternedFile());
    ASSERT_EQ(doc.open(p).status, ReadStatus::Ok);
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
    doc.create();
    EXPECT_TRUE(doc.isUntitled());
    EXPECT_EQ(doc.path(), QString());
    EXPECT_EQ(doc.pathText(), u"...\\new.npc"_s);
    EXPECT_EQ(doc.fileName(), u"new.npc"_s);
    EXPECT_EQ(doc.fileState(), State::Untitled);
    EXPECT_EQ(doc.folder(), QString());
    EXPECT_FALSE(doc.isOwnFile(other));
    EXPECT_FALSE(doc.isOwnFile(doc.pathText()));
    EXPECT_FALSE(doc.stamp().isValid());
    EXPECT_EQ(doc.bytes(), QByteArray(1600, '\0'));

    // Any file at the path it is saved to counts as changed: it knew no file.
    EXPECT_TRUE(doc.changedOnDiskSince(other));
    const QString target = path(u"105.npc"_s);
    commitFirstByte(1, u"01"_s);
    ASSERT_TRUE(doc.saveTo(target).ok());
    EXPECT_FALSE(doc.isUntitled());
    EXPECT_EQ(doc.path(), target);
    EXPECT_EQ(doc.fileName(), u"105.npc"_s);
    EXPECT_FALSE(doc.hasUnsavedChanges());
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
    for (const QString& target : QStringList{path(u"folder.npc"_s), p + u"/inside.npc"_s}) {
        EXPECT_FALSE(doc.saveTo(target).ok()) << qPrintable(target);
        EXPECT_EQ(doc.path(), p);
        EXPECT_EQ(doc.stamp(), stamp);
        EXPECT_TRUE(doc.hasUnsavedChanges());
    }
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
    EXPECT_EQ(doc.undo(), std::optional<int>(7));
    EXPECT_EQ(doc.shownRecord(), 0);
    EXPECT_TRUE(doc.slot(7) == documentOf(patternedFile()).slot(7));
    EXPECT_EQ(doc.undo(), std::optional<int>(3));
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
    EXPECT_TRUE(doc.hasUnsavedChanges());
    doc.create();
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.canRedo());
}

} // namespace
