// Conversations played as the engine plays them (TacticalAI/NPC.cc, Tactical/Interface_Dialogue.cc,
// Strategic/Quests.cc): each case names the engine function it follows.

#include "conversation/conversation.h"
#include "conversation/conversation_state.h"
#include "conversation/conversation_text.h"
#include "semantics/record_logic.h"

#include "support/language_scope.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;
using namespace conversation;
using Cond = logic::Test;

namespace {

// A record that tests and does nothing: facts, quest, days, desire, phrase, hand-over, move at
// their "none" values, approach 1; then the given (byte, value) pairs, bytes counted from 1.
NpcRecord rec(std::initializer_list<std::pair<int, int>> bytes)
{
    NpcRecord record;
    const int quiet[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                           0x01, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                           0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int b = 1; b <= 32; ++b)
        record.data[static_cast<std::size_t>(b - 1)] = static_cast<std::uint8_t>(quiet[b - 1]);
    for (const auto& [b, v] : bytes)
        record.data[static_cast<std::size_t>(b - 1)] = static_cast<std::uint8_t>(v);
    return record;
}


using Records = std::array<NpcRecord, 50>;

// A script: the given records (index = the game's record number), the rest empty.
Records script(std::initializer_list<std::pair<int, NpcRecord>> records)
{
    Records all{};
    for (const auto& [i, r] : records)
        all[static_cast<std::size_t>(i)] = r;
    return all;
}

constexpr int Npc = 97;
constexpr int Other = 58;

struct Fixture {
    Scripts scripts;
    Simulator sim{&scripts};
    explicit Fixture(const Records& main, std::initializer_list<std::pair<int, Records>> others = {})
    {
        scripts.add(Npc, main);
        for (const auto& [p, r] : others)
            scripts.add(p, r);
    }
    StepResult step(int approach, int item = 0, int record = 0) { return sim.step(Npc, {approach, record, item}); }
};

// The first record of `profile` that fired in the step, -1 for none.
int firedRecord(const StepResult& s, int profile = Npc)
{
    for (const auto& [p, r] : s.fired())
        if (p == profile)
            return r;
    return -1;
}

const PassedOver* passed(const StepResult& s, int record)
{
    for (const PassedOver& p : s.passedOver)
        if (p.record == record && p.profile == Npc)
            return &p;
    return nullptr;
}

} // namespace

// NPCConsiderTalking: records 0..49 in order, the first that passes wins; the ones before it are
// reported with the condition that failed.
TEST(Conversation, FirstMatchWinsAndTheRecordsBeforeItAreReportedWithTheirReason)
{
    Fixture f(script({{0, rec({{5, 24}, {6, 0}, {14, 1}, {15, 1}})},
                      {1, rec({{12, 3}, {14, 2}, {15, 1}})},
                      {2, rec({{14, 3}, {15, 1}})},
                      {3, rec({{14, 4}, {15, 1}})}}));
    const StepResult s = f.step(logic::approach::Friendly);
    EXPECT_EQ(firedRecord(s), 2);
    EXPECT_EQ(s.phrases(Npc), QList<int>{3});
    ASSERT_EQ(s.passedOver.size(), 2);
    EXPECT_EQ(s.passedOver[0].verdict.failed->test, Cond::FactTrue);
    EXPECT_EQ(s.passedOver[1].verdict.failed->test, Cond::Approach);
    // Record 3 also passes, but is never looked at.
    EXPECT_FALSE(passed(s, 3));
}

// NPCConsiderQuote (and NPCConsiderTalking's item and grid test before it): one record per
// condition that fails, in the engine's order, each with its reason in words.
TEST(Conversation, EachFailingConditionIsNamedWithItsReason)
{
    struct Case {
        const char* engine;
        NpcRecord record;
        Cond test;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"NPCConsiderTalking: item held", rec({{3, 68}}), Cond::ItemHeld, u"the NPC does not hold item 68"_s},
        {"NPCConsiderTalking: grid", rec({{3, 0x30}, {4, 0xF8}}), Cond::GridStood, u"the NPC does not stand on grid 2000 (it stands on 100)"_s},
        {"NPCConsiderQuote: QUOTE_FLAG_SAID", rec({{1, 0x05}}), Cond::NotSaid, u"the record is marked “said”"_s},
        {"NPCConsiderQuote: quest in progress", rec({{9, 6}}), Cond::Quest, u"quest 6"_s},
        {"NPCConsiderQuote: quest done", rec({{9, 207}}), Cond::Quest, u"is not done"_s},
        {"NPCConsiderQuote: quest not started", rec({{9, 107}}), Cond::Quest, u"has been started"_s},
        {"NPCConsiderQuote: fact false", rec({{7, 3}, {8, 0}}), Cond::FactFalse, u"fact 3"_s},
        {"NPCConsiderQuote: approach", rec({{12, 2}}), Cond::Approach, u"the record waits for approach 2"_s},
        {"NPCConsiderQuote: first day", rec({{10, 5}}), Cond::FirstDay, u"it is day 3, and the record waits for day 5"_s},
        {"NPCConsiderQuote: last day", rec({{11, 2}}), Cond::LastDay, u"it is day 3, and the record ends on day 2"_s},
        {"NPCConsiderQuote: desire", rec({{13, 60}}), Cond::Desire, u"the NPC's desire to talk is 40, below 60"_s},
        {"NPCConsiderQuote: MUST_BE_NEW_DAY", rec({{10, 254}}), Cond::NewDay, u"no new day has begun since the NPC last spoke (day 3)"_s},
    };
    LanguageScope english(u"en"_s);
    for (const Case& c : cases) {
        Fixture f(script({{0, c.record}, {1, rec({{14, 9}, {15, 1}})}}));
        GameState& st = f.sim.state();
        st.day = 3;
        st.desire = 40;
        st.facts[3] = true;
        st.quests[7] = QuestState::InProgress;
        st.quests[6] = QuestState::Done;
        f.sim.npc(Npc).grid = 100;
        f.sim.npc(Npc).lastSpokenDay = 3;
        const StepResult s = f.step(logic::approach::Friendly);
        EXPECT_EQ(firedRecord(s), 1) << c.engine;
        const PassedOver* p = passed(s, 0);
        ASSERT_TRUE(p) << c.engine;
        ASSERT_TRUE(p->verdict.failed) << c.engine;
        EXPECT_EQ(p->verdict.failed->test, c.test) << c.engine;
        const QString reason = reasonText(p->verdict, p->situation);
        EXPECT_TRUE(reason.contains(c.reason)) << c.engine << ": " << reason.toStdString();
    }
}

// ConverseFull sets QUOTE_FLAG_SAID after 0x0002 or 0x0004; ResetOncePerConvoRecords clears it
// on every 0x0004 record when the next conversation opens, never on the others.
TEST(Conversation, OncePerGameAndOncePerConversationMarksAcrossConversations)
{
    Fixture f(script({{0, rec({{1, 0x02}, {14, 10}, {15, 1}})},   // once in the game
                      {1, rec({{1, 0x06}, {14, 11}, {15, 1}})},   // 0x0002 and 0x0004: each conversation
                      {2, rec({{1, 0x01}, {14, 12}, {15, 1}})},   // said in the file, never cleared
                      {3, rec({{14, 13}, {15, 1}})}}));
    EXPECT_EQ(firedRecord(f.step(1)), 0);
    EXPECT_EQ(firedRecord(f.step(1)), 1);
    EXPECT_EQ(firedRecord(f.step(1)), 3);
    f.sim.endConversation();
    EXPECT_EQ(firedRecord(f.step(1)), 1);
    EXPECT_EQ(firedRecord(f.step(1)), 3);
    // The record said in the file stays said.
    EXPECT_TRUE(f.sim.state().npcs[Npc].said[2]);
    // The rule says so too.
    EXPECT_EQ(logic::recordLogic(rec({{1, 0x01}})).neverPasses()->never, logic::Never::SaidNeverCleared);
    EXPECT_EQ(logic::recordLogic(rec({{1, 0x05}})).neverPasses(), nullptr);
}

// NPCConsiderQuote's MUST_BE_NEW_DAY against ubLastDateSpokenTo, which ConverseFull sets after a
// friendly approach; a new day lets the record fire again.
TEST(Conversation, NewDayRecordsFireOncePerDay)
{
    Fixture f(script({{0, rec({{10, 254}, {14, 20}, {15, 1}})}, {1, rec({{14, 21}, {15, 1}})}}));
    EXPECT_EQ(firedRecord(f.step(1)), 0);
    EXPECT_EQ(f.sim.state().npcs[Npc].lastSpokenDay, 1);
    EXPECT_EQ(firedRecord(f.step(1)), 1);
    f.sim.newDay();
    EXPECT_EQ(f.sim.state().day, 2);
    EXPECT_EQ(firedRecord(f.step(1)), 0);
}

// NPCConsiderQuote: approach 0 takes a friendly or direct approach or a hand-over, never threaten
// or recruit; 29 the four standard ones; 30 friendly, direct or recruit.
TEST(Conversation, ApproachZeroAndTheGroupedApproaches)
{
    struct Case {
        int required, taken;
        bool matches;
    };
    const Case cases[] = {{0, 1, true}, {0, 2, true}, {0, 10, true}, {0, 3, false}, {0, 4, false}, {0, 6, false},
                          {29, 3, true}, {29, 4, true}, {29, 6, false}, {29, 10, false},
                          {30, 4, true}, {30, 3, false}, {12, 12, true}, {12, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(logic::approachMatches(c.required, c.taken), c.matches) << c.required << " on " << c.taken;
    Fixture f(script({{0, rec({{12, 0}, {14, 1}, {15, 1}})}}));
    EXPECT_EQ(firedRecord(f.step(3)), -1);
    EXPECT_EQ(firedRecord(f.step(2)), 0);
}

// PCDoesFirstAidOnNPC: a merc bandaging the NPC looks only at the records of approach 11, and
// asks NPCConsiderQuote about them on the hand-over approach, which 11 never matches: nothing
// fires and nothing is said, not even the standard phrase of an approach.
TEST(Conversation, FirstAidRecordsAreAskedAboutAsAHandOverAndNeverFire)
{
    Fixture f(script({{0, rec({{12, 0}, {14, 1}, {15, 1}})},
                      {1, rec({{12, 11}, {14, 2}, {15, 1}})},
                      {2, rec({{12, 10}, {14, 3}, {15, 1}})}}));
    const StepResult s = f.step(logic::approach::GiveFirstAid);
    EXPECT_EQ(firedRecord(s), -1);
    EXPECT_TRUE(s.phrases(Npc).isEmpty());
    for (const Event& e : s.events)
        EXPECT_NE(e.kind, Event::StandardPhrase);
    ASSERT_TRUE(passed(s, 1));
    EXPECT_EQ(passed(s, 1)->verdict.failed->test, Cond::Approach);
    EXPECT_EQ(passed(s, 1)->verdict.failed->never, logic::Never::FirstAidAsHandOver);
    EXPECT_TRUE(reasonText(passed(s, 1)->verdict, passed(s, 1)->situation).contains(u"как передачу управления (воздействие 10)"_s));
    // The records of other approaches are not looked at, though 0 and 10 pass on a hand-over.
    EXPECT_FALSE(passed(s, 0));
    EXPECT_FALSE(passed(s, 2));
}

// NPCConsiderReceivingItemFromMerc: a rifle is matched as 1001, any item as 1000, a record with
// no item is passed over; off approach 6 (NPCConsiderTalking) the NPC never holds 1000 or 1001.
TEST(Conversation, ItemsHandedOverAreMatchedAsTheEngineMatchesThem)
{
    const int aug = 20, glock = 1, beer = 256;
    Fixture f(script({{0, rec({{12, 6}, {3, aug}, {14, 1}, {15, 1}})},                 // a rifle by name: never
                      {1, rec({{12, 6}, {3, 0}, {14, 2}, {15, 1}})},                   // no item: never
                      {2, rec({{12, 6}, {3, 0xE9}, {4, 0x03}, {14, 3}, {15, 1}})},     // any rifle
                      {3, rec({{12, 6}, {3, 0xE8}, {4, 0x03}, {14, 4}, {15, 1}, {27, 1}})}, // any item, given back
                      {4, rec({{3, 0xE8}, {4, 0x03}, {14, 5}, {15, 1}})}}));            // any item, friendly
    StepResult s = f.step(logic::approach::GivingItem, aug);
    EXPECT_EQ(firedRecord(s), 2);
    EXPECT_TRUE(f.sim.state().npcs[Npc].inventory.contains(aug)); // kept
    s = f.step(logic::approach::GivingItem, glock);
    EXPECT_EQ(firedRecord(s), 3);
    EXPECT_FALSE(f.sim.state().npcs[Npc].inventory.contains(glock)); // action 1 gives it back
    EXPECT_EQ(logic::itemAsMatched(beer), 245);
    EXPECT_EQ(logic::recordLogic(rec({{12, 6}, {3, aug}})).neverPasses()->never, logic::Never::ItemMatchedAsAnother);
    EXPECT_EQ(logic::recordLogic(rec({{12, 6}})).neverPasses()->never, logic::Never::NoItemNamed);
    EXPECT_EQ(logic::recordLogic(rec({{3, 0xE8}, {4, 0x03}})).neverPasses()->never, logic::Never::OnlyGivenItems);
    // Friendly: record 4 (any item) never passes, even when the NPC holds things.
    EXPECT_EQ(firedRecord(f.step(logic::approach::Friendly)), -1);
    // An NPC that is the player's enemy (fact 81) takes nothing: the standard reply, the item back.
    f.sim.state().facts[81] = true;
    s = f.step(logic::approach::GivingItem, glock);
    EXPECT_EQ(firedRecord(s), -1);
    EXPECT_EQ(s.phrases(Npc), QList<int>{4});
    EXPECT_EQ(std::count_if(s.events.begin(), s.events.end(), [](const Event& e) { return e.kind == Event::ReturnsItem; }), 1);
}

// TriggerNPCRecord / ConverseFull with TRIGGER_NPC: the desire is not asked of a record reached
// by a hand-over; hand-overs run to another file, to the NPC itself (01) and to a merc's own
// phrase (00), as far as the chain goes.
TEST(Conversation, HandOversAcrossFilesSkipTheDesireAndFollowTheChain)
{
    Fixture f(script({{0, rec({{14, 1}, {15, 1}, {18, Other}, {19, 3}})},
                      {5, rec({{12, 10}, {13, 200}, {14, 7}, {15, 2}, {18, 0}, {19, 12}})}}),
              {{Other, script({{3, rec({{12, 10}, {13, 250}, {14, 30}, {15, 1}, {18, 1}, {19, 6}})},
                               {6, rec({{12, 0}, {14, 31}, {15, 1}, {18, Npc}, {19, 5}})}})}});
    f.sim.state().desire = 0;
    const StepResult s = f.step(logic::approach::Friendly);
    const QList<std::pair<int, int>> chain = {{Npc, 0}, {Other, 3}, {Other, 6}, {Npc, 5}};
    EXPECT_EQ(s.fired(), chain);
    EXPECT_EQ(s.phrases(Other), (QList<int>{30, 31}));
    EXPECT_EQ(s.phrases(Npc), (QList<int>{1, 7, 8}));
    bool mercSays = false;
    for (const Event& e : s.events)
        mercSays |= e.kind == Event::MercSays && e.value == 12;
    EXPECT_TRUE(mercSays);
    // The same threshold on a friendly approach stops the record.
    Fixture g(script({{0, rec({{13, 200}, {14, 1}, {15, 1}})}}));
    EXPECT_EQ(firedRecord(g.step(1)), -1);
}

// TriggerNPCRecord: a record that fails its conditions when handed over does nothing; a file
// missing from the folder, or a record past the 50, end the chain; a record handing over to
// itself without a mark loops, and the loop is cut.
TEST(Conversation, HandOversThatCannotProceedAreReported)
{
    Fixture f(script({{0, rec({{18, Other}, {19, 1}, {14, 1}, {15, 1}})},
                      {1, rec({{12, 2}, {18, 1}, {19, 1}})},
                      {2, rec({{12, 10}, {18, 1}, {19, 2}})}}),
              {{Other, script({{1, rec({{12, 10}, {5, 9}, {6, 0}})}})}});
    StepResult s = f.step(1);
    bool failed = false;
    for (const Event& e : s.events)
        failed |= e.kind == Event::HandOverFails && e.target == Other && e.verdict.failed->test == Cond::FactTrue;
    EXPECT_TRUE(failed);
    s = f.step(2);
    EXPECT_TRUE(std::any_of(s.events.begin(), s.events.end(), [](const Event& e) { return e.kind == Event::HandOverFails; }));
    s = f.step(logic::approach::Trigger, 0, 2);
    EXPECT_TRUE(std::any_of(s.events.begin(), s.events.end(), [](const Event& e) { return e.kind == Event::ChainTooLong; }));

    Fixture g(script({{0, rec({{18, 120}, {19, 0}})}, {1, rec({{12, 2}, {18, 1}, {19, 60}})}}));
    s = g.step(1);
    EXPECT_TRUE(std::any_of(s.events.begin(), s.events.end(), [](const Event& e) { return e.kind == Event::NoScript && e.target == 120; }));
    s = g.step(2);
    EXPECT_TRUE(std::any_of(s.events.begin(), s.events.end(), [](const Event& e) { return e.kind == Event::NoSuchRecord; }));
}

// ConverseFull: gift codes 65000..65003 switch the interface, 65004 on do nothing, a gift the NPC
// does not hold stops the game; facts and quests set in the engine's order; an action's own
// facts (HandleNPCDoAction).
TEST(Conversation, InterfaceCodesGiftsFactsQuestsAndActions)
{
    Fixture f(script({{0, rec({{1, 0x02}, {23, 0xE8}, {24, 0xFD}, {21, 40}, {22, 0}, {16, 3}})},       // 65000
                      {1, rec({{1, 0x02}, {23, 0xEA}, {24, 0xFD}, {17, 3}})},                          // 65002
                      {2, rec({{1, 0x02}, {23, 0xE9}, {24, 0xFD}})},                                    // 65001: held by the special count
                      {3, rec({{1, 0x02}, {23, 0xEB}, {24, 0xFD}})},                                    // 65003
                      {4, rec({{1, 0x02}, {23, 0xFF}, {24, 0xFF}, {27, 125}})},                         // 65535; action 125 sets fact 92
                      {5, rec({{23, 68}})}}));                                                         // a gift not held
    f.step(1);
    EXPECT_TRUE(f.sim.state().interfaceOff);
    EXPECT_TRUE(f.sim.state().fact(40));
    EXPECT_EQ(f.sim.state().quest(3), QuestState::InProgress);
    f.step(1);
    EXPECT_EQ(f.sim.state().specialInterfaceCount, 1);
    EXPECT_EQ(f.sim.state().quest(3), QuestState::Done);
    f.step(1);
    EXPECT_TRUE(f.sim.state().interfaceOff);
    f.step(1);
    EXPECT_FALSE(f.sim.state().interfaceOff);
    StepResult s = f.step(1);
    EXPECT_TRUE(f.sim.state().fact(92));
    EXPECT_TRUE(std::any_of(s.events.begin(), s.events.end(), [](const Event& e) { return e.kind == Event::GiftIgnored && e.value == 65535; }));
    s = f.step(1);
    EXPECT_TRUE(s.stopped());
    f.sim.npc(Npc).inventory = {68};
    s = f.step(1);
    EXPECT_FALSE(s.stopped());
    EXPECT_TRUE(f.sim.state().npcs[Npc].inventory.isEmpty());
}

// NPCConsiderQuote: byte 09 naming no quest throws (the game stops), 100 reads past the quests.
// NPCConsiderInitiatingConv: the desire stays 0, so only a record with byte 13 = 255 makes the
// NPC walk up.
TEST(Conversation, QuestCodesThatStopTheGameAndTheNpcStartingTheTalk)
{
    Fixture f(script({{0, rec({{9, 40}})}, {1, rec({{14, 1}, {15, 1}})}}));
    const StepResult s = f.step(1);
    EXPECT_TRUE(s.stopped());
    EXPECT_EQ(firedRecord(s), -1);
    EXPECT_EQ(logic::recordLogic(rec({{9, 100}})).neverPasses()->never, logic::Never::QuestOutOfRange);
    EXPECT_EQ(logic::recordLogic(rec({{9, 129}})).neverPasses(), nullptr);

    Fixture g(script({{0, rec({{12, 7}, {13, 50}})}, {1, rec({{12, 7}, {13, 0}})}, {2, rec({{12, 7}, {13, 255}})}}));
    const StepResult walk = g.step(logic::approach::NpcInitiating);
    ASSERT_FALSE(walk.events.isEmpty());
    EXPECT_EQ(walk.events.last().kind, Event::WalksUp);
    EXPECT_EQ(walk.events.last().record, 2);
    EXPECT_TRUE(walk.fired().isEmpty());
}

// The engine's order of the steps of one record (ConverseFull, NPCReachedDestination): turning
// before the speech, the speech, the mark, facts, quests, the action before the move, the move
// and on arrival the positive action, and a record waiting on the new grid fires as a hand-over.
TEST(Conversation, StepsRunInTheEnginesOrderAndArrivalFiresTheRecordOfTheGrid)
{
    Fixture f(script({{0, rec({{27, 0x0A}, {28, 0xFE}, {14, 2}, {15, 1}, {21, 7}, {22, 0}, {25, 0xF4}, {26, 0x01}})}, // -502
                      {1, rec({{12, 2}, {27, 0xFE}, {28, 0xFF}, {25, 0xF4}, {26, 0x01}})},                            // -2, move 500
                      {2, rec({{12, 10}, {3, 0x0C}, {4, 0xFE}, {14, 9}, {15, 1}})}}));                              // at grid 500
    StepResult s = f.step(1);
    QList<Event::Kind> kinds;
    for (const Event& e : s.events)
        kinds << e.kind;
    const QList<Event::Kind> order = {Event::DesireUsed, Event::Fires, Event::Acts, Event::Says, Event::FactSet,
                                      Event::Moves, Event::HandOver, Event::Fires, Event::Says};
    EXPECT_EQ(kinds, order);
    EXPECT_EQ(s.events[2].value, 502);
    EXPECT_EQ(f.sim.state().npcs[Npc].grid, 500);
    EXPECT_EQ(s.fired().last(), (std::pair<int, int>{Npc, 2}));
}

// The state as JSON: what is saved is loaded back, faults are named, settings apply.
TEST(ConversationState, JsonRoundTripFaultsAndSettings)
{
    GameState s;
    s.day = 3;
    s.desire = 60;
    s.merc = 5;
    s.facts = {{159, true}, {31, false}};
    s.quests = {{17, QuestState::InProgress}};
    NpcState n;
    n.said[3] = true;
    n.lastSpokenDay = 2;
    n.inventory = {219};
    n.grid = 12345;
    s.npcs[Npc] = n;
    s.interfaceOff = true;
    const QJsonObject json = stateToJson(s);
    QString error;
    const std::optional<GameState> back = stateFromJson(json, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(stateToJson(*back), json);
    EXPECT_TRUE(back->npcs[Npc].saidGiven[0]);

    const char* bad[] = {R"({"day": -1})", R"({"facts": {"x": true}})", R"({"quests": {"17": "started"}})",
                         R"({"npcs": {"97": {"said": [0]}}})", R"({"desire": 300})"};
    for (const char* text : bad) {
        error.clear();
        EXPECT_FALSE(stateFromJson(QJsonDocument::fromJson(text).object(), &error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }

    GameState t;
    EXPECT_EQ(applySetting(t, u"fact:159=true"_s), QString());
    EXPECT_EQ(applySetting(t, u"quest:17=in-progress"_s), QString());
    EXPECT_EQ(applySetting(t, u"day=3"_s), QString());
    EXPECT_EQ(applySetting(t, u"said:97:4=true"_s), QString());
    EXPECT_TRUE(t.fact(159));
    EXPECT_EQ(t.quest(17), QuestState::InProgress);
    EXPECT_EQ(t.day, 3);
    EXPECT_TRUE(t.npcs[97].said[3]);
    EXPECT_FALSE(applySetting(t, u"quest:17=maybe"_s).isEmpty());
    EXPECT_FALSE(applySetting(t, u"colour=red"_s).isEmpty());
    // Unset, the sector is safe and every other fact false.
    EXPECT_TRUE(GameState{}.fact(31));
    EXPECT_FALSE(GameState{}.fact(30));
    EXPECT_TRUE(isComputedFact(31));
    EXPECT_FALSE(isComputedFact(159));
}

// A record said by hand in the state wins over the file; the others come from the file.
TEST(ConversationState, SaidMarksComeFromTheFileUnlessTheStateSetsThem)
{
    Fixture f(script({{0, rec({{1, 0x05}, {14, 1}, {15, 1}})}, {1, rec({{14, 2}, {15, 1}})}}));
    GameState s;
    applySetting(s, u"said:97:2=true"_s);
    f.sim.setState(s);
    const StepResult r = f.step(1);
    EXPECT_EQ(firedRecord(r), -1); // record 0 said in the file, record 1 said by the state
    f.sim.endConversation();       // 0x0004 clears record 0
    EXPECT_EQ(firedRecord(f.step(1)), 0);
}

// The transcript in both languages.
TEST(ConversationText, TheTranscriptNamesWhatFiredAndWhyTheOthersWerePassedOver)
{
    Fixture f(script({{0, rec({{9, 6}})}, {1, rec({{14, 4}, {15, 1}})}}));
    const StepResult s = f.step(1);
    const PhraseText text = [](int, int phrase) { return phrase == 4 ? u"Hello."_s : QString(); };
    const QStringList ru = transcriptLines(s, text);
    EXPECT_TRUE(ru.contains(u"Срабатывает Record #2"_s)) << ru.join(u'\n').toStdString();
    EXPECT_TRUE(ru.contains(u"  говорит фразу 4: «Hello.»"_s)) << ru.join(u'\n').toStdString();
    EXPECT_TRUE(ru.join(u'\n').contains(u"Record #1: квест 6 "_s)) << ru.join(u'\n').toStdString();
    LanguageScope english(u"en"_s);
    const QStringList en = transcriptLines(s, text);
    EXPECT_TRUE(en.contains(u"Record #2 fires"_s)) << en.join(u'\n').toStdString();
    EXPECT_TRUE(en.contains(u"  says phrase 4: “Hello.”"_s));
    EXPECT_TRUE(en.join(u'\n').contains(u"is not in progress"_s));
    for (const QString& line : en)
        EXPECT_FALSE(hasCyrillic(line)) << line.toStdString();
    // Nothing fires: the standard reply, the empty records in one line.
    Fixture g(script({{0, rec({{9, 6}})}}));
    const QStringList none = transcriptLines(g.step(1));
    EXPECT_TRUE(none.contains(u"No record fires"_s)) << none.join(u'\n').toStdString();
    EXPECT_TRUE(none.contains(u"  says its standard phrase 2"_s)) << none.join(u'\n').toStdString();
    EXPECT_TRUE(none.contains(u"  Record #2–Record #50: empty records (all bytes 00)"_s)) << none.join(u'\n').toStdString();
}

// ConverseFull, NPC_INITIAL_QUOTE: the talk opens with the once-per-conversation marks cleared;
// the first time with a record of approach 12 or else 17, on a later day 12 or the subsequent
// intro (phrase 1), the same day with nothing said. A sector that is not safe (fact 31 false)
// makes a record of approach 19 take over.
TEST(Conversation, TheTalkOpensAsTheEngineOpensItAndAnUnsafeSectorTakesOver)
{
    Fixture f(script({{0, rec({{12, 17}, {1, 0x02}, {14, 40}, {15, 1}})},
                      {1, rec({{12, 12}, {10, 254}, {14, 41}, {15, 1}})},
                      {2, rec({{1, 0x05}, {14, 42}, {15, 1}})},
                      {3, rec({{12, 19}, {14, 43}, {15, 1}})}}));
    EXPECT_TRUE(f.sim.npc(Npc).said[2]);                               // said in the file, flag 0x0004
    EXPECT_EQ(firedRecord(f.step(logic::approach::InitialQuote)), 1); // 12 before 17, a new day since never
    EXPECT_FALSE(f.sim.npc(Npc).said[2]);                              // cleared as the talk opened
    EXPECT_EQ(firedRecord(f.step(logic::approach::Friendly)), 2);
    StepResult s = f.step(logic::approach::InitialQuote); // same day: nothing said, the marks clear again
    EXPECT_TRUE(std::any_of(s.events.begin(), s.events.end(), [](const Event& e) { return e.kind == Event::SaysNothing; }));
    EXPECT_FALSE(f.sim.npc(Npc).said[2]);
    f.sim.newDay();
    EXPECT_EQ(firedRecord(f.step(logic::approach::InitialQuote)), 1);
    f.sim.newDay();
    f.sim.npc(Npc).said[1] = true;
    s = f.step(logic::approach::InitialQuote);
    EXPECT_EQ(s.phrases(Npc), QList<int>{1}); // the subsequent intro
    f.sim.state().facts[31] = false;
    s = f.step(logic::approach::Friendly);
    EXPECT_EQ(firedRecord(s), 3);
    EXPECT_EQ(s.events.first().kind, Event::ApproachChanged);
}

// ConverseFull (NPC.cc): what the engine hard-codes around a record of one character shows
// where that record fires, from the table of such cases; another character's record of the
// same number says nothing of it.
TEST(Conversation, TheEnginesOwnCasesOfACharacterShowWhereItsRecordFires)
{
    constexpr int Darren = 87;
    const Records records = script({{11, rec({{14, 1}, {15, 1}})}});
    for (const int profile : {Darren, Npc}) {
        Scripts scripts;
        scripts.add(profile, records);
        Simulator sim(&scripts);
        const StepResult s = sim.step(profile, {logic::approach::Friendly, 0, 0});
        ASSERT_EQ(s.fired(), (QList<std::pair<int, int>>{{profile, 11}})) << profile;
        const QStringList lines = transcriptLines(s);
        const bool noted = std::any_of(lines.begin(), lines.end(), [](const QString& l) {
            return l.contains(u"281"_s) && l.contains(u"NPC.cc"_s);
        });
        EXPECT_EQ(noted, profile == Darren) << lines.join(u'\n').toStdString();
    }
}

namespace {

DesireParts parts(std::initializer_list<std::pair<int DesireParts::*, int>> numbers)
{
    DesireParts p;
    for (const auto& [member, value] : numbers)
        p.*member = value;
    return p;
}

} // namespace

// CalcDesireToTalk (TacticalAI/NPC.cc), each value worked out by hand from the engine's integer
// steps: the personal value (50 + opinion, made to count more when the town matters less), the
// town's loyalty by the attachment, the approach's value by the merc's leadership and factor
// (CalcThreateningEffectiveness, EffectiveStrength and EffectiveLeadership for a threat), 100
// for an item, 30 less when the NPC starts the talk, below 0 as 0, and the UINT8 it returns.
TEST(ConversationDesire, CalcDesireToTalkFromItsParts)
{
    using P = DesireParts;
    struct Case {
        const char* engine;
        int approach;
        DesireParts parts;
        int personal, town, approachValue, willingness, value;
    };
    auto with = [](DesireParts p, auto&& change) {
        change(p);
        return p;
    };
    const std::vector<Case> cases = {
        {"CalcDesireToTalk: friendly, the town fully attached",
         1, with(parts({{&P::opinion, 10}, {&P::loyalty, 60}, {&P::attachment, 100}, {&P::leadership, 60}}),
                 [](P& p) { p.approachValues[0] = 70; }),
         60, 60, 84, 50, 50},
        {"CalcDesireToTalk: direct, attachment 50 weighs the opinion 150%, the merc's factor 120%",
         2, with(parts({{&P::opinion, 10}, {&P::loyalty, 60}, {&P::attachment, 50}, {&P::leadership, 45}}),
                 [](P& p) { p.approachValues[1] = 50; p.approachFactors[1] = 120; }),
         90, 30, 54, 32, 32},
        {"CalcThreateningEffectiveness: no weapon is -30, an unhurt strength 75 counts 74",
         3, with(parts({{&P::opinion, -20}, {&P::leadership, 50}, {&P::strength, 75}}),
                 [](P& p) { p.approachValues[2] = 80; }),
         60, 0, 75, 22, 22},
        {"EffectiveLeadership feeling good, EffectiveStrength hurt and bandaged, a weapon",
         3, with(parts({{&P::loyalty, 80}, {&P::attachment, 100}, {&P::leadership, 60}, {&P::strength, 80},
                        {&P::life, 40}, {&P::lifeMax, 80}, {&P::bleeding, 10}, {&P::deadliness, 20}}),
                 [](P& p) { p.feelingGood = true; p.approachValues[2] = 40; p.approachFactors[2] = 150; }),
         50, 80, 94, 61, 61},
        {"CalcDesireToTalk: APPROACH_GIVINGITEM takes 100 whatever the merc",
         6, parts({{&P::opinion, 30}, {&P::loyalty, 50}, {&P::attachment, 80}}),
         96, 40, 100, 68, 68},
        {"CalcDesireToTalk: NPC_INITIATING_CONV takes 100, less INITIATING_FACTOR",
         7, parts({{&P::opinion, 20}, {&P::loyalty, 40}, {&P::attachment, 100}}),
         70, 40, 100, 25, 25},
        {"CalcDesireToTalk: below 0 is 0",
         1, with(parts({{&P::opinion, -100}, {&P::attachment, 100}, {&P::leadership, 50}}),
                 [](P& p) { p.approachValues[0] = 50; }),
         -50, 0, 50, -12, 0},
        {"CalcDesireToTalk: the UINT8 it returns wraps 1020 to 252",
         4, with(parts({{&P::opinion, 50}, {&P::leadership, 100}}),
                 [](P& p) { p.approachValues[3] = 255; p.approachFactors[3] = 200; }),
         200, 0, 1020, 1020, 252},
    };
    for (const Case& c : cases) {
        const Desire d = desireToTalk(c.parts, c.approach);
        EXPECT_EQ(d.personal, c.personal) << c.engine;
        EXPECT_EQ(d.town, c.town) << c.engine;
        EXPECT_EQ(d.approachValue, c.approachValue) << c.engine;
        EXPECT_EQ(d.willingness, c.willingness) << c.engine;
        EXPECT_EQ(d.value, c.value) << c.engine;
        EXPECT_TRUE(d.fromParts) << c.engine;
    }
    // The threat's own steps.
    const Desire threat = desireToTalk(cases[3].parts, 3);
    EXPECT_EQ(threat.leadership, 72);
    EXPECT_EQ(threat.strength, 67);
    EXPECT_EQ(threat.threat, 79);
    EXPECT_EQ(threat.weight, 118);
    EXPECT_EQ(desireToTalk(cases[2].parts, 3).weapon, -30);
}

// NPCConsiderTalking computes the desire for the approach, then, on the first friendly, direct
// or threatening approach, ApproachedForFirstTime changes the NPC's four values by the
// approach's row of modifiers (at most 255): the next approach meets the new values. Recruit
// changes nothing. A record reached by a hand-over is not asked the desire.
TEST(ConversationDesire, TheFirstApproachChangesTheValuesForTheNextOne)
{
    Fixture f(script({{0, rec({{13, 20}, {14, 1}, {15, 1}, {18, 1}, {19, 1}})},
                      {1, rec({{12, 10}, {13, 250}, {14, 2}, {15, 1}})},
                      {5, rec({{12, 4}, {14, 5}, {15, 1}})}}));
    DesireParts p = parts({{&DesireParts::attachment, 100}, {&DesireParts::leadership, 50}});
    p.approachValues = {50, 40, 30, 200};
    p.approachMods[0] = {200, 50, 100, 255};
    f.sim.state().desireParts = p;
    // 25 × 50 / 100 = 12, below 20; the values then become 100, 20, 30, 255.
    StepResult s = f.step(logic::approach::Friendly);
    EXPECT_EQ(firedRecord(s), -1);
    ASSERT_TRUE(s.desire());
    EXPECT_EQ(s.desire()->value, 12);
    EXPECT_EQ(f.sim.state().desireParts->approachValues, (std::array<int, 4>{100, 20, 30, 255}));
    EXPECT_TRUE(f.sim.state().desireParts->approached[0]);
    ASSERT_TRUE(passed(s, 0));
    EXPECT_EQ(passed(s, 0)->verdict.failed->test, Cond::Desire);
    EXPECT_EQ(passed(s, 0)->situation.desire, 12);
    // 25 × 100 / 100 = 25: record 1 fires and hands over to record 2 past its 250.
    s = f.step(logic::approach::Friendly);
    EXPECT_EQ(s.fired(), (QList<std::pair<int, int>>{{Npc, 0}, {Npc, 1}}));
    EXPECT_EQ(s.desire()->value, 25);
    EXPECT_EQ(std::count_if(s.events.begin(), s.events.end(), [](const Event& e) { return e.kind == Event::ApproachedFirst; }), 0);
    EXPECT_EQ(f.sim.state().desireParts->approachValues, (std::array<int, 4>{100, 20, 30, 255}));
    // Recruit: no row of modifiers, nothing changes.
    s = f.step(logic::approach::Recruit);
    EXPECT_EQ(firedRecord(s), 5);
    EXPECT_FALSE(f.sim.state().desireParts->approached[3]);
    EXPECT_EQ(f.sim.state().desireParts->approachValues[3], 255);
}

// NPCConsiderTalking: Pablo's sector-not-safe approach is computed as a threat, and (as the
// engine has it) the threat's modifiers apply only once he has been threatened, then each
// time. ConverseFull's NPCHasUnusedRecordWithGivenApproach looks for such a record with a
// desire of 0, so one that needs a desire never takes over.
TEST(ConversationDesire, PablosUnsafeSectorIsAThreatAndTheTakeOverAsksNoDesire)
{
    constexpr int Pablo = 98;
    const Records records = script({{0, rec({{12, 19}, {14, 1}, {15, 1}})}, {1, rec({{14, 2}, {15, 1}})}});
    Scripts scripts;
    scripts.add(Pablo, records);
    for (const bool threatened : {false, true}) {
        Simulator sim(&scripts);
        DesireParts p = parts({{&DesireParts::attachment, 100}, {&DesireParts::leadership, 40}, {&DesireParts::strength, 60}});
        p.approachValues = {10, 10, 100, 10};
        p.approachMods[2] = {100, 100, 150, 100};
        p.approached[2] = threatened;
        sim.state().desireParts = p;
        sim.state().facts[31] = false;
        StepResult s = sim.step(Pablo, {logic::approach::Friendly, 0, 0});
        EXPECT_EQ(s.fired(), (QList<std::pair<int, int>>{{Pablo, 0}})) << threatened;
        ASSERT_TRUE(s.desire()) << threatened;
        EXPECT_EQ(s.desire()->approach, logic::approach::Threaten);
        // threat (40 + 60 - 30) / 2 = 35; approach 100 × 35 / 50 = 70; 25 × 70 / 100 = 17.
        EXPECT_EQ(s.desire()->value, 17);
        s = sim.step(Pablo, {logic::approach::Friendly, 0, 0});
        EXPECT_EQ(sim.state().desireParts->approachValues[2], threatened ? 225 : 100) << threatened;
    }
    // A sector-not-safe record that needs a desire: the scan passes 0, the friendly record fires.
    Scripts other;
    other.add(Pablo, script({{0, rec({{12, 19}, {13, 10}, {14, 1}, {15, 1}})}, {1, rec({{14, 2}, {15, 1}})}}));
    Simulator sim(&other);
    sim.state().desire = 60;
    sim.state().facts[31] = false;
    const StepResult s = sim.step(Pablo, {logic::approach::Friendly, 0, 0});
    EXPECT_EQ(s.fired(), (QList<std::pair<int, int>>{{Pablo, 1}}));
    EXPECT_NE(s.events.first().kind, Event::ApproachChanged);
}

// CheckFact (Quests.cc), FACT_PC_HAS_CONRADS_RECRUIT_OPINION: the recruit desire is 50 or more.
// Computed from the parts when they are given, unless the state sets it; with the desire given
// as a number it is as the state sets it.
TEST(ConversationDesire, FactTwoEightyFourFollowsTheRecruitDesire)
{
    GameState s;
    EXPECT_FALSE(s.fact(284));
    DesireParts p = parts({{&DesireParts::attachment, 100}, {&DesireParts::loyalty, 50}, {&DesireParts::leadership, 50}});
    p.approachValues[3] = 100; // (25 + 25) × 100 / 100 = 50
    s.desireParts = p;
    EXPECT_TRUE(s.fact(284));
    s.desireParts->approachValues[3] = 98; // 50 × 98 / 100 = 49
    EXPECT_FALSE(s.fact(284));
    s.facts[284] = true;
    EXPECT_TRUE(s.fact(284));
    // A record testing it.
    Fixture f(script({{0, rec({{5, 0x1C}, {6, 0x01}, {14, 1}, {15, 1}})}}));
    f.sim.state().desireParts = p;
    EXPECT_EQ(firedRecord(f.step(logic::approach::Friendly)), 0);
}

// The desire given as a number: the same on every approach where the engine computes one, and
// said so; none on an approach where it computes none.
TEST(ConversationDesire, ANumberIsUsedAsGivenAndTheTranscriptSaysWhich)
{
    Fixture f(script({{0, rec({{13, 50}, {14, 1}, {15, 1}})}, {1, rec({{12, 6}, {3, 0xE8}, {4, 0x03}, {13, 50}, {14, 2}, {15, 1}})}}));
    f.sim.state().desire = 50;
    StepResult s = f.step(logic::approach::Friendly);
    EXPECT_EQ(firedRecord(s), 0);
    ASSERT_TRUE(s.desire());
    EXPECT_FALSE(s.desire()->fromParts);
    s = f.step(logic::approach::GivingItem, 1);
    EXPECT_EQ(firedRecord(s), 1);
    EXPECT_EQ(s.desire()->approach, logic::approach::GivingItem);
    EXPECT_FALSE(f.step(logic::approach::InitialQuote).desire());

    LanguageScope english(u"en"_s);
    f.sim.state().desire = 49;
    QStringList lines = transcriptLines(f.step(logic::approach::Friendly));
    EXPECT_TRUE(lines.contains(u"The NPC's desire to talk on approach 1 <Player talks friendly>: 49, given as a number"_s))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.join(u'\n').contains(u"Record #1: the NPC's desire to talk is 49, below 50"_s)) << lines.join(u'\n').toStdString();

    DesireParts p = parts({{&DesireParts::opinion, 10}, {&DesireParts::loyalty, 60}, {&DesireParts::attachment, 50},
                           {&DesireParts::leadership, 45}});
    p.approachValues[1] = 50;
    p.approachFactors[1] = 120;
    f.sim.state().desireParts = p;
    lines = transcriptLines(f.step(logic::approach::Direct));
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(u"The NPC's desire to talk on approach 2 <"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u">: 32, from its parts (CalcDesireToTalk)"_s)) << all.toStdString();
    EXPECT_TRUE(lines.contains(u"  (personal 90 / 2 + town 30 / 2) × approach 54 / 100 = 32"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"personal 90 = (50 + the NPC's opinion of the merc 10) × (200 − town attachment 50) / 100"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"the merc's leadership 45 × his factor 120 / 100"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"First approach 2"_s)) << all.toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(hasCyrillic(line)) << line.toStdString();
}

// The parts in the state file and as settings: saved and loaded back, the faults named, a part
// set takes the desire from its parts and a number set takes it back.
TEST(ConversationState, TheDesiresPartsInJsonAndSettings)
{
    GameState s;
    DesireParts p = parts({{&DesireParts::opinion, -12}, {&DesireParts::loyalty, 60}, {&DesireParts::attachment, 50},
                           {&DesireParts::leadership, 45}, {&DesireParts::strength, 70}, {&DesireParts::life, 50},
                           {&DesireParts::lifeMax, 80}, {&DesireParts::bleeding, 5}, {&DesireParts::deadliness, 22}});
    p.feelingGood = true;
    p.approachValues = {1, 2, 3, 4};
    p.approachFactors = {100, 200, 300, 65535};
    p.approachMods[2] = {90, 80, 70, 60};
    p.approached = {true, false, true, false};
    s.desireParts = p;
    const QJsonObject json = stateToJson(s);
    EXPECT_FALSE(json.contains(u"desire"_s));
    QString error;
    const std::optional<GameState> back = stateFromJson(json, &error);
    ASSERT_TRUE(back) << error.toStdString();
    ASSERT_TRUE(back->desireParts);
    EXPECT_EQ(*back->desireParts, p);

    // Left out: unhurt, factors and modifiers 100.
    const std::optional<GameState> few = stateFromJson(QJsonDocument::fromJson(R"({"desireParts": {"lifeMax": 60}})").object(), &error);
    ASSERT_TRUE(few) << error.toStdString();
    EXPECT_EQ(few->desireParts->life, 60);
    EXPECT_EQ(few->desireParts->approachFactors[2], 100);

    const char* bad[] = {R"({"desire": 5, "desireParts": {}})",
                         R"({"desireParts": {"opinion": 200}})",
                         R"({"desireParts": {"life": 90, "lifeMax": 80}})",
                         R"({"desireParts": {"life": 70, "lifeMax": 80, "bleeding": 11}})",
                         R"({"desireParts": {"approachValues": {"sideways": 5}}})",
                         R"({"desireParts": {"approachMods": {"recruit": {"friendly": 5}}}})",
                         R"({"desireParts": {"approached": ["often"]}})",
                         R"({"desireParts": {"feelingGood": 1}})"};
    for (const char* text : bad) {
        error.clear();
        EXPECT_FALSE(stateFromJson(QJsonDocument::fromJson(text).object(), &error)) << text;
        EXPECT_TRUE(error.contains(u"desire"_s)) << text << ": " << error.toStdString();
    }

    GameState t;
    t.desire = 30;
    for (const char* setting : {"leadership=60", "opinion=-5", "loyalty=40", "attachment=80", "approach-value:friendly=70",
                                "approach-factor:3=150", "approach-mod:threaten:recruit=120", "approached:direct=true",
                                "strength=75", "life-max=80", "deadliness=20", "feeling-good=true"})
        EXPECT_EQ(applySetting(t, QString::fromUtf8(setting)), QString()) << setting;
    ASSERT_TRUE(t.desireParts);
    EXPECT_EQ(t.desireParts->leadership, 60);
    EXPECT_EQ(t.desireParts->opinion, -5);
    EXPECT_EQ(t.desireParts->approachValues[0], 70);
    EXPECT_EQ(t.desireParts->approachFactors[2], 150);
    EXPECT_EQ(t.desireParts->approachMods[2][3], 120);
    EXPECT_TRUE(t.desireParts->approached[1]);
    EXPECT_EQ(t.desireParts->life, 80); // still unhurt
    EXPECT_TRUE(t.desireParts->feelingGood);
    for (const char* setting : {"approach-mod:recruit:friendly=5", "approach-value:sideways=5", "opinion=300", "life=90",
                                "approach-factor:friendly=-1", "feeling-good=maybe"})
        EXPECT_FALSE(applySetting(t, QString::fromUtf8(setting)).isEmpty()) << setting;
    EXPECT_EQ(t.desireParts->life, 80); // a refused setting changes nothing
    EXPECT_EQ(applySetting(t, u"desire=44"_s), QString());
    EXPECT_FALSE(t.desireParts);
    EXPECT_EQ(t.desire, 44);
}
