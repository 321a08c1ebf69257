// The Try conversation window's logic over the main window's logic: steps on the document as it
// stands (unsaved edits included) and its folder, the state, a click on a record.

#include "conversation_window/conversation_window_logic.h"

#include "support/corvane_fixture.h"
#include "support/qstring_print.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QByteArray withRecord(QByteArray bytes, int record, std::initializer_list<std::pair<int, int>> set)
{
    const int quiet[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                           0x01, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                           0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int b = 0; b < 32; ++b)
        bytes[32 * (record - 1) + b] = static_cast<char>(quiet[b]);
    for (const auto& [b, v] : set)
        bytes[32 * (record - 1) + b - 1] = static_cast<char>(v);
    return bytes;
}

class ConversationWindowStory : public CorvaneFixture {
protected:
    void SetUp() override
    {
        const QByteArray empty(npc::FileSize, '\0');
        // 097: #1 once in the game if fact 24 is true; #2 hands over to 058's #3.
        writeNpc(u"097.npc"_s, withRecord(withRecord(empty, 1, {{1, 0x02}, {5, 24}, {6, 0}, {14, 1}, {15, 1}}), 2,
                                          {{14, 2}, {15, 1}, {18, 58}, {19, 2}, {3, 68}, {9, 17}}));
        writeNpc(u"058.npc"_s, withRecord(empty, 3, {{12, 10}, {14, 7}, {15, 1}}));
    }

    int lineOf(const ConversationWindowLogic& logic, const QString& text) const
    {
        for (int i = 0; i < logic.transcript().size(); ++i)
            if (logic.transcript()[i].text == text)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(ConversationWindowStory, StepsOnTheDocumentAndItsFolderAndAClickShowsTheRecord)
{
    ConversationWindowLogic logic(corvane);
    EXPECT_FALSE(logic.approach(1)); // no document
    open(path(u"097.npc"_s));
    logic.refresh();
    EXPECT_EQ(logic.title(), u"Проба разговора - 097.npc"_s);
    EXPECT_EQ(logic.profile(), 97);
    // Only what the records test.
    EXPECT_EQ(logic.testedFacts(), QList<int>{24});
    EXPECT_EQ(logic.testedQuests(), QList<int>{17});
    EXPECT_EQ(logic.testedItems(), QList<int>{68});
    EXPECT_TRUE(logic.testedFacts(u"zzz-no-such-name"_s).isEmpty());

    logic.state().facts[24] = true;
    logic.state().quests[17] = conversation::QuestState::InProgress;
    logic.state().npcs[97].inventory = {68};
    ASSERT_TRUE(logic.approach(1));
    ASSERT_TRUE(logic.approach(1));
    ASSERT_TRUE(logic.approach(3));
    const int first = lineOf(logic, u"Срабатывает Record #1"_s);
    const int other = lineOf(logic, u"Срабатывает Record #3 персонажа 58 <Карлос|Гастон>"_s);
    ASSERT_GE(first, 0);
    ASSERT_GE(other, 0) << logic.transcript().size();
    EXPECT_FALSE(logic.passedOver().isEmpty());

    // A click on a record of the document shows it; on another file's, opens that file.
    corvane.setSlider(5);
    EXPECT_TRUE(logic.clickLine(first));
    EXPECT_EQ(corvane.Slider, 1);
    EXPECT_FALSE(logic.clickLine(0)); // the approach line names no record
    EXPECT_TRUE(logic.clickLine(other));
    EXPECT_EQ(corvane.Document.fileName(), u"058.npc"_s);
    EXPECT_EQ(corvane.Slider, 3);
}

TEST_F(ConversationWindowStory, UnsavedEditsPlayAndTheStateIsKeptAndReset)
{
    open(path(u"097.npc"_s));
    ConversationWindowLogic logic(corvane);
    // Record 2's phrase becomes 9, unsaved.
    corvane.setSlider(2);
    corvane.grid.cell(14).text = u"09"_s;
    corvane.setSlider(1);
    logic.state().quests[17] = conversation::QuestState::InProgress;
    logic.state().npcs[97].inventory = {68};
    ASSERT_TRUE(logic.approach(1));
    EXPECT_GE(lineOf(logic, u"  говорит фразу 9"_s), 0);
    logic.endConversation();
    logic.newDay();
    EXPECT_EQ(logic.state().day, 2);

    QTemporaryDir dir;
    const QString file = dir.filePath(u"s.json"_s);
    EXPECT_EQ(logic.saveState(file), QString());
    logic.reset();
    EXPECT_TRUE(logic.transcript().isEmpty());
    EXPECT_EQ(logic.state().day, 1);
    EXPECT_EQ(logic.loadState(file), QString());
    EXPECT_EQ(logic.state().day, 2);
    EXPECT_FALSE(logic.loadState(dir.filePath(u"none.json"_s)).isEmpty());
    // A give step needs an item.
    EXPECT_FALSE(logic.approach(6));
}

// The phrases of the character talked to come from NNN.edt beside the script until a phrase
// file is chosen in the open dialog (.edt, or .edt.json by its name); a cancel keeps the
// choice, a file that cannot be read is refused with a message and keeps it too. The other
// characters' phrases still come from beside their scripts.
TEST_F(ConversationWindowStory, APhraseFileChosenForTheCharacterTalkedTo)
{
    // 097.edt beside the script: phrase 1 "beside", as the game stores it (units above 33 one up).
    auto edt = [](const QStringList& texts) {
        QByteArray bytes;
        for (const QString& t : texts) {
            QByteArray m(480, '\0');
            for (qsizetype i = 0; i < t.size(); ++i)
                m[2 * i] = static_cast<char>(t[i].unicode() > 32 ? t[i].unicode() + 1 : t[i].unicode());
            bytes += m;
        }
        return bytes;
    };
    ASSERT_TRUE(testing_npc::writeFile(path(u"097.edt"_s), edt({u"zero"_s, u"beside"_s})));
    ASSERT_TRUE(testing_npc::writeFile(path(u"058.edt"_s), edt({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"Carlos"_s})));
    ASSERT_TRUE(testing_npc::writeFile(path(u"mod.edt.json"_s), R"(["zero", "from the mod"])"));
    ASSERT_TRUE(testing_npc::writeFile(path(u"broken.edt.json"_s), "{not a list"));
    open(path(u"097.npc"_s));
    ConversationWindowLogic logic(corvane);
    EXPECT_EQ(logic.speechName(), u"097.edt"_s);
    logic.state().facts[24] = true;

    auto saidLine = [&](const QString& text) { return lineOf(logic, u"  говорит фразу 1: «"_s + text + u"»"_s) >= 0; };
    ASSERT_TRUE(logic.approach(1));
    EXPECT_TRUE(saidLine(u"beside"_s));

    platform.openAnswers.push_back(FakePlatform::chosen(path(u"mod.edt.json"_s)));
    EXPECT_EQ(logic.chooseSpeech(platform), QString());
    ASSERT_EQ(platform.openRequests.size(), 2); // the document's, then the phrases'
    const FileDialogRequest& asked = platform.openRequests.last();
    EXPECT_TRUE(asked.fileMustExist);
    EXPECT_TRUE(asked.filter.contains(u"*.edt.json"_s)) << asked.filter;
    EXPECT_TRUE(asked.filter.contains(u"*.edt;"_s)) << asked.filter;
    EXPECT_EQ(logic.speechName(), u"mod.edt.json"_s);
    logic.endConversation();
    logic.state().npcs[97].said[0] = false;
    ASSERT_TRUE(logic.approach(1));
    EXPECT_TRUE(saidLine(u"from the mod"_s));

    platform.openAnswers.push_back(FakePlatform::cancelled());
    EXPECT_EQ(logic.chooseSpeech(platform), QString());
    EXPECT_EQ(logic.speechPath(), path(u"mod.edt.json"_s));
    platform.openAnswers.push_back(FakePlatform::chosen(path(u"broken.edt.json"_s)));
    EXPECT_FALSE(logic.chooseSpeech(platform).isEmpty());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(logic.speechPath(), path(u"mod.edt.json"_s));

    // Record #2 hands over to 058's Record #3, whose phrase 7 comes from 058.edt.
    logic.state().quests[17] = conversation::QuestState::InProgress;
    logic.state().npcs[97].inventory = {68};
    ASSERT_TRUE(logic.approach(1));
    EXPECT_GE(lineOf(logic, u"  говорит фразу 7: «Carlos»"_s), 0);

    logic.clearSpeech();
    EXPECT_EQ(logic.speechName(), u"097.edt"_s);
}

// The desire the window shows on each approach: the number, or from its parts per approach;
// none where the engine computes none. The step's desire lines name no record.
TEST_F(ConversationWindowStory, TheDesireOnEachApproachAndItsLines)
{
    open(path(u"097.npc"_s));
    ConversationWindowLogic logic(corvane);
    logic.state().desire = 33;
    EXPECT_EQ(logic.desireOn(1), 33);
    EXPECT_EQ(logic.desireOn(8), std::nullopt);
    conversation::DesireParts p;
    p.attachment = 100;
    p.loyalty = 50;
    p.leadership = 50;
    p.approachValues = {100, 50, 0, 0};
    logic.state().desireParts = p;
    EXPECT_EQ(logic.desireOn(1), 50); // (25 + 25) × 100 / 100
    EXPECT_EQ(logic.desireOn(2), 25);
    EXPECT_EQ(logic.desireOn(6), 50);
    ASSERT_TRUE(logic.approach(2));
    int desire = -1, working = -1;
    for (int i = 0; i < logic.transcript().size(); ++i) {
        const QString& text = logic.transcript()[i].text;
        if (text.startsWith(u"Желание НПЦ говорить при воздействии 2 "_s) && text.endsWith(u": 25, из составляющих (CalcDesireToTalk)"_s))
            desire = i;
        if (text.startsWith(u"  (личное 50 / 2 + город 50 / 2) × воздействие 50 / 100 = 25"_s))
            working = i;
    }
    ASSERT_GE(desire, 0);
    EXPECT_EQ(working, desire + 1);
    EXPECT_EQ(logic.transcript()[working].record, -1);
    EXPECT_FALSE(logic.clickLine(working));
}
