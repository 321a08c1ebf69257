// A modder's folder of NPC files: which files it holds, find, check and links over them, and
// a scan one file at a time.

#include "folder/folder_files.h"
#include "support/qstring_print.h"
#include "folder/folder_queries.h"
#include "folder/folder_scan.h"

#include "document/npc_file.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_check.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace folder;

namespace folder {
void PrintTo(const FolderResult& r, std::ostream* os)
{
    *os << r.file << " #" << r.record << " " << r.heading() << ": " << r.text;
}
void PrintTo(const ReadFailure& f, std::ostream* os)
{
    *os << f.path << (f.isFolder ? " (folder)" : "") << " status " << static_cast<int>(f.status) << " "
        << f.errorString;
}
} // namespace folder

namespace {

const QByteArray Header("\x39\x00\x35\x00", 4);

using Changes = std::vector<std::pair<int, int>>;

// A record that fires and that neither check nor links have anything to say about: it says
// nothing, tests nothing and hands control nowhere.
// Fires once (02 00), on approach 0, so that neither a later copy of it is passed over nor a
// hand-over to it does nothing.
const int Quiet[32] = {0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x0C, 0x01, 0xFF,
                       0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Writes the quiet record with the changes (byte 1..32, value) as record `record` (1..50) of
// a file of the kind; the short record 50 of Buka takes its first 28 bytes.
void putRecord(QByteArray& bytes, FileKind kind, int record, const Changes& changes)
{
    const int start = (kind == FileKind::Buka ? 4 : 0) + 32 * (record - 1);
    const int length = kind == FileKind::Buka && record == 50 ? 28 : 32;
    for (int b = 1; b <= length; ++b)
        bytes[start + b - 1] = static_cast<char>(Quiet[b - 1]);
    for (const auto& [b, v] : changes)
        if (b <= length)
            bytes[start + b - 1] = static_cast<char>(v);
}

QByteArray emptyFile(FileKind kind)
{
    return kind == FileKind::Buka ? Header + QByteArray(1596, '\0') : QByteArray(1600, '\0');
}

struct Hit {
    int record;
    const char16_t* heading;
};

std::vector<std::pair<int, QString>> hitsOf(const QList<FolderResult>& results)
{
    std::vector<std::pair<int, QString>> hits;
    for (const FolderResult& r : results)
        hits.emplace_back(r.record, r.heading());
    return hits;
}

std::vector<std::pair<int, QString>> hitsOf(std::initializer_list<Hit> expected)
{
    std::vector<std::pair<int, QString>> hits;
    for (const Hit& h : expected)
        hits.emplace_back(h.record, QString::fromUtf16(h.heading));
    return hits;
}

class Folder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString root() const { return dir_.path(); }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString p = path(name);
        EXPECT_TRUE(testing_npc::writeFile(p, bytes)) << p;
        return p;
    }

    // The fixture folder of the links: 057.npc links to 060.NPC (upper-case), to the Buka file
    // 062.npc, to itself and to files that are not there; beside them a file of the wrong size,
    // a text file, a folder named like an NPC file and a subfolder with an NPC file.
    void makeLinkFolder()
    {
        QByteArray from = emptyFile(FileKind::Ja2Ub);
        putRecord(from, FileKind::Ja2Ub, 1, {{18, 60}, {19, 2}});    // record 3 of 060: lands
        putRecord(from, FileKind::Ja2Ub, 2, {{18, 61}, {19, 0}});    // no 061.npc
        putRecord(from, FileKind::Ja2Ub, 3, {{18, 60}, {19, 5}});    // record 6 of 060 is all zero
        putRecord(from, FileKind::Ja2Ub, 4, {{18, 62}, {19, 49}});   // Buka's short record 50: lands
        putRecord(from, FileKind::Ja2Ub, 5, {{18, 62}, {19, 0}});    // record 1 of 062: lands
        putRecord(from, FileKind::Ja2Ub, 6, {});                     // byte 18 FF: no link
        putRecord(from, FileKind::Ja2Ub, 7, {{18, 200}, {19, 0}});   // not an NPC number
        putRecord(from, FileKind::Ja2Ub, 8, {{18, 60}});             // byte 19 FF: the file is enough
        putRecord(from, FileKind::Ja2Ub, 9, {{18, 60}, {19, 50}});   // not a record number
        putRecord(from, FileKind::Ja2Ub, 10, {{18, 57}, {19, 0}});   // itself, record 1
        putRecord(from, FileKind::Ja2Ub, 11, {{18, 64}, {19, 0}});   // 064.npc is a folder: not judged
        putRecord(from, FileKind::Ja2Ub, 12, {{18, 63}, {19, 0}});   // 063.npc is in a subfolder
        putRecord(from, FileKind::Ja2Ub, 13, {{18, 0}, {19, 0}});    // the closest merc: no file
        putRecord(from, FileKind::Ja2Ub, 14, {{18, 1}, {19, 0}});    // the NPC itself, record 1: lands
        putRecord(from, FileKind::Ja2Ub, 15, {{18, 1}, {19, 20}});   // the NPC itself, record 21: empty
        // Records 16..50 are all zero: their byte 18 would be 00 if they were searched.
        write(u"057.npc"_s, from);

        QByteArray upper = emptyFile(FileKind::Ja2Ub);
        for (int n = 1; n <= 5; ++n)
            putRecord(upper, FileKind::Ja2Ub, n, {});
        write(u"060.NPC"_s, upper);

        QByteArray buka = emptyFile(FileKind::Buka);
        putRecord(buka, FileKind::Buka, 1, {});
        putRecord(buka, FileKind::Buka, 50, {{18, 61}, {19, 0}}); // short, read from its 28 bytes: no 061.npc
        write(u"062.npc"_s, buka);

        write(u"broken.npc"_s, QByteArray(1599, '\0'));
        write(u"notes.txt"_s, from);
        ASSERT_TRUE(QDir(root()).mkpath(u"064.npc"_s));
        ASSERT_TRUE(QDir(root()).mkpath(u"sub"_s));
        write(u"sub/063.npc"_s, from);
    }

    QList<FolderResult> expectedLinksOf057(const QString& file) const
    {
        return {
            {file, 2, 13, u"no 061.npc in this folder"_s},
            {file, 3, 14, u"Record #6 of 060.npc is empty"_s},
            {file, 12, 13, u"no 063.npc in this folder"_s},
            {file, 15, 14, u"Record #21 of this file is empty"_s},
        };
    }

private:
    QTemporaryDir dir_;
};

TEST_F(Folder, ListsItsNpcFilesInAnyLetterCaseInNameOrderAndNotInSubfolders)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "A.Npc beside a.npc needs a case-sensitive file system";
#else
    makeLinkFolder();
    write(u"A.Npc"_s, emptyFile(FileKind::Ja2Ub));
    write(u"a.npc"_s, emptyFile(FileKind::Ja2Ub));
    write(u"x.npcs"_s, emptyFile(FileKind::Ja2Ub));
    write(u".hidden.npc"_s, emptyFile(FileKind::Ja2Ub));
    // Every entry so named, whatever it is: reading it tells (the folder 064.npc included).
    EXPECT_EQ(npcFileNames(root()), (QStringList{u".hidden.npc"_s, u"057.npc"_s, u"060.NPC"_s, u"062.npc"_s, u"064.npc"_s,
                                                 u"A.Npc"_s, u"a.npc"_s, u"broken.npc"_s}));
    EXPECT_TRUE(npcFileNames(path(u"none"_s)).isEmpty());
#endif
}

TEST_F(Folder, ANamedPipeInTheFolderIsNoFileAndGivenByNameFailsWithoutWaiting)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs are POSIX only";
#else
    const QString pipe = path(u"070.npc"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    write(u"071.npc"_s, emptyFile(FileKind::Ja2Ub));
    EXPECT_EQ(npcFileNames(root()), (QStringList{u"070.npc"_s, u"071.npc"_s})); // listed, never opened

    alarm(20); // opening the pipe would wait for a writer for ever: end the test program instead
    std::vector<FolderScan> scans;
    scans.push_back(FolderScan::find({pipe}, {CriterionKind::Npc, 0}));
    scans.push_back(FolderScan::check({pipe}));
    scans.push_back(FolderScan::links({pipe}));
    for (FolderScan& scan : scans) {
        const ScanReport report = scan.run();
        ASSERT_EQ(report.failures.size(), 1);
        EXPECT_EQ(report.failures[0].path, pipe);
        // A pipe has no length: the size refusal of a zero-length file, with its reason.
        EXPECT_EQ(report.failures[0].status, ReadStatus::WrongSize);
        EXPECT_FALSE(report.failures[0].errorString.isEmpty());
    }
    alarm(0);
#endif
}

TEST(FolderNames, PathsAndNpcFileNames)
{
    EXPECT_EQ(joinedPath(u"mods"_s, u"057.npc"_s), u"mods/057.npc"_s);
    EXPECT_EQ(joinedPath(u"mods/"_s, u"057.npc"_s), u"mods/057.npc"_s);
    EXPECT_EQ(joinedPath(u"."_s, u"057.npc"_s), u"./057.npc"_s);
    EXPECT_EQ(folderOfFile(u"mods/057.npc"_s), u"mods"_s);
    EXPECT_EQ(folderOfFile(u"057.npc"_s), u"."_s);

    EXPECT_EQ(npcFileName(0), u"000.npc"_s);
    EXPECT_EQ(npcFileName(60), u"060.npc"_s);
    EXPECT_EQ(npcFileName(169), u"169.npc"_s);
    const struct {
        const char16_t* name;
        std::optional<int> npc;
    } cases[] = {
        {u"060.npc", 60}, {u"060.NPC", 60}, {u"000.nPc", 0}, {u"169.npc", 169}, {u"170.npc", std::nullopt},
        {u"60.npc", std::nullopt}, {u"0060.npc", std::nullopt}, {u"06a.npc", std::nullopt},
        {u"060.npcx", std::nullopt}, {u"060_npc", std::nullopt}, {u"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(npcNumberOfFileName(QStringView(c.name)), c.npc) << QString::fromUtf16(c.name);
}

TEST(FolderRecords, CellsFromBytesAreTheDocumentsCellsAndEmptyRecordsAreKnown)
{
    for (const QByteArray& file : {testing_npc::patternedFile(), testing_npc::bukaFile()}) {
        NpcDocument document;
        document.loadBytes(file);
        for (int n = 1; n <= npc::RecordCount; ++n) {
            const QByteArrayView record = recordBytes(file, document.Kind, n);
            EXPECT_EQ(cellsOfBytes(record), document.cellsOfRecord(n)) << "record " << n;
            // Buka's short record 50 holds data on its 28 bytes.
            EXPECT_FALSE(isEmptyRecord(file, document.Kind, n)) << "record " << n;
            EXPECT_FALSE(isEmptyRecord(NpcFileView(file).record(n))) << "record " << n;
        }
    }
    QByteArray bytes = emptyFile(FileKind::Ja2Ub);
    EXPECT_TRUE(isEmptyRecord(bytes, FileKind::Ja2Ub, 1));
    bytes[31] = 1; // the last byte of record 1
    EXPECT_FALSE(isEmptyRecord(bytes, FileKind::Ja2Ub, 1));
    EXPECT_TRUE(isEmptyRecord(bytes, FileKind::Ja2Ub, 2));
}

TEST_F(Folder, LinksReportMissingFilesAndEmptyRecordsAndLandOnTheRest)
{
    makeLinkFolder();
    FolderScan scan = FolderScan::links({root()});
    EXPECT_EQ(scan.stepCount(), 5); // 057.npc, 060.NPC, 062.npc, 064.npc, broken.npc
    const ScanReport report = scan.run();
    EXPECT_TRUE(report.complete);
    const QList<FolderResult> of062 = {{path(u"062.npc"_s), 50, 13, u"no 061.npc in this folder"_s}};
    EXPECT_EQ(report.results, expectedLinksOf057(path(u"057.npc"_s)) + of062);
    // The folder 064.npc once (as 057.npc's target, not again as an entry), broken.npc once.
    ASSERT_EQ(report.failures.size(), 2);
    EXPECT_EQ(report.failures[0],
              (ReadFailure{path(u"064.npc"_s), false, ReadStatus::ReadError, u"not a regular file (a directory)"_s}));
    EXPECT_EQ(report.failures[1].path, path(u"broken.npc"_s));
    EXPECT_EQ(report.failures[1].status, ReadStatus::WrongSize);
}

TEST_F(Folder, LinksOfAFileGivenByNameLookInItsFolder)
{
    makeLinkFolder();
    const QString file = path(u"057.npc"_s);
    const ScanReport report = FolderScan::links({file}).run();
    EXPECT_EQ(report.results, expectedLinksOf057(file));
    // The target that is a folder; broken.npc is no target and was not asked for.
    ASSERT_EQ(report.failures.size(), 1);
    EXPECT_EQ(report.failures[0].path, path(u"064.npc"_s));

    // The copy in the subfolder looks in the subfolder, which holds only itself.
    const QList<FolderResult> sub = FolderScan::links({path(u"sub"_s)}).run().results;
    ASSERT_FALSE(sub.isEmpty());
    EXPECT_EQ(sub[0], (FolderResult{path(u"sub/063.npc"_s), 1, 13, u"no 060.npc in this folder"_s}));
}

TEST_F(Folder, ATargetThatCannotBeReadIsReportedOnceAndItsLinksAreNotJudged)
{
    QByteArray from = emptyFile(FileKind::Ja2Ub);
    putRecord(from, FileKind::Ja2Ub, 1, {{18, 61}, {19, 3}});
    putRecord(from, FileKind::Ja2Ub, 2, {{18, 61}, {19, 4}});
    write(u"057.npc"_s, from);
    write(u"061.npc"_s, QByteArray(1601, '\0'));

    // Named alone, the file's targets are read on demand; both runs report 061.npc once.
    for (const QStringList& paths : {QStringList{root()}, QStringList{path(u"057.npc"_s)}}) {
        FolderScan scan = FolderScan::links(paths);
        const ScanReport report = scan.run();
        EXPECT_TRUE(report.results.isEmpty()) << paths.join(u' ');
        ASSERT_EQ(report.failures.size(), 1) << paths.join(u' ');
        EXPECT_EQ(report.failures[0].path, path(u"061.npc"_s));
        EXPECT_EQ(report.failures[0].status, ReadStatus::WrongSize);
    }
}

TEST_F(Folder, TheSameFileNamedTwiceIsAnsweredTwice)
{
    makeLinkFolder();
    const QString file = path(u"057.npc"_s);
    const ScanReport report = FolderScan::links({file, file}).run();
    EXPECT_EQ(report.results, expectedLinksOf057(file) + expectedLinksOf057(file));
}

TEST(FolderLinks, TheLookupIsAskedOnlyForNpcNumbersAndTheTargetsBytesDecide)
{
    QByteArray from = emptyFile(FileKind::Ja2Ub);
    putRecord(from, FileKind::Ja2Ub, 1, {{18, 169}, {19, 0}});
    putRecord(from, FileKind::Ja2Ub, 2, {{18, 170}, {19, 0}});
    putRecord(from, FileKind::Ja2Ub, 3, {{18, 5}, {19, 49}});
    QByteArray lastOnly = emptyFile(FileKind::Ja2Ub);
    putRecord(lastOnly, FileKind::Ja2Ub, 50, {});

    // 169 cannot be read, so its record is not judged; record 50 of 005.npc holds data.
    std::vector<int> asked;
    const auto lookup = [&](int npc) {
        asked.push_back(npc);
        return LinkTarget{true, npc == 5 ? std::optional<QByteArray>(lastOnly) : std::nullopt};
    };
    EXPECT_TRUE(linksOfRecords(u"f"_s, from, lookup).isEmpty());
    EXPECT_EQ(asked, (std::vector<int>{169, 5}));

    const QByteArray zero = emptyFile(FileKind::Ja2Ub);
    EXPECT_EQ(linksOfRecords(u"f"_s, from, [&](int) { return LinkTarget{true, zero}; }),
              (QList<FolderResult>{{u"f"_s, 1, 14, u"Record #1 of 169.npc is empty"_s},
                                   {u"f"_s, 3, 14, u"Record #50 of 005.npc is empty"_s}}));
    EXPECT_EQ(linksOfRecords(u"f"_s, from, [](int) { return LinkTarget{}; }),
              (QList<FolderResult>{{u"f"_s, 1, 13, u"no 169.npc in this folder"_s},
                                   {u"f"_s, 3, 13, u"no 005.npc in this folder"_s}}));
}

// --- find

class Find : public Folder {
protected:
    // Records that hold the numbers 45 (item), 120 (fact), 7 (quest) and 60 (NPC) in various
    // fields; record 1 is all zero and record 50 holds them all but is Buka's short record.
    QByteArray searchedFile(FileKind kind)
    {
        QByteArray bytes = emptyFile(kind);
        putRecord(bytes, kind, 2, {{3, 45}, {23, 45}, {5, 120}, {6, 0}, {12, 45}});
        putRecord(bytes, kind, 3, {{7, 120}, {8, 0}, {21, 120}, {22, 0}, {23, 45}, {24, 45}}); // 45 + 256 * 45
        putRecord(bytes, kind, 4, {{9, 107}, {16, 7}, {17, 7}, {14, 60}, {18, 60}});
        putRecord(bytes, kind, 5, {{9, 207}, {27, 0xF8}, {28, 0xFF}, {12, 19}});
        putRecord(bytes, kind, 6, {{9, 7}, {18, 60}, {19, 45}});
        putRecord(bytes, kind, 7, {{9, 137}, {3, 0}, {4, 1}}); // 137: no quest form; item 256
        putRecord(bytes, kind, 50, {{3, 45}, {5, 120}, {6, 0}, {9, 7}, {18, 60}});
        return bytes;
    }
};

TEST_F(Find, EachCriterionLooksAtItsFieldsInRecordThenFieldOrder)
{
    const QByteArray bytes = searchedFile(FileKind::Ja2Ub);
    const struct {
        const char* name;
        Criterion criterion;
        std::initializer_list<Hit> hits;
    } cases[] = {
        {"item 45", {CriterionKind::Item, 45}, {{2, u"Bytes 03-04"}, {2, u"Bytes 23-24"}, {50, u"Bytes 03-04"}}},
        {"item 256", {CriterionKind::Item, 256}, {{7, u"Bytes 03-04"}}},
        {"item 11565 (2D 2D)", {CriterionKind::Item, 45 + 256 * 45}, {{3, u"Bytes 23-24"}}},
        {"fact 120", {CriterionKind::Fact, 120},
         {{2, u"Bytes 05-06"}, {3, u"Bytes 07-08"}, {3, u"Bytes 21-22"}, {50, u"Bytes 05-06"}}},
        {"quest 7, also as 107 and 207 in byte 9", {CriterionKind::Quest, 7},
         {{4, u"Byte 09"}, {4, u"Byte 16"}, {4, u"Byte 17"}, {5, u"Byte 09"}, {6, u"Byte 09"}, {50, u"Byte 09"}}},
        {"npc 60", {CriterionKind::Npc, 60}, {{4, u"Byte 18"}, {6, u"Byte 18"}, {50, u"Byte 18"}}},
        {"message 60", {CriterionKind::Message, 60}, {{4, u"Byte 14"}}},
        {"approach 45", {CriterionKind::Approach, 45}, {{2, u"Byte 12"}}},
        {"action 65528", {CriterionKind::Action, 0xFFF8}, {{5, u"Bytes 27-28"}}},
        {"field byte 19 = 45", {CriterionKind::Field, 45, 14}, {{6, u"Byte 19"}}},
        {"field byte 12 = 19", {CriterionKind::Field, 19, 7}, {{5, u"Byte 12"}}},
        {"nothing", {CriterionKind::Npc, 61}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitsOf(findInRecords(u"f"_s, bytes, c.criterion)), hitsOf(c.hits)) << c.name;
}

TEST_F(Find, QuestFormsOnlyForQuestsUpTo29AndOnlyInByte9)
{
    QByteArray bytes = emptyFile(FileKind::Ja2Ub);
    putRecord(bytes, FileKind::Ja2Ub, 1, {{9, 129}, {16, 129}});
    putRecord(bytes, FileKind::Ja2Ub, 2, {{9, 229}});
    putRecord(bytes, FileKind::Ja2Ub, 3, {{9, 130}, {17, 130}});
    putRecord(bytes, FileKind::Ja2Ub, 4, {{9, 30}});
    EXPECT_EQ(hitsOf(findInRecords(u"f"_s, bytes, {CriterionKind::Quest, 29})),
              hitsOf({{1, u"Byte 09"}, {2, u"Byte 09"}}));
    EXPECT_EQ(hitsOf(findInRecords(u"f"_s, bytes, {CriterionKind::Quest, 30})), hitsOf({{4, u"Byte 09"}}));
    EXPECT_EQ(hitsOf(findInRecords(u"f"_s, bytes, {CriterionKind::Quest, 130})),
              hitsOf({{3, u"Byte 09"}, {3, u"Byte 17"}}));
    // One field searched by heading takes its value as it is.
    EXPECT_EQ(hitsOf(findInRecords(u"f"_s, bytes, {CriterionKind::Field, 29, 4})), hitsOf({}));
}

TEST_F(Find, BukaRecordsAreReadAfterTheHeaderAndTheShortRecordIsSearchedOnItsTwentyEightBytes)
{
    const QByteArray bytes = searchedFile(FileKind::Buka);
    EXPECT_EQ(hitsOf(findInRecords(u"f"_s, bytes, {CriterionKind::Item, 45})),
              hitsOf({{2, u"Bytes 03-04"}, {2, u"Bytes 23-24"}, {50, u"Bytes 03-04"}}));
    EXPECT_EQ(hitsOf(findInRecords(u"f"_s, bytes, {CriterionKind::Npc, 60})),
              hitsOf({{4, u"Byte 18"}, {6, u"Byte 18"}, {50, u"Byte 18"}}));
    // An all-zero short record is empty and not searched: byte 18 00 names NPC 0 nowhere.
    QByteArray empty = emptyFile(FileKind::Buka);
    EXPECT_EQ(hitsOf(findInRecords(u"f"_s, empty, {CriterionKind::Npc, 0})), hitsOf({}));
}

TEST_F(Find, AllZeroRecordsAreNotSearchedEvenForZero)
{
    QByteArray bytes = emptyFile(FileKind::Ja2Ub);
    putRecord(bytes, FileKind::Ja2Ub, 9, {{18, 0}});
    EXPECT_EQ(hitsOf(findInRecords(u"f"_s, bytes, {CriterionKind::Npc, 0})), hitsOf({{9, u"Byte 18"}}));
}

TEST_F(Find, ResultsCarryTheFileAndTheReadingThatShowPrints)
{
    const QByteArray bytes = searchedFile(FileKind::Ja2Ub);
    const QList<FolderResult> results = findInRecords(u"mods/057.npc"_s, bytes, {CriterionKind::Item, 45});
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[0].file, u"mods/057.npc"_s);
    EXPECT_EQ(results[0].field, 1);
    const Cells cells = cellsOfBytes(recordBytes(bytes, FileKind::Ja2Ub, 2));
    EXPECT_EQ(results[0].text, fieldReading(1, cells));
    EXPECT_EQ(results[0].text, Info_For_Bytes_3_4(cells));
    EXPECT_TRUE(results[1].text.startsWith(u"При выполнении всех условий предмет №_45 <"_s)) << results[1].text;
}

TEST(FindCriteria, FieldsAndLimitsOfEachCriterion)
{
    const struct {
        Criterion criterion;
        QList<int> fields;
        int limit;
    } cases[] = {
        {{CriterionKind::Item, 0}, {1, 17}, 65535},
        {{CriterionKind::Fact, 0}, {2, 3, 16}, 65535},
        {{CriterionKind::Quest, 0}, {4, 11, 12}, 255},
        {{CriterionKind::Npc, 0}, {13}, 255},
        {{CriterionKind::Message, 0}, {9}, 255},
        {{CriterionKind::Approach, 0}, {7}, 255},
        {{CriterionKind::Action, 0}, {19}, 65535},
        {{CriterionKind::Field, 0, 0}, {0}, 65535},
        {{CriterionKind::Field, 0, 15}, {15}, 255},
        {{CriterionKind::Field, 0, 20}, {}, -1}, // bytes 29-32 are never a number
        {{CriterionKind::Field, 0, -1}, {}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(criterionFields(c.criterion), c.fields) << static_cast<int>(c.criterion.kind);
        EXPECT_EQ(criterionLimit(c.criterion), c.limit) << static_cast<int>(c.criterion.kind);
    }
}

// --- check

TEST_F(Folder, CheckGivesWhatTheRecordCheckFlagsWithTheReadings)
{
    QByteArray bytes = emptyFile(FileKind::Ja2Ub);
    putRecord(bytes, FileKind::Ja2Ub, 1, {});
    putRecord(bytes, FileKind::Ja2Ub, 9, {{11, 0x00}, {18, 0xAA}, {21, 0xF4}, {22, 0x01}});
    putRecord(bytes, FileKind::Ja2Ub, 12, {{2, 0x02}, {20, 0x01}});
    const QString file = write(u"faulty.npc"_s, bytes);
    const QList<FolderResult> expected = {
        {file, 9, 6, u"Данная запись не сработает никогда!"_s},
        {file, 9, 13, u"Запись не передаст управление #170 т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)"_s},
        {file, 9, 16, u"№_500 слишком большое число! (всего 500 тригеров (0-499))"_s},
        {file, 12, 0, u"<?>"_s},
        {file, 12, 15, u"Данный байт у всех существующих НПЦ = '00'!"_s},
    };
    EXPECT_EQ(checkRecords(file, bytes), expected);
    EXPECT_EQ(FolderScan::check({root()}).run().results, expected);
}

// A file's findings come in record order, then field order, with all of the values' own
// findings among them in their order: over varied files of both kinds, some named for their
// character (their scripts are the folder's) and some not.
TEST_F(Folder, CheckFindingsComeInRecordThenFieldOrder)
{
    for (unsigned seed = 0; seed < 30; ++seed) {
        const FileKind kind = seed % 3 == 0 ? FileKind::Buka : FileKind::Ja2Ub;
        const QString name = (seed % 2 ? QString::number(50 + seed) : u"other"_s + QString::number(seed)) + u".npc"_s;
        write(name, testing_npc::variedFile(seed, kind));
    }
    FolderScan scan = FolderScan::check({root()});
    int files = 0;
    int added = 0; // findings of the records' logic
    while (!scan.atEnd()) {
        const ScanStep step = scan.next();
        ASSERT_TRUE(step.failures.isEmpty()) << step.path.toStdString();
        ++files;
        const QList<FolderResult> own = checkRecords(step.path, step.bytes);
        for (qsizetype i = 1; i < step.results.size(); ++i) {
            const FolderResult& a = step.results[i - 1];
            const FolderResult& b = step.results[i];
            ASSERT_TRUE(a.record < b.record || (a.record == b.record && a.field <= b.field))
                << step.path.toStdString() << " at " << i;
        }
        // The values' own findings are all there, in their order; the rest are the logic's.
        qsizetype at = 0;
        for (const FolderResult& r : step.results) {
            if (at < own.size() && r == own[at])
                ++at;
            else
                ++added;
        }
        EXPECT_EQ(at, own.size()) << step.path.toStdString();
    }
    EXPECT_EQ(files, 30);
    EXPECT_GT(added, 30); // the logic has its say in these files too, so the two were merged
}

TEST(FolderCheck, BukaSkipsBytes29To32AndJudgesTheShortRecord)
{
    QByteArray bytes = emptyFile(FileKind::Buka);
    putRecord(bytes, FileKind::Buka, 1, {{29, 0x02}, {31, 0x5E}});
    putRecord(bytes, FileKind::Buka, 50, {{11, 0x00}});
    EXPECT_EQ(checkRecords(u"b"_s, bytes),
              (QList<FolderResult>{{u"b"_s, 50, 6, u"Данная запись не сработает никогда!"_s}}));
    // The same bytes in a Ja2Ub file: bytes 29-32 are judged.
    QByteArray ja2 = emptyFile(FileKind::Ja2Ub);
    putRecord(ja2, FileKind::Ja2Ub, 1, {{29, 0x02}});
    EXPECT_EQ(hitsOf(checkRecords(u"j"_s, ja2)), hitsOf({{1, u"Bytes 29-32"}}));
}

// --- the scan

TEST_F(Folder, AScanGoesOneFileAtATimeAndCanBeStopped)
{
    makeLinkFolder();
    FolderScan scan = FolderScan::check({root(), path(u"missing.npc"_s), path(u"sub"_s)});
    EXPECT_EQ(scan.stepCount(), 7); // five in the folder, the missing file, one in sub
    EXPECT_EQ(scan.stepsDone(), 0);

    const ScanStep first = scan.next();
    EXPECT_EQ(first.path, path(u"057.npc"_s));
    EXPECT_TRUE(first.failures.isEmpty());
    EXPECT_EQ(scan.stepsDone(), 1);

    std::vector<std::pair<qsizetype, qsizetype>> calls;
    const ScanReport report = scan.run([&](qsizetype done, qsizetype total) {
        calls.emplace_back(done, total);
        return done < 5;
    });
    EXPECT_FALSE(report.complete);
    EXPECT_EQ(calls, (std::vector<std::pair<qsizetype, qsizetype>>{{2, 7}, {3, 7}, {4, 7}, {5, 7}}));
    ASSERT_EQ(report.failures.size(), 2); // 064.npc, broken.npc; the missing file was not reached
    EXPECT_EQ(report.failures[1].path, path(u"broken.npc"_s));

    const ScanReport rest = scan.run();
    EXPECT_TRUE(rest.complete);
    EXPECT_TRUE(scan.atEnd());
    const ScanStep beyond = scan.next();
    EXPECT_TRUE(beyond.path.isEmpty() && beyond.results.isEmpty() && beyond.failures.isEmpty());
    EXPECT_EQ(scan.stepsDone(), 7);
    ASSERT_EQ(rest.failures.size(), 1);
    EXPECT_EQ(rest.failures[0].path, path(u"missing.npc"_s));
    EXPECT_EQ(rest.failures[0].status, ReadStatus::ReadError);
    ASSERT_FALSE(rest.results.isEmpty());
    EXPECT_EQ(rest.results.back().file, path(u"sub/063.npc"_s));
}

TEST_F(Folder, AFolderOrAFileThatCannotBeReadIsOneFailureEach)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "folder modes and a child run as nobody are POSIX only";
#else
    const QString locked = path(u"locked"_s);
    ASSERT_TRUE(QDir(root()).mkpath(u"locked"_s));
    write(u"locked/057.npc"_s, emptyFile(FileKind::Ja2Ub));
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
    QByteArray linked = emptyFile(FileKind::Ja2Ub);
    putRecord(linked, FileKind::Ja2Ub, 1, {{18, 60}, {19, 0}});
    write(u"058.npc"_s, linked);
    const QString secret = write(u"060.npc"_s, emptyFile(FileKind::Ja2Ub));
    ASSERT_EQ(chmod(QFile::encodeName(secret).constData(), 0), 0);
    ASSERT_EQ(chmod(QFile::encodeName(root()).constData(), 0755), 0);

    // Root reads everything, so the scans run in a child process as an ordinary user.
    const auto scanLocked = [&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 3;
        const ScanReport report = FolderScan::find({locked, root()}, {CriterionKind::Npc, 0}).run();
        if (report.failures.size() != 2 || !report.results.isEmpty()
            || report.failures[0] != ReadFailure{locked, true, ReadStatus::ReadError, QString()}
            || report.failures[1].path != secret || report.failures[1].status != ReadStatus::ReadError
            || !report.failures[1].errorString.contains(u"ermission"_s))
            return 1;
        // links: the target that cannot be read is reported once, the link is not judged.
        const ScanReport links = FolderScan::links({root()}).run();
        if (links.failures.size() != 1 || links.failures[0].path != secret || !links.results.isEmpty())
            return 2;
        return 0;
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(scanLocked());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    chmod(QFile::encodeName(locked).constData(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    chmod(QFile::encodeName(secret).constData(), 0600);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: find, 2: links did not fail as they should; 3: could not become an ordinary user";
#endif
}

} // namespace
