/*
 * Shares out pixels among table columns in rounds: least widths come first, then each group of
 * columns is raised towards a goal while room is left.
 */
#include "records_table/column_widths.h"

#include <algorithm>
#include <numeric>

namespace ColumnWidths {

int wanted(const Want& c)
{
    const int lines = std::max(1, c.lines);
    // The extra tenth leaves slack for uneven line breaks: natural 300 on 2 lines wants 150 + 30 =
    // 180.
    const int want = lines > 1 ? c.natural / lines + c.natural / 10 : c.natural;
    return std::max(want, c.least);
}

std::vector<int> fit(const std::vector<Want>& columns, int room)
{
    std::vector<int> widths(columns.size(), 0);
    int spare = room;
    for (size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].hidden) {
            widths[i] = std::max(0, columns[i].least);
            // May fall below zero when the least widths exceed the room; share then does nothing.
            spare -= widths[i];
        }
    // Raises the columns that `takes` chooses towards `goal`, evenly, as far as `spare` goes.
    const auto share = [&](auto takes, auto goal) {
        while (spare > 0) {
            std::vector<size_t> open;
            for (size_t i = 0; i < columns.size(); ++i)
                if (!columns[i].hidden && takes(columns[i]) && widths[i] < goal(columns[i]))
                    open.push_back(i);
            if (open.empty())
                return;
            // Spare 10 over three open columns gives 3 each, and the next round gives the last
            // pixel to the leftmost one still open. The floor of 1 keeps the loop moving when
            // there are fewer pixels than columns.
            const int each = std::max(1, spare / static_cast<int>(open.size()));
            for (size_t i : open) {
                const int step = std::min({each, goal(columns[i]) - widths[i], spare});
                widths[i] += step;
                spare -= step;
                if (spare == 0)
                    return;
            }
        }
    };
    const auto first = [](const Want& c) { return c.first; };
    const auto others = [](const Want& c) { return !c.first; };
    share(first, [](const Want& c) { return wanted(c); });
    share(others, [](const Want& c) { return wanted(c); });
    // Room still to spare: the first columns up to their texts on one line, else nothing more.
    share(first, [](const Want& c) { return std::max(c.natural, c.least); });
    return widths;
}

} // namespace ColumnWidths
