#pragma once

#include <vector>

// The widths of the records table's columns: each readable, the rest of the room shared out.
namespace ColumnWidths {

// What a column would like, in pixels.
struct Want {
    int natural = 0;    // its widest text (and heading) on one line
    int least = 0;      // narrower than this its texts are no longer readable
    bool first = false; // its long texts are what the table is read for: it gets room first
    int lines = 1;      // the lines its texts may take (2: it wants about half its natural width)
    bool hidden = false;
};

// The width a column would like to have: its natural width, or a little over its share of
// it on each line for one whose texts take more lines, never under its least.
int wanted(const Want& column);

// The widths for the columns, in their order (0 for a hidden one), in `room` pixels: every
// shown column at least its least width, even when that is more than the room (the table then
// scrolls sideways); room to spare goes first to the `first` columns, up to their wanted
// width, then evenly to the others up to theirs; what is left then goes to the first ones, up
// to their natural width. A hidden column's room goes to the others.
std::vector<int> fit(const std::vector<Want>& columns, int room);

} // namespace ColumnWidths
