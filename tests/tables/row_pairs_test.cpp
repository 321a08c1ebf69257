// The tables' rows in both encodings, as the tool's output takes them.

#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One loop drives seven tables through function pointers, so a row and its plain lookup are asked
// for the same code and compared. A null row must go with a lookup that returns the number as
// text, and a present row must equal the lookup's text in UTF-16 and in UTF-8.
TEST(RowPairs, EveryRowIsTheLookupsTextInBothEncodings)
{
    const struct {
        const char* table;
        TextPair (*row)(int);
        QString (*text)(int);
        int last; // the largest code to try
    } tables[] = {
        {"items", Position::itemNameRow, Position::itemNameOf, 400},
        {"facts", Position::factRow, Position::factText, 520},
        {"npc names", Position::npcNameRow, Position::npcNameOf, 200},
        {"quests given", Position::questStartRow, Position::questStartText, 40},
        {"quests taken", Position::questEndRow, Position::questEndText, 40},
        {"approach codes", Position::approachRow, Position::approachText, 255},
        {"action codes", Position::actionRow, Position::actionText, 65535},
    };
    for (const auto& t : tables) {
        int rows = 0;
        // Starting at -1 puts a negative code through the no-row path too, where the lookup has to
        // answer "-1".
        for (int code = -1; code <= t.last; ++code) {
            const TextPair row = t.row(code);
            if (row.isNull()) {
                // No row: the lookup answers with the number itself.
                EXPECT_EQ(t.text(code), QString::number(code)) << t.table << ' ' << code;
                continue;
            }
            ++rows;
            const QString text = t.text(code);
            EXPECT_EQ(row.utf16, text) << t.table << ' ' << code;
            EXPECT_EQ(QByteArrayView(row.utf8.data(), qsizetype(row.utf8.size())), text.toUtf8()) << t.table << ' ' << code;
        }
        // Without this a table whose rows were all null would pass, since the loop would then
        // check nothing but numbers.
        EXPECT_GT(rows, 0) << t.table;
    }
    // The gaps and ends that the readings rely on.
    EXPECT_TRUE(Position::factRow(157).isNull());
    // The last item is 350, so 351 is the first code past the end.
    EXPECT_TRUE(Position::itemNameRow(351).isNull());
    EXPECT_FALSE(Position::npcNameRow(169).isNull());
    // A row with an empty name is still a row: isNull() is false while the text is empty, and the
    // lookup then gives an empty string instead of "169".
    EXPECT_TRUE(Position::npcNameRow(169).utf16.isEmpty());
    EXPECT_TRUE(Position::approachRow(5).isNull());
    // 65528 lies near the top of the 16-bit range, which is why the action codes are tried up to
    // 65535.
    EXPECT_EQ(Position::actionRow(65528).utf16, u"НПЦ перемещается"_s);
}

} // namespace
