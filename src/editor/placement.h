#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Where a window of the editor opens beside the main window: on the same screen, not over the
// parts of the main window the user reads (its cells, the reading, the help box, the panes).
namespace Placement {

struct Request {
    QRect available;              // the screen's room for windows (QScreen::availableGeometry)
    QRect main;                   // the main window's frame
    std::vector<QRect> keepClear; // what of the main window is not to be covered
    QSize preferred;              // the window's frame, as large as it would like to be
    QSize minimum;                // and as small as it can be (the preferred size for a fixed one)
};

// The frame for the window: beside the main window (right, below, left, above) where one of
// those sides has room for it, the side that leaves it largest (the first of them when
// several are alike); else at its least size inside the screen where it covers the least of
// `keepClear`, the nearest to the main window's right side among equals.
QRect place(const Request& request);

// How much of `keepClear` the frame `window` covers, in square pixels.
long long coveredArea(const QRect& window, const std::vector<QRect>& keepClear);

} // namespace Placement
