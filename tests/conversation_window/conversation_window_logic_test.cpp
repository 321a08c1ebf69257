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
