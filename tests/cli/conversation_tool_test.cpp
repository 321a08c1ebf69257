// corvane-tool try and test: conversations on scripts of a folder, as the game runs them.

#include "cli/tool_runner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// A record that tests and does nothing but the given bytes (from 1): approach 1.
QByteArray record(std::initializer_list<std::pair<int, int>> bytes)
{
    // The digits come to 32 bytes, and byte 12 among them is 01, the approach. A pair given for a
    // byte replaces what stands here.
    QByteArray r = QByteArray::fromHex("00000000ffffffffff00ff01ff ff00ffffffff00ffff0000ffff000000000000"_ba.replace(' ', ""));
    // Positions count from 1, as in the tool's messages: {12, 10} changes r[11].
    for (const auto& [b, v] : bytes)
        r[b - 1] = static_cast<char>(v);
    return r;
}

// Puts 32-byte records into an otherwise zero file. The number before a record counts from 0, so
// {2, ...} starts at byte 64 and is Record #3 in the tool's output.
QByteArray npcFile(std::initializer_list<std::pair<int, QByteArray>> records)
{
    QByteArray bytes(npc::FileSize, '\0');
    for (const auto& [i, r] : records)
        bytes.replace(i * 32, 32, r);
    return bytes;
}

// An NPC .edt whose message n is `texts[n]`, stored as the game stores it (a unit above 33
// one higher).
QByteArray edt(const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& t : texts) {
        // A message takes 480 bytes whatever its length, padded with zeros, so a text may have at
        // most 240 UTF-16 units and message n starts at 480 * n.
        QByteArray m(480, '\0');
        for (qsizetype i = 0; i < t.size(); ++i) {
            // A space (32) stays as it is, while "a" (97) becomes 98 and is written as 62 00, low
            // byte first.
            const int u = t[i].unicode() > 32 ? t[i].unicode() + 1 : t[i].unicode();
            m[2 * i] = static_cast<char>(u & 0xFF);
            m[2 * i + 1] = static_cast<char>(u >> 8);
        }
        bytes += m;
    }
    return bytes;
}

// Starts a test with two scripts linked by a hand-over and with phrase files beside them; the
// tests vary the approaches, the starting state and the form of the output.
class ConversationTool : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // 097: record 1 once in the game (quest 17 in progress), record 2 hands over to 058's
        // record 3, which sets fact 159; 058 has its phrases beside it.
        script = npcFile({{0, record({{1, 0x02}, {9, 17}, {14, 1}, {15, 1}})},
                       {1, record({{14, 2}, {15, 1}, {18, 58}, {19, 2}})}});
        main = ToolTest::file(u"097.npc"_s, script);
        // Approach 10 keeps this record from answering a friendly approach, so it fires through
        // the hand-over from 097. The fact takes bytes 21 and 22, low byte first; the FF that
        // record() puts in byte 22 has to be cleared or the number would not be 159.
        ToolTest::file(u"058.npc"_s, npcFile({{2, record({{12, 10}, {14, 1}, {15, 1}, {21, 159}, {22, 0}})}}));
        ToolTest::file(u"058.edt"_s, edt({u"zero"_s, u"Carlos speaks."_s}));
        // The folder has no 097.edt, so the words of 097's phrases come from here when --speech
        // names it.
        ToolTest::file(u"mine.edt"_s, edt({u"a"_s, u"Once only."_s, u"Again?"_s}));
    }
    QByteArray script;
    QString main;
};

} // namespace

TEST_F(ConversationTool, TryPrintsTheChainAcrossFilesWithThePhrasesAndTheReasons)
{
    // The first approach fires Record #1, which needs quest 17 in progress and is then said; the
    // second passes over it to Record #2, whose hand-over brings in 058's Record #3.
    const ToolRun run = runTool({u"try"_s, main, u"--approach"_s, u"friendly"_s, u"--approach"_s, u"friendly"_s,
                                 u"--set"_s, u"quest:17=in-progress"_s, u"--speech"_s, path(u"mine.edt"_s), u"--lang"_s, u"en"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QStringList lines = run.outLines();
    EXPECT_TRUE(lines.contains(u"Record #1 fires"_s)) << run.out;
    EXPECT_TRUE(lines.contains(u"  says phrase 1: “Once only.”"_s)) << run.out;
    EXPECT_TRUE(lines.contains(u"Control passes to Record #3 of character 58 <Carlos|Gaston>"_s)) << run.out;
    // This phrase 1 is 058's own, read from 058.edt; mine.edt has other words under the same
    // number.
    EXPECT_TRUE(lines.contains(u"  says phrase 1: “Carlos speaks.”"_s)) << run.out;
    // The space after 159 keeps a longer number that begins with the same digits from matching.
    EXPECT_TRUE(run.out.contains(u"fact 159 "_s)) << run.out;
    EXPECT_TRUE(lines.contains(u"  Record #1: the record is marked “said”"_s)) << run.out;
}

TEST_F(ConversationTool, TheStateGoesOutAndComesBackAndJsonTellsTheSame)
{
    // The state goes from one process to the next through this file, so the second run needs no
    // --set and behaves like the second approach of a single run.
    const QString out = path(u"state.json"_s);
    ToolRun run = runTool({u"try"_s, main, u"--approach"_s, u"friendly"_s, u"--set"_s, u"quest:17=in-progress"_s,
                           u"--state-out"_s, out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject state = QJsonDocument::fromJson(testing_npc::readFile(out)).object();
    // Said records are counted from 1, so this is the record at index 0.
    EXPECT_EQ(state[u"npcs"_s][u"97"_s][u"said"_s].toArray(), QJsonArray{1});
    // From that state record 1 is said: record 2 fires and hands over.
    run = runTool({u"try"_s, main, u"--approach"_s, u"1"_s, u"--state"_s, out, u"--json"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray fired = json[u"steps"_s][0][u"fired"_s].toArray();
    // Stops the test before the lookups by index that follow. One approach fires two records,
    // because a hand-over belongs to the same step.
    ASSERT_EQ(fired.size(), 2) << run.out;
    EXPECT_EQ(fired[0][u"record"_s].toInt(), 2);
    EXPECT_EQ(fired[1][u"character"_s].toInt(), 58);
    EXPECT_TRUE(json[u"state"_s][u"facts"_s][u"159"_s].toBool());
    // Index 0 is the phrase of Record #2, index 1 the one spoken by character 58.
    EXPECT_EQ(json[u"steps"_s][0][u"phrases"_s][1][u"text"_s].toString(), u"Carlos speaks."_s);
}

TEST_F(ConversationTool, BadArgumentsAndBadStatesAreRefused)
{
    // In order: no approach, an unknown approach, a bare "give", an unknown quest state, a state
    // file that does not exist, a script that does not exist.
    const QList<QStringList> bad = {
        {u"try"_s, main},
        {u"try"_s, main, u"--approach"_s, u"sideways"_s},
        {u"try"_s, main, u"--approach"_s, u"give"_s},
        {u"try"_s, main, u"--approach"_s, u"1"_s, u"--set"_s, u"quest:17=maybe"_s},
        {u"try"_s, main, u"--approach"_s, u"1"_s, u"--state"_s, path(u"none.json"_s)},
        {u"try"_s, path(u"none.npc"_s), u"--approach"_s, u"1"_s},
    };
    // Well-formed JSON with a text as the day, so the refusal comes from reading the state and has
    // to name the key.
    ToolTest::file(u"broken.json"_s, "{\"day\": \"three\"}");
    for (const QStringList& args : bad) {
        const ToolRun run = runTool(args);
        // Status 2 stands for a refused run; a plan that ran and was not met gives 1.
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << args.join(u' ').toStdString();
    }
    const ToolRun broken = runTool({u"try"_s, main, u"--approach"_s, u"1"_s, u"--state"_s, path(u"broken.json"_s)});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_TRUE(broken.err.contains(u"\"day\""_s)) << broken.err;
}

TEST_F(ConversationTool, TestPlansPassFailNamingTheStepOrAreRefused)
{
    // Steps 1 and 2 fire Record #1 and then the hand-over, "058:3" being Record #3 of character
    // 58. Step 4 puts fact 159 back to false, so step 5 shows that the hand-over sets it anew; its
    // single number in "fires" is enough although 058:3 fires too. In step 6 no record answers the
    // threat, yet phrase 6 is spoken.
    const QString good = ToolTest::file(u"good.json"_s, R"({"script": "097.npc", "state": {"quests": {"17": "in-progress"}},
        "steps": [
          {"approach": "friendly", "expect": {"fires": 1, "says": 1}},
          {"approach": "friendly", "expect": {"fires": [2, "058:3"], "facts": {"159": true}}},
          {"end": true},
          {"set": {"fact:159": false}},
          {"approach": "friendly", "expect": {"fires": 2, "facts": {"159": true}}},
          {"approach": "threaten", "expect": {"nothing": true, "says": 6}}
        ]})");
    ToolRun run = runTool({u"test"_s, good});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The "end" and "set" steps count as well: with the four approaches they make six.
    EXPECT_TRUE(run.out.contains(u"ok, 6 steps"_s)) << run.out;

    // This plan sets no quest, so Record #1 cannot fire and Record #2, which may fire again and
    // again, answers both approaches. Step 1 is therefore met and step 2 is not.
    const QString failing = ToolTest::file(u"failing.json"_s, R"({"script": "097.npc",
        "steps": [
          {"approach": "friendly", "expect": {"fires": 2}},
          {"approach": "friendly", "expect": {"fires": 1}}
        ]})");
    run = runTool({u"test"_s, good, failing});
    // One plan that is not met decides the status, though the first plan passes.
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_TRUE(run.out.contains(u"failing.json: step 2: FAILED: expected Record #1 to fire, Record #2, 058:3 fired"_s)) << run.out;

    // An unknown key under "expect" gets the plan refused, not failed: status 2, with the step
    // named on the error output.
    const QString faulty = ToolTest::file(u"faulty.json"_s, R"({"script": "097.npc", "steps": [{"approach": "friendly", "expect": {"colour": 1}}]})");
    run = runTool({u"test"_s, faulty});
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_TRUE(run.err.contains(u"step 1"_s)) << run.err;
}

namespace {

// The scripts the documented example plan runs on, as docs/conversation.md describes them:
// Skyrider's Record #1 (once, quest 17 in progress, a desire of 40), #2 handing over to
// Carlos's Record #3 (fact 159), #3 taking any item and giving it back, #4 a threat that needs
// a desire of 30 and ends quest 17.
class DocumentedPlan : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // Byte 13 is the desire a record needs, 40 and 30 here. Bytes 3 and 4 of Record #3 make
        // 0x03E8, 1000, low byte first.
        ToolTest::file(u"097.npc"_s, npcFile({{0, record({{1, 0x02}, {9, 17}, {13, 40}, {14, 1}, {15, 1}})},
                                              {1, record({{14, 2}, {15, 1}, {18, 58}, {19, 2}})},
                                              {2, record({{12, 6}, {3, 0xE8}, {4, 0x03}, {14, 3}, {15, 1}, {27, 1}})},
                                              {3, record({{12, 3}, {13, 30}, {14, 4}, {15, 1}, {17, 17}})}}));
        ToolTest::file(u"058.npc"_s, npcFile({{2, record({{12, 10}, {14, 1}, {15, 1}, {21, 159}, {22, 0}})}}));
        // The first text takes number 0, so that the 1 to 4 in byte 14 of the records pick the
        // four texts after it.
        ToolTest::file(u"097.edt"_s, edt({u""_s, u"Ready when you are."_s, u"Let's go."_s, u"I don't need that."_s,
                                          u"Get out of my chopper!"_s}));
    }
    static QString docs() { return QStringLiteral(CORVANE_FIXTURES_DIR "/../../docs/"); }
};

} // namespace

// The example plan of the docs runs and passes on the scripts it describes, and the docs show
// that very plan.
TEST_F(DocumentedPlan, TheExamplePlanOfTheDocsPasses)
{
    const QByteArray plan = testing_npc::readFile(docs() + u"examples/skyrider-plan.json"_s);
    ASSERT_FALSE(plan.isEmpty());
    // The copy stands beside the scripts that SetUp wrote, so the plan from the docs runs on them.
    const QString copy = ToolTest::file(u"skyrider-plan.json"_s, plan);
    const ToolRun run = runTool({u"test"_s, copy});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(run.out.contains(u"ok, 7 steps"_s)) << run.out;

    const QString doc = QString::fromUtf8(testing_npc::readFile(docs() + u"conversation.md"_s));
    // The block is found by its fence and first key, indent included, so a JSON sample that begins
    // otherwise is passed over.
    const qsizetype at = doc.indexOf(u"```json\n{\n  \"script\""_s);
    ASSERT_GE(at, 0) << "the docs show no plan";
    // Skips the fence line; the text from there to the next fence is the plan.
    const qsizetype from = doc.indexOf(u'\n', at) + 1;
    const QString shown = doc.mid(from, doc.indexOf(u"```"_s, from) - from);
    // Parsed documents are compared, so spacing and the order of keys may differ between the page
    // and the plan file.
    EXPECT_EQ(QJsonDocument::fromJson(shown.toUtf8()), QJsonDocument::fromJson(plan)) << shown;
}

// A plan's expectation of the desire to talk names the step that took another one.
TEST_F(DocumentedPlan, TheDesireExpectedAndTheDesireFromPartsOnTheCommandLine)
{
    // These parts give a desire of 27, so the expected 28 misses by one and the message has to
    // carry both numbers.
    const QString plan = ToolTest::file(u"desire.json"_s, R"({"script": "097.npc",
        "state": {"desireParts": {"opinion": 10, "loyalty": 60, "attachment": 50, "leadership": 45,
                                  "approachValues": {"friendly": 50}}},
        "steps": [{"approach": "friendly", "expect": {"desire": 28}}]})");
    ToolRun run = runTool({u"test"_s, plan});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_TRUE(run.out.contains(u"step 1: FAILED: expected the desire to talk 28, it is 27"_s)) << run.out;

    run = runTool({u"try"_s, path(u"097.npc"_s), u"--approach"_s, u"friendly"_s, u"--approach"_s, u"friendly"_s,
                   u"--set"_s, u"quest:17=in-progress"_s, u"--set"_s, u"opinion=10"_s, u"--set"_s, u"loyalty=60"_s,
                   u"--set"_s, u"attachment=50"_s, u"--set"_s, u"leadership=45"_s, u"--set"_s, u"approach-value:friendly=50"_s,
                   u"--set"_s, u"approach-mod:friendly:friendly=200"_s, u"--lang"_s, u"en"_s, u"--json"_s});
    // The modifier of 200 doubles the friendly value after the first approach: 50 gives a desire
    // of 27 in the first step, 100 gives 54 in the second.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray steps = json[u"steps"_s].toArray();
    ASSERT_EQ(steps.size(), 2) << run.out;
    EXPECT_EQ(steps[0][u"desire"_s][u"value"_s].toInt(), 27);
    EXPECT_EQ(steps[0][u"desire"_s][u"from"_s].toString(), u"parts"_s);
    EXPECT_EQ(steps[1][u"desire"_s][u"value"_s].toInt(), 54);
    // 54 reaches the 40 that Record #1 needs; the 27 of the first step would not.
    EXPECT_EQ(steps[1][u"fired"_s][0][u"record"_s].toInt(), 1);
    // After two friendly approaches the value is 100 and not 200: the modifier is applied once,
    // and "approached" likewise lists the approach a single time.
    EXPECT_EQ(json[u"state"_s][u"desireParts"_s][u"approachValues"_s][u"friendly"_s].toInt(), 100);
    EXPECT_EQ(json[u"state"_s][u"desireParts"_s][u"approached"_s].toArray(), QJsonArray{u"friendly"_s});

    run = runTool({u"try"_s, path(u"097.npc"_s), u"--approach"_s, u"friendly"_s, u"--set"_s, u"approach-mod:recruit:friendly=5"_s});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(u"approach-mod"_s)) << run.err;
}

// --speech takes the mod form .edt.json as well as an .edt.
TEST_F(ConversationTool, SpeechFromAnEdtJsonFile)
{
    // SetUp has written mine.edt with other words for phrase 1, so the text expected below can
    // come from this list alone, whose entries count from 0.
    ToolTest::file(u"mine.edt.json"_s, R"(["a", "Once from JSON.", "b"])");
    const ToolRun run = runTool({u"try"_s, main, u"--approach"_s, u"friendly"_s, u"--set"_s, u"quest:17=in-progress"_s,
                                 u"--speech"_s, path(u"mine.edt.json"_s), u"--lang"_s, u"en"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.outLines().contains(u"  says phrase 1: “Once from JSON.”"_s)) << run.out;
}
