/*
 * Checks the game's code tables and the search over them. The first test looks at the rows
 * themselves: strictly ascending codes, and a fixed length for five of the tables. The second goes
 * through GameCodes::find, which must give the row of a code that exists and a null result for one
 * that falls in a gap or outside the table.
 */
#include "tables/game_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A template, because the tables' row types differ; it needs size(), indexing and a member named
// code. Counting from 1 lets an empty or one-row table pass, and the strict comparison rejects
// duplicates as well as wrong order: 44 followed by 44 fails.
template <typename Table>
void expectAscendingUnique(Table table)
{
    for (size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].code, table[i].code) << "row " << i;
}

TEST(GameCodes, TablesAreSortedAndComplete)
{
    expectAscendingUnique(GameCodes::actions());
    expectAscendingUnique(GameCodes::approaches());
    expectAscendingUnique(GameCodes::facts());
    expectAscendingUnique(GameCodes::items());
    expectAscendingUnique(GameCodes::profiles());
    expectAscendingUnique(GameCodes::quests());
    expectAscendingUnique(GameCodes::quoteFlags());
    EXPECT_EQ(GameCodes::actions().size(), 244u);
    EXPECT_EQ(GameCodes::approaches().size(), 31u);
    EXPECT_EQ(GameCodes::profiles().size(), 170u);
    EXPECT_EQ(GameCodes::quests().size(), 24u);
    EXPECT_EQ(GameCodes::items().size(), 305u);
}

TEST(GameCodes, FindsRowsByCodeAndNothingBetweenThem)
{
    // These lambdas reduce a row to its name and a missing row to nullptr, so one list can hold
    // results from different row types. Quests and approaches are read by jsonName, the others by
    // engineName.
    const auto action = [](int c) { auto r = GameCodes::find(GameCodes::actions(), c); return r ? r->engineName : nullptr; };
    const auto item = [](int c) { auto r = GameCodes::find(GameCodes::items(), c); return r ? r->engineName : nullptr; };
    const auto profile = [](int c) { auto r = GameCodes::find(GameCodes::profiles(), c); return r ? r->engineName : nullptr; };
    const auto quest = [](int c) { auto r = GameCodes::find(GameCodes::quests(), c); return r ? r->jsonName : nullptr; };
    const auto approach = [](int c) { auto r = GameCodes::find(GameCodes::approaches(), c); return r ? r->jsonName : nullptr; };
    const auto fact = [](int c) { auto r = GameCodes::find(GameCodes::facts(), c); return r ? r->engineName : nullptr; };
    const std::pair<const char*, const char*> cases[] = {
        {action(0), "NPC_ACTION_NONE"},
        {item(1), "GLOCK_17"},
        {profile(1), "BLOOD"},
        {profile(169), "NPC169"},
        {quest(25), "KILL_DEIDRANNA"},
        {approach(1), "FRIENDLY"},
        {fact(0), "FACT_OMERTA_LIBERATED"},
    };
    for (const auto& [got, want] : cases) {
        // Stops the test at the first missing row and names the text that was wanted.
        ASSERT_NE(got, nullptr) << want;
        EXPECT_STREQ(got, want);
    }
    EXPECT_EQ(action(45), nullptr);  // the gap after 44
    EXPECT_EQ(quest(23), nullptr);   // the gap before 25
    EXPECT_EQ(profile(170), nullptr);
    EXPECT_EQ(item(-1), nullptr);
    // The largest 16-bit value is a real row among the facts, so it must not be taken for a
    // missing one.
    EXPECT_NE(fact(65535), nullptr);
}

} // namespace
