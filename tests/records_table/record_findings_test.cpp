// The marks of the records table: the open document's bytes, unsaved ones included, judged
// within the other NPC files of its folder as they are on disk, the folder read once and again
// after one of its files is written.

#include "records_table/record_findings.h"
#include "records_table/records_table_model.h"

#include "semantics/field_table.h"
#include "support/language_scope.h"
#include "support/npc_bytes.h"
#include "support/qstring_print.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A record by the bytes the tests change; the rest are a plain record's: approach 1, phrase 0
// once, no conditions, no hand-over.
struct Rec {
    int approach = 1, quest = 0xFF, nextNpc = 0xFF, nextRecord = 0xFF;
};

// A JA2 file with these records at their indices (0..49), the rest empty.
QByteArray fileOf(const std::map<int, Rec>& records)
{
    QByteArray b(npc::FileSize, '\0');
    for (const auto& [index, r] : records) {
        QByteArray fields = QByteArray::fromHex("00000000FFFFFFFFFF00FF01000001FFFFFFFF00FFFF0000FFFF0000");
        fields[8] = static_cast<char>(r.quest);
        fields[11] = static_cast<char>(r.approach);
        fields[17] = static_cast<char>(r.nextNpc);
        fields[18] = static_cast<char>(r.nextRecord);
        b.replace(index * 32, fields.size(), fields);
    }
    return b;
}

// A finding as a test names it: the record (1..50), the field's heading, its weight.
struct Mark {
    int record;
    QString heading;
    reach::Severity severity;
    bool operator==(const Mark&) const = default;
};

void PrintTo(const Mark& m, std::ostream* os)
{
    *os << "Record #" << m.record << " " << m.heading.toStdString()
        << (m.severity == reach::Severity::Error ? " error" : " warning");
}

std::vector<Mark> marksOf(const QList<reach::Finding>& findings)
{
    std::vector<Mark> marks;
    for (const reach::Finding& f : findings)
        marks.push_back({f.record + 1, Fields[static_cast<size_t>(f.field)].headingText(), f.severity});
    return marks;
}

constexpr int Carlos = 58;

const Rec HandOverOnly{10};
Rec handsOverTo(int npc, int index)
{
    return Rec{1, 0xFF, npc, index};
}

const auto W = reach::Severity::Warning;
const auto E = reach::Severity::Error;

class RecordFindingsTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testing_npc::writeFile(path, bytes));
        return path;
    }
    QTemporaryDir dir;
    RecordFindings findings;
};

// Where the document's hand-over-only records are reached from: the folder's files on disk,
// its own records (byte 18 = 01, or its own number), the engine's calls for its character.
TEST_F(RecordFindingsTest, ARecordIsJudgedWithinTheFolderAndTheEnginesCalls)
{
    // Ira's file hands over to Carlos's Record #3.
    write(u"059.npc"_s, fileOf({{0, handsOverTo(Carlos, 2)}}));
    const QByteArray doc = fileOf({{2, HandOverOnly}, {3, HandOverOnly}, {8, HandOverOnly}, {20, {1, 30}}});
    const struct {
        const char* name;
        QString folder;
        QString fileName;
        QByteArray bytes;
        std::vector<Mark> marks;
    } cases[] = {
        {"in its folder: Record #3 is handed over to from 059.npc", dir.path(), u"058.npc"_s, doc,
         {{4, u"Byte 12"_s, W}, {9, u"Byte 12"_s, W}, {21, u"Byte 09"_s, E}}},
        {"alone, untitled: nothing hands over to Record #3", QString(), u"new.npc"_s, doc,
         {{3, u"Byte 12"_s, W}, {4, u"Byte 12"_s, W}, {9, u"Byte 12"_s, W}, {21, u"Byte 09"_s, E}}},
        {"another character's file name: 059.npc hands over to 058's record, not to this one", dir.path(),
         u"060.npc"_s, doc, {{3, u"Byte 12"_s, W}, {4, u"Byte 12"_s, W}, {9, u"Byte 12"_s, W}, {21, u"Byte 09"_s, E}}},
        {"Maria's file: the engine fires her Record #9", QString(), u"088.npc"_s, doc,
         {{3, u"Byte 12"_s, W}, {4, u"Byte 12"_s, W}, {21, u"Byte 09"_s, E}}},
        {"the document's own record hands over (byte 18 = 01), its name telling no character", QString(),
         u"new.npc"_s, fileOf({{0, handsOverTo(1, 3)}, {3, HandOverOnly}}), {}},
        {"its own record hands over by its number", dir.path(), u"058.npc"_s,
         fileOf({{0, handsOverTo(Carlos, 3)}, {3, HandOverOnly}}), {}},
        {"not an NPC file's size: nothing is judged", QString(), u"new.npc"_s, doc.left(1500), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marksOf(findings.findings(c.folder, c.fileName, c.bytes)), c.marks) << c.name;
}

// The document's own file on disk plays no part: its unsaved bytes are what is judged, in
// its place among the folder's files.
TEST_F(RecordFindingsTest, TheUnsavedBytesCountNotTheDocumentsFileOnDisk)
{
    // On disk, Carlos's Record #1 hands over to his Record #4; in the editor it no longer does.
    write(u"058.npc"_s, fileOf({{0, handsOverTo(Carlos, 3)}, {3, HandOverOnly}}));
    const QByteArray edited = fileOf({{0, {}}, {3, HandOverOnly}});
    EXPECT_EQ(marksOf(findings.findings(dir.path(), u"058.npc"_s, edited)), (std::vector<Mark>{{4, u"Byte 12"_s, W}}));

    // On disk nothing hands over; in the editor it does.
    write(u"058.npc"_s, fileOf({{3, HandOverOnly}}));
    RecordFindings fresh;
    EXPECT_EQ(marksOf(fresh.findings(dir.path(), u"058.npc"_s, fileOf({{0, handsOverTo(1, 3)}, {3, HandOverOnly}}))),
              std::vector<Mark>{});
}

TEST_F(RecordFindingsTest, TheFolderIsReadOnceAndAgainAfterOneOfItsFilesIsWritten)
{
    const QString ira = write(u"059.npc"_s, fileOf({{0, handsOverTo(Carlos, 3)}}));
    const QByteArray doc = fileOf({{3, HandOverOnly}});
    const auto marks = [&](const QByteArray& bytes) { return marksOf(findings.findings(dir.path(), u"058.npc"_s, bytes)); };
    EXPECT_EQ(marks(doc), std::vector<Mark>{});
    EXPECT_EQ(findings.folderReads(), 1);

    // Edits of the document: the folder's files are not read again.
    const QByteArray edited = fileOf({{3, HandOverOnly}, {4, HandOverOnly}});
    EXPECT_EQ(marks(edited), (std::vector<Mark>{{5, u"Byte 12"_s, W}}));
    EXPECT_EQ(marks(doc), std::vector<Mark>{});
    EXPECT_EQ(findings.folderReads(), 1);

    // Ira's file changes on disk behind the editor's back: kept as read until a file of the
    // folder is written by the editor.
    write(u"059.npc"_s, fileOf({{0, {}}}));
    EXPECT_EQ(marks(doc), std::vector<Mark>{});
    // Written elsewhere, or the document's own file: nothing the marks are made from.
    QTemporaryDir elsewhere;
    findings.fileWritten(elsewhere.filePath(u"059.npc"_s));
    findings.fileWritten(dir.filePath(u"058.npc"_s));
    findings.fileWritten(dir.filePath(u"notes.txt"_s));
    EXPECT_EQ(marks(doc), std::vector<Mark>{});
    EXPECT_EQ(findings.folderReads(), 1);
    findings.fileWritten(ira);
    EXPECT_EQ(marks(doc), (std::vector<Mark>{{4, u"Byte 12"_s, W}}));
    EXPECT_EQ(findings.folderReads(), 2);

    // A new file of the folder (written by the editor, say by Save as) counts from then on.
    findings.fileWritten(write(u"060.npc"_s, fileOf({{0, handsOverTo(Carlos, 3)}})));
    EXPECT_EQ(marks(doc), std::vector<Mark>{});
    EXPECT_EQ(findings.folderReads(), 3);

    // The document saved as another character's file: the folder is taken without that file.
    EXPECT_EQ(marksOf(findings.findings(dir.path(), u"060.npc"_s, fileOf({{3, HandOverOnly}}))),
              (std::vector<Mark>{{4, u"Byte 12"_s, W}}));
    EXPECT_EQ(findings.folderReads(), 4);
}

// A FIFO, a folder or a file of the wrong size named like an NPC file is left out, and does
// not make the marks wait.
TEST_F(RecordFindingsTest, WhatIsNotAnNpcFileInTheFolderIsLeftOut)
{
#ifdef Q_OS_UNIX
    ASSERT_EQ(mkfifo(dir.filePath(u"061.npc"_s).toLocal8Bit().constData(), 0644), 0);
#endif
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"062.npc"_s));
    write(u"063.npc"_s, fileOf({{0, handsOverTo(Carlos, 3)}}).left(1599));
    write(u"064.NPC"_s, fileOf({{0, handsOverTo(Carlos, 4)}}));
    EXPECT_EQ(marksOf(findings.findings(dir.path(), u"058.npc"_s, fileOf({{3, HandOverOnly}, {4, HandOverOnly}}))),
              (std::vector<Mark>{{4, u"Byte 12"_s, W}}));
}

TEST_F(RecordFindingsTest, TheTextsAreInTheLanguageInUse)
{
    const QByteArray doc = fileOf({{3, HandOverOnly}});
    const QString russian = findings.findings(QString(), u"058.npc"_s, doc).value(0).text;
    LanguageScope english(u"en"_s);
    const QString inEnglish = findings.findings(QString(), u"058.npc"_s, doc).value(0).text;
    EXPECT_TRUE(hasCyrillic(russian)) << russian;
    EXPECT_FALSE(inEnglish.isEmpty());
    EXPECT_FALSE(hasCyrillic(inEnglish)) << inEnglish;
}

// The table's marks: the weightiest finding of a row on its heading and its rule's cell, the
// findings' lines in their tooltips, only the rows whose findings change reported.
TEST(RecordsTableFindings, TheRowsOfRecordsWithFindingsAreMarked)
{
    RecordsTableModel model;
    const QAbstractItemModelTester checks(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QByteArray bytes = fileOf({{0, {}}, {3, HandOverOnly}, {20, {1, 30}}});
    model.refresh(testing_npc::documentOf(bytes));
    RecordFindings findings;
    const QList<reach::Finding> found = findings.findings(QString(), u"new.npc"_s, bytes);
    ASSERT_EQ(found.size(), 2);

    std::vector<int> changedRows;
    std::vector<int> changedHeadings;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        EXPECT_EQ(from.row(), to.row());
        EXPECT_EQ(from.column(), RecordsTableModel::RuleColumn);
        EXPECT_EQ(to.column(), RecordsTableModel::RuleColumn);
        changedRows.push_back(from.row());
    });
    QObject::connect(&model, &QAbstractItemModel::headerDataChanged, [&](Qt::Orientation o, int from, int to) {
        EXPECT_EQ(o, Qt::Vertical);
        EXPECT_EQ(from, to);
        changedHeadings.push_back(from);
    });
    model.setFindings(found);
    EXPECT_EQ(changedRows, (std::vector<int>{3, 20}));
    EXPECT_EQ(changedHeadings, (std::vector<int>{3, 20}));

    const QString rule3 = model.cellText(3, RecordsTableModel::RuleColumn);
    const struct {
        int row;
        int finding;
        QString headingTip;
    } cases[] = {
        {0, RecordsTableModel::NoFinding, u"Record #1"_s},
        {3, RecordsTableModel::WarningFinding, u"Record #4\nByte 12: "_s + found[0].text},
        {20, RecordsTableModel::ErrorFinding, u"Record #21\nByte 09: "_s + found[1].text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(model.headerData(c.row, Qt::Vertical, RecordsTableModel::FindingRole).toInt(), c.finding);
        EXPECT_EQ(model.index(c.row, RecordsTableModel::RuleColumn).data(RecordsTableModel::FindingRole).toInt(),
                  c.finding);
        EXPECT_EQ(model.index(c.row, 1).data(RecordsTableModel::FindingRole).toInt(), RecordsTableModel::NoFinding);
        EXPECT_EQ(model.headerData(c.row, Qt::Vertical, Qt::ToolTipRole).toString(), c.headingTip);
        // The rule's cell shows the rule; its tooltip has the findings after it.
        const QString tip = model.cellToolTip(c.row, RecordsTableModel::RuleColumn);
        const QString rule = model.cellText(c.row, RecordsTableModel::RuleColumn);
        EXPECT_EQ(tip, c.finding == RecordsTableModel::NoFinding
                           ? rule
                           : rule + u"\n\n"_s + c.headingTip.section(u'\n', 1));
    }
    EXPECT_FALSE(rule3.contains(found[0].text));

    // The same findings again: nothing to repaint. The record mended: its row alone.
    model.setFindings(found);
    EXPECT_EQ(changedRows.size(), 2u);
    model.setFindings({found[1]});
    EXPECT_EQ(changedRows, (std::vector<int>{3, 20, 3}));
    EXPECT_EQ(model.headerData(3, Qt::Vertical, RecordsTableModel::FindingRole).toInt(), RecordsTableModel::NoFinding);
    EXPECT_EQ(model.headerData(3, Qt::Vertical, Qt::ToolTipRole).toString(), u"Record #4"_s);
}

} // namespace
