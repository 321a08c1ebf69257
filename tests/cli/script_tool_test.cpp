// corvane-tool script, and the rule that dump --json gives each record, run as a process.

#include "cli/tool_runner.h"

#include "document/npc_record.h"
#include "semantics/record_rule.h"

#include "support/npc_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Record 4: on approach 1 with fact 24 true, says phrases 18-19, sets fact 27, then hands
// control to record 3 (Record #4) of character 58. Record 9: a trigger's record that only
// walks to grid 500. Every other record is empty.
QByteArray scriptFile(FileKind kind)
{
    // Numbers of two bytes have the low byte first: bytes 5-6 are 24, bytes 21-22 are 27. Byte 14
    // is the first phrase and byte 15 the count, so 18 and 2 read as phrases 18–19. Byte 19 counts
    // records from 0, so 3 is shown as Record #4. FF marks what the record does not use.
    QByteArray bytes = fileWithRecord(4, {{5, 24}, {6, 0}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}, {11, 0xFF}, {12, 1},
                                          {13, 0xFF}, {14, 18}, {15, 2}, {16, 0xFF}, {17, 0xFF}, {18, 58},
                                          {19, 3}, {21, 27}, {22, 0}, {25, 0xFF}, {26, 0xFF}});
    // Built as a file of its own because the helper fills one record. Bytes 25-26 are F4 01, low
    // byte first: 0x01F4 = 500, the grid in the expected rule.
    const QByteArray nine = fileWithRecord(9, {{5, 0xFF}, {6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}, {11, 0xFF},
                                               {12, 10}, {13, 0xFF}, {14, 0xFF}, {16, 0xFF}, {17, 0xFF},
                                               {18, 0xFF}, {19, 0xFF}, {21, 0xFF}, {22, 0xFF}, {25, 0xF4},
                                               {26, 0x01}});
    // Record 9 starts at 8 * 32 = 256. Thirty-two bytes replace thirty-two, so the records after
    // it stay in place.
    bytes.replace(8 * 32, 32, nine.mid(8 * 32, 32));
    // The 4 header bytes push the records along and the last 4 bytes are cut, so the size stays
    // the same and record 50 keeps 28 bytes. That record is empty here, so the cut loses nothing.
    if (kind == FileKind::Buka)
        bytes = BukaHeader + bytes.first(npc::FileSize - 4);
    return bytes;
}

// The first Record #4 is the record's own number; the second is the target in character 58's file,
// from byte 19. They are equal by the choice of data only.
const QString RussianFour =
    u"Record #4\tПри воздействии 1 <Игрок говорит дружески>, если тригер 24 <Айра перебила Мигеля во время "
    u"чтения письма> выполнен: говорит фразы 18–19, переводит тригер 27 <Квест №_1 - доставить продовольствие из "
    u"Драссена - уже получен> в True, затем срабатывает Record #4 персонажа 58 <Карлос|Гастон>."_s;
const QString RussianNine =
    u"Record #9\tПри воздействии 10 <Запись получила управление от другой записи\\НПЦ>: идёт на клетку 500."_s;
const QString EnglishFour =
    u"Record #4\tOn approach 1 <Player talks friendly>, if fact 24 <Ira interrupted Miguel while he was reading "
    u"the letter> is true: says phrases 18–19, sets fact 27 <Quest #1 - bring food from Drassen - already "
    u"received> true, then Record #4 of character 58 <Carlos|Gaston> fires."_s;
const QString EnglishNine =
    u"Record #9\tOn approach 10 <Record got control from another record\\NPC>: walks to grid 500."_s;

class ScriptTool : public ToolTest {};

TEST_F(ScriptTool, EachRecordThatIsNotEmptyAsOneRuleLineInEitherLanguage)
{
    // Both kinds hold the same records at offsets 4 bytes apart, so the same lines are expected
    // from each.
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        const QString npc = file(u"s.npc"_s, scriptFile(kind));
        const ToolRun russian = runTool({u"script"_s, npc});
        EXPECT_EQ(russian.exitCode, 0) << russian.err;
        EXPECT_EQ(russian.err, QString());
        EXPECT_EQ(russian.outLines(), (QStringList{RussianFour, RussianNine}));

        const ToolRun english = runTool({u"script"_s, npc, u"--lang"_s, u"en"_s});
        EXPECT_EQ(english.exitCode, 0) << english.err;
        EXPECT_EQ(english.outLines(), (QStringList{EnglishFour, EnglishNine}));
    }

    // An empty file has no rules; several files come under their headers, as dump's do.
    const QString empty = file(u"empty.npc"_s, QByteArray(npc::FileSize, '\0'));
    const ToolRun none = runTool({u"script"_s, empty});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, QString());
    const QString npc = file(u"s.npc"_s, scriptFile(FileKind::Ja2Ub));
    const ToolRun both = runTool({u"script"_s, npc, empty, path(u"missing.npc"_s)});
    EXPECT_EQ(both.exitCode, 2);
    // The empty file still gets its header, with no text under it, and the missing file gets none.
    // A blank line stands before the second header.
    EXPECT_EQ(both.out, u"==> "_s + npc + u" <==\n"_s + RussianFour + u'\n' + RussianNine + u"\n\n==> "_s + empty
                            + u" <==\n"_s);
    EXPECT_EQ(both.errLines().size(), 1);
}

TEST_F(ScriptTool, DumpJsonGivesEachRecordItsRuleAndBuildIgnoresIt)
{
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        for (const QByteArray& original : {scriptFile(kind), variedFile(7, kind)}) {
            const QString npc = file(u"r.npc"_s, original);
            const ToolRun dump = runTool({u"dump"_s, npc, u"--json"_s});
            ASSERT_EQ(dump.exitCode, 0) << dump.err;
            QJsonObject root = QJsonDocument::fromJson(dump.out.toUtf8()).object();
            QJsonArray records = root[u"records"_s].toArray();
            // Stops here on a wrong count, since the loops below index 50 entries.
            ASSERT_EQ(records.size(), 50);

            // The rule of each record is the script's line for it; an empty record's is "".
            QStringList scriptLines;
            for (int n = 1; n <= 50; ++n) {
                const QJsonObject record = records[n - 1].toObject();
                // Without this check a missing rule would read as "" and pass for an empty record.
                ASSERT_TRUE(record[u"rule"_s].isString()) << n;
                const QString rule = record[u"rule"_s].toString();
                // The tool's text is held against the library's rule for the original bytes, and
                // the collected lines then against the script command, so all three have to agree.
                EXPECT_EQ(rule, recordRule(NpcFileView(original).record(n))) << n;
                if (!rule.isEmpty())
                    scriptLines.append(u"Record #"_s + QString::number(n) + u'\t' + rule);
            }
            EXPECT_EQ(runTool({u"script"_s, npc}).outLines(), scriptLines);

            // Rules changed, dropped or of the wrong type: build writes the same bytes.
            for (int n = 0; n < 50; ++n) {
                QJsonObject record = records[n].toObject();
                // Entries 0, 3, 6 and so on get another text, 1, 4, 7 lose the rule and 2, 5, 8
                // get a number, so one build meets all three cases.
                if (n % 3 == 0)
                    record[u"rule"_s] = u"something else"_s;
                else if (n % 3 == 1)
                    record.remove(u"rule"_s);
                else
                    record[u"rule"_s] = 42;
                // Qt's toObject gives a copy, so the changed record has to be put back into the
                // array, and the array into the root below.
                records[n] = record;
            }
            root[u"records"_s] = records;
            const QString source = file(u"edited.json"_s, QJsonDocument(root).toJson());
            const QString built = path(u"built.npc"_s);
            const ToolRun build = runTool({u"build"_s, source, u"--output"_s, built});
            EXPECT_EQ(build.exitCode, 0) << build.err;
            EXPECT_EQ(readFile(built), original);
        }
    }
}

} // namespace
