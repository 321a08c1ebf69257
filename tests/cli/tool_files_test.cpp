// corvane-tool's convert and check, run as a process on files in a temporary folder.

#include "cli/tool_runner.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Each test writes its input into the fixture's folder, runs the tool as a separate process and
// then reads the files back, so a conversion is judged by the bytes left on disk as well as by the
// exit code.
class Convert : public ToolTest {};

// A Buka file is a 4-byte header plus 1596 bytes of records, again 1600 in all. That leaves 49
// records of 32 bytes and a last one of 28 (49 * 32 + 28 = 1596), which is why the final four
// source bytes have no place in it.
TEST_F(Convert, Ja2UbToBukaAndBackInPlaceLosesOnlyTheLastFourBytes)
{
    const QByteArray original = patternedFile();
    const QString npc = file(u"a.npc"_s, original);

    const ToolRun toBuka = runTool({u"convert"_s, npc, u"--to"_s, u"buka"_s});
    EXPECT_EQ(toBuka.exitCode, 0) << toBuka.err;
    EXPECT_EQ(toBuka.out, QString());
    EXPECT_EQ(readFile(npc), BukaHeader + original.left(1596));
    // 26 characters reach just past the type name and stop inside the word after it, so the record
    // count does not matter here.
    EXPECT_EQ(runTool({u"info"_s, npc}).out.left(26), u"Type: Агония Власти. Recor"_s);

    // Every record moves four bytes forward; the short record becomes a full one ending in zeros.
    const ToolRun back = runTool({u"convert"_s, npc, u"--to"_s, u"ja2ub"_s});
    EXPECT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(readFile(npc), original.left(1596) + QByteArray(4, '\0'));
}

TEST_F(Convert, OutputReceivesTheConversionAndTheSourceStays)
{
    const QByteArray buka = bukaFile();
    const QString source = file(u"buka.npc"_s, buka);
    // The target already exists and is filled with 0x11, so any old byte that survived the
    // conversion would show in the comparison.
    const QString existing = file(u"out.npc"_s, QByteArray(1600, '\x11'));

    const ToolRun run = runTool({u"convert"_s, source, u"--to"_s, u"ja2ub"_s, u"--output"_s, existing});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile(source), buka);
    EXPECT_EQ(readFile(existing), buka.mid(4) + QByteArray(4, '\0'));
}

TEST_F(Convert, AFileAlreadyOfTheKindIsLeftAloneWithANote)
{
    const QByteArray original = patternedFile();
    const QString npc = file(u"a.npc"_s, original);
    const QString output = path(u"never.npc"_s);

    const ToolRun run = runTool({u"convert"_s, npc, u"--to"_s, u"ja2ub"_s, u"--output"_s, output});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString());
    // The note goes to the error stream although the exit code is 0. The assertion pins it to one
    // line, and that line must name the file.
    ASSERT_EQ(run.errLines().size(), 1);
    EXPECT_TRUE(run.err.contains(npc)) << run.err;
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_EQ(readFile(npc), original);
}

// Every case must end with exit code 2 and a message, whichever of source, kind or output is at
// fault. The three files are shared by all the cases and compared after each run, so damage is
// reported under the case that did it.
TEST_F(Convert, WritesNothingOnError)
{
    const QByteArray previous(1600, '\x11');
    const QString existing = file(u"out.npc"_s, previous);
    const QString wrongSize = file(u"short.npc"_s, QByteArray(1599, '\0'));
    const QString good = file(u"good.npc"_s, patternedFile());
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"source of the wrong size", {u"convert"_s, wrongSize, u"--to"_s, u"buka"_s, u"--output"_s, existing}},
        {"missing source", {u"convert"_s, path(u"none.npc"_s), u"--to"_s, u"buka"_s, u"--output"_s, existing}},
        {"unknown kind", {u"convert"_s, good, u"--to"_s, u"russian"_s, u"--output"_s, existing}},
        {"output in a missing folder",
         {u"convert"_s, good, u"--to"_s, u"buka"_s, u"--output"_s, path(u"no/such/folder/out.npc"_s)}},
        {"output is a folder", {u"convert"_s, good, u"--to"_s, u"buka"_s, u"--output"_s, path(QString())}},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_FALSE(run.err.isEmpty()) << c.name;
        EXPECT_EQ(readFile(existing), previous) << c.name;
        EXPECT_EQ(readFile(good), patternedFile()) << c.name;
        EXPECT_EQ(readFile(wrongSize), QByteArray(1599, '\0')) << c.name;
    }
    // The tool must not create the missing parent folders of an output path.
    EXPECT_FALSE(QFileInfo::exists(path(u"no"_s)));
    // The three are out.npc, short.npc and good.npc; a fourth would be something a failed run left
    // behind.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files).size(), 3);
}

// Writes the record's bytes, then the changes, at `offset` of the file.
void putRecord(QByteArray& bytes, int offset, std::vector<std::pair<int, int>> changes, int length = 32)
{
    std::vector<std::pair<int, int>> all = cleanRecord();
    // Once in the game, so that no later copy of it is passed over.
    all.emplace_back(1, 0x02);
    // The changes come last because a later pair for the same byte overwrites an earlier one.
    all.insert(all.end(), changes.begin(), changes.end());
    for (const auto& [b, v] : all)
        if (b <= length)
            bytes[offset + b - 1] = static_cast<char>(v);
}

// The file builders and the expected lines are kept together here: a change to the faults in
// faultyFile needs the same change in faultyLines.
class Check : public ToolTest {
protected:
    // Records 1 and 7 clean; record 9 with three faults, record 12 with two.
    QString faultyFile()
    {
        QByteArray bytes(1600, '\0');
        putRecord(bytes, 0, {});
        putRecord(bytes, 6 * 32, {});
        // Four changed bytes give three findings, because bytes 21 and 22 form one number, low
        // byte first: F4 01 is 0x01F4, or 500, one above the highest trigger. 0xAA is 170, one
        // above the highest NPC number.
        putRecord(bytes, 8 * 32, {{11, 0x00}, {18, 0xAA}, {21, 0xF4}, {22, 0x01}});
        // Byte 1 is already 0x02 from putRecord, so bytes 01-02 read 02 02, a code that is
        // reported as <?>.
        putRecord(bytes, 11 * 32, {{2, 0x02}, {20, 0x01}});
        return file(u"faulty.npc"_s, bytes);
    }
    // The order matters, since the tests compare whole lists: by record, then by byte within the
    // record.
    QStringList faultyLines(const QString& path) const
    {
        return {
            path + u": Record #9: Byte 11: Данная запись не сработает никогда!"_s,
            path + u": Record #9: Byte 18: Запись не передаст управление #170 т.к. макс. № НПЦ -169 (см. Bynarydata\\Prof.dat)"_s,
            path + u": Record #9: Bytes 21-22: №_500 слишком большое число! (всего 500 тригеров (0-499))"_s,
            path + u": Record #12: Bytes 01-02: <?>"_s,
            path + u": Record #12: Byte 20: Данный байт у всех существующих НПЦ = '00'!"_s,
        };
    }
    QString cleanFile()
    {
        QByteArray bytes(1600, '\0');
        putRecord(bytes, 0, {});
        // Record 50 is the last of the file and ends exactly at byte 1600, so the check also
        // covers the far edge. 0xFF in byte 14 must not count as a fault.
        putRecord(bytes, 49 * 32, {{14, 0xFF}});
        return file(u"clean.npc"_s, bytes);
    }
};

TEST_F(Check, ACleanFileGivesNothingAndZero)
{
    const ToolRun run = runTool({u"check"_s, cleanFile()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QString());
}

TEST_F(Check, AFaultyFileGivesOneLinePerFindingAndOne)
{
    const QString faulty = faultyFile();
    const ToolRun run = runTool({u"check"_s, faulty});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.outLines(), faultyLines(faulty));
    EXPECT_EQ(run.err, QString());
}

TEST_F(Check, BukaFilesSkipTheFourLastBytesButJudgeTheShortRecord)
{
    QByteArray bytes = BukaHeader + QByteArray(1596, '\0');
    // Bytes 29 and 31 of record 1 fall at file indexes 32 and 34, because the records start after
    // the header. A reader that forgot the header would take them for bytes 1 and 3 of record 2
    // and report something there.
    putRecord(bytes, 4, {{29, 0x02}, {31, 0x5E}}); // what would be record 2's first bytes
    // The last record starts at 4 + 1568 = 1572 and has 28 bytes up to the end at 1600, hence the
    // length.
    putRecord(bytes, 4 + 49 * 32, {{11, 0x00}}, 28);
    const QString buka = file(u"buka.npc"_s, bytes);
    const ToolRun run = runTool({u"check"_s, buka});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.outLines(), QStringList{buka + u": Record #50: Byte 11: Данная запись не сработает никогда!"_s});

    // A Buka file whose short record is all zero is clean.
    QByteArray empty = BukaHeader + QByteArray(1596, '\0');
    putRecord(empty, 4, {});
    EXPECT_EQ(runTool({u"check"_s, file(u"empty.npc"_s, empty)}).exitCode, 0);
}

TEST_F(Check, SeveralFilesInOrderAndAnUnusableOneMakesItAnError)
{
    const QString clean = cleanFile();
    const QString faulty = faultyFile();
    const QString missing = path(u"missing.npc"_s);

    // The faulty file stands between two clean ones, so the exit code must remember a finding
    // after a later file passes.
    const ToolRun both = runTool({u"check"_s, clean, faulty, clean});
    EXPECT_EQ(both.exitCode, 1);
    EXPECT_EQ(both.outLines(), faultyLines(faulty));

    // The other files are still checked.
    const ToolRun withMissing = runTool({u"check"_s, faulty, missing, clean});
    // An unreadable file outranks findings: 2 is returned even though the faulty file alone would
    // give 1.
    EXPECT_EQ(withMissing.exitCode, 2);
    EXPECT_EQ(withMissing.outLines(), faultyLines(faulty));
    ASSERT_EQ(withMissing.errLines().size(), 1);
    EXPECT_TRUE(withMissing.err.contains(missing));

    // The same code comes back when there are no findings at all.
    EXPECT_EQ(runTool({u"check"_s, clean, missing}).exitCode, 2);
}

} // namespace
