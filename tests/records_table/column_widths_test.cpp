// The records table's column widths: readable columns, the rule's column given room first,
// a hidden column's room given to the others.

#include "records_table/column_widths.h"

#include <gtest/gtest.h>

#include <numeric>

using ColumnWidths::Want;

namespace {

// A rule column (first, on two lines) and three field columns.
std::vector<Want> table(int ruleLines = 2)
{
    return {{/*natural*/ 900, /*least*/ 200, /*first*/ true, ruleLines},
            {300, 90},
            {120, 90},
            {60, 60}};
}

int sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

TEST(ColumnWidths, EveryColumnStaysReadableAndTheRuleGetsRoomFirst)
{
    const struct {
        const char* name;
        int room;
        std::vector<int> expected;
    } cases[] = {
        // Too little room: every column at its least; the table scrolls sideways.
        {"narrow", 300, {200, 90, 90, 60}},
        // Room for the rule on two lines, then the others evenly towards their widths, then
        // the rule again.
        {"middle", 800, {540, 100, 100, 60}},
        {"wide", 1100, {620, 300, 120, 60}},
        // More room than all would like: the rule takes the rest, up to one line.
        {"very wide", 1500, {900, 300, 120, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> widths = ColumnWidths::fit(table(), c.room);
        // On one line the rule wants all of its width before the others get any.
        const std::vector<int> oneLine = ColumnWidths::fit(table(1), c.room);
        EXPECT_EQ(oneLine[0], std::min(900, std::max(200, c.room - 240)));
        EXPECT_EQ(widths, c.expected);
        for (size_t i = 0; i < widths.size(); ++i)
            EXPECT_GE(widths[i], table()[i].least) << i;
        if (c.room >= 440 && c.room <= 1380) {
            EXPECT_EQ(sum(widths), c.room); // the room is used, and not more
        }
    }
}

TEST(ColumnWidths, AHiddenColumnGivesItsRoomToTheOthers)
{
    std::vector<Want> columns = table();
    const std::vector<int> before = ColumnWidths::fit(columns, 800);
    columns[2].hidden = true;
    const std::vector<int> after = ColumnWidths::fit(columns, 800);
    EXPECT_EQ(after[2], 0);
    EXPECT_EQ(sum(after), 800);
    EXPECT_GT(after[1], before[1]);
    EXPECT_GE(after[0], before[0]);
    EXPECT_EQ(after[3], before[3]); // it had all it wanted

    // Every column hidden but one: it alone, at no more than it can use.
    for (Want& w : columns)
        w.hidden = true;
    columns[3].hidden = false;
    EXPECT_EQ(ColumnWidths::fit(columns, 800), (std::vector<int>{0, 0, 0, 60}));
}

} // namespace
