#pragma once

#include <QRect>
#include <QSize>

#include <optional>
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
    std::vector<QRect> taken;     // the frames of the editor's other open windows, not to be covered
};

// The frame for the window: beside the main window (right, below, left, above) where one of
// those sides has room for it beside the `taken` windows too, the side that leaves it largest
// (the first of them when several are alike); else at its least size inside the screen where
// it covers the least of `keepClear` (and then of `taken`), the nearest to the main window's
// right side among equals.
QRect place(const Request& request);

// An open window of the editor beside the main window: its frame now and its least size.
struct OpenWindow {
    QRect frame;
    QSize minimum;
};

// After the main window changed its size (a step of the zoom): the frames for the open
// windows, in the order given. A window that covers neither the main window nor one placed
// before it keeps its frame; another is placed anew (place) at its own size, at least its
// minimum, clear of the main window and of the windows before it where there is room.
std::vector<QRect> placeAgain(const QRect& available, const QRect& main, const std::vector<QRect>& keepClear,
                              const std::vector<OpenWindow>& windows);

// Where the main window's frame could stand instead so that `request`'s window has room
// beside it (place finds a side for it): the main window moved the least along the screen,
// to one of its edges, and not over the `taken` windows; none when no such place gives room,
// or when the window has room now.
std::optional<QPoint> mainPlaceForRoom(const Request& request);

// How much of `keepClear` the frame `window` covers, in square pixels.
long long coveredArea(const QRect& window, const std::vector<QRect>& keepClear);

} // namespace Placement
