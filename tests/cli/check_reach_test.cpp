// check judges each file within its folder: a record that nothing can fire, a hand-over from
// another file that makes it reachable, and the weight of each finding in check --json.

#include "cli/tool_runner.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A record on approach `approach` that says phrase 12, with the changes (byte 1..32, value).
void putRecord(QByteArray& bytes, int record, int approach, std::initializer_list<std::pair<int, int>> changes = {})
{
    const int plain[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x01, 0x00, 0x0C, 0x01, 0xFF,
                           0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const int start = 32 * (record - 1);
    for (int b = 1; b <= 32; ++b)
        bytes[start + b - 1] = static_cast<char>(plain[b - 1]);
    bytes[start + 11] = static_cast<char>(approach);
    for (const auto& [b, v] : changes)
        bytes[start + b - 1] = static_cast<char>(v);
}

class CheckReach : public ToolTest {};

TEST_F(CheckReach, AHandOverOnlyRecordIsReachedFromAnotherFileOfTheFolder)
{
    ASSERT_TRUE(QDir(path(QString())).mkpath(u"mods"_s));
    QByteArray target(1600, '\0');
    putRecord(target, 1, 1);
    putRecord(target, 2, 10); // handed over to from 057.npc
    putRecord(target, 3, 10); // handed over to by nothing
    const QString t = file(u"mods/058.npc"_s, target);
    QByteArray source(1600, '\0');
    putRecord(source, 1, 2, {{18, 58}, {19, 1}});
    file(u"mods/057.npc"_s, source);

    const QStringList expected = {t + u": Record #3: Byte 12: Never fires: no record of this folder and no call of "
                                      u"the game hands over to it"_s};
    const ToolRun folder = runTool({u"--lang"_s, u"en"_s, u"check"_s, path(u"mods"_s)});
    EXPECT_EQ(folder.exitCode, 1) << folder.err;
    EXPECT_EQ(folder.outLines(), expected);
    // The file named alone is judged within its folder all the same.
    EXPECT_EQ(runTool({u"--lang"_s, u"en"_s, u"check"_s, t}).outLines(), expected);
}

TEST_F(CheckReach, ARecordTheEngineFiresItselfIsReachable)
{
    // Boxing.cc EndBoxingMatch: TriggerNPCRecord(DARREN, 22); nothing fires Darren's record 40.
    QByteArray darren(1600, '\0');
    putRecord(darren, 23, 10);
    putRecord(darren, 41, 10);
    const QString f = file(u"087.npc"_s, darren);
    const ToolRun run = runTool({u"--lang"_s, u"en"_s, u"check"_s, f});
    EXPECT_EQ(run.outLines(), QStringList{f + u": Record #41: Byte 12: Never fires: no record of this folder and no call "
                                              u"of the game hands over to it"_s});
}

TEST_F(CheckReach, JsonGivesEachFindingWithItsWeight)
{
    QByteArray bytes(1600, '\0');
    putRecord(bytes, 1, 1);
    putRecord(bytes, 2, 1, {{5, 5}, {6, 0}}); // fact 5 on top of record 1's nothing: passed over
    putRecord(bytes, 3, 2, {{9, 50}});        // no quest 50: the game stops
    const QString f = file(u"061.npc"_s, bytes);
    const ToolRun run = runTool({u"--lang"_s, u"en"_s, u"check"_s, u"--json"_s, f});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonArray findings = doc.array();
    ASSERT_EQ(findings.size(), 2) << run.out.toStdString();
    const QJsonObject shadowed = findings[0].toObject();
    EXPECT_EQ(shadowed[u"file"_s].toString(), f);
    EXPECT_EQ(shadowed[u"record"_s].toInt(), 2);
    EXPECT_EQ(shadowed[u"field"_s].toString(), u"Byte 12"_s);
    EXPECT_EQ(shadowed[u"severity"_s].toString(), u"warning"_s);
    EXPECT_TRUE(shadowed[u"text"_s].toString().contains(u"Record #1"_s)) << run.out.toStdString();
    const QJsonObject stops = findings[1].toObject();
    EXPECT_EQ(stops[u"record"_s].toInt(), 3);
    EXPECT_EQ(stops[u"field"_s].toString(), u"Byte 09"_s);
    EXPECT_EQ(stops[u"severity"_s].toString(), u"error"_s);

    // Nothing found: an empty array and 0.
    QByteArray clean(1600, '\0');
    putRecord(clean, 1, 1);
    const ToolRun none = runTool({u"check"_s, u"--json"_s, file(u"059.npc"_s, clean)});
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(QJsonDocument::fromJson(none.out.toUtf8()).array().size(), 0) << none.out.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(none.out.toUtf8()).isArray()) << none.out.toStdString();
}

} // namespace
