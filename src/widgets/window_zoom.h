#pragma once

#include "editor/zoom.h"

#include <QFont>
#include <QList>

class QWidget;

// The secondary windows at a step of the zoom.
namespace WindowZoom {

// A window laid out by hand at 100 % (the byte editor): its fixed size, the place and size
// of every control outside a layout, and every font set on it or its controls, multiplied by
// the zoom. Called once, on the window as built.
void scaleFixedLayout(QWidget& window, const Zoom& zoom);

// The window's check-box and option indicators (and those of its lists) at the size of the
// zoom: the window is marked with the zoom, and its controls measure themselves again.
void followInIndicators(QWidget& window, const Zoom& zoom);

// The application's font at the zoom: for the windows that keep Qt's own font and lay out
// by themselves (the folder window).
QFont applicationFont(const Zoom& zoom);

// Opens `window`, a secondary window of the main window, beside it (Placement::place) at the
// size `frameless` (without the window manager's frame), at least `minimum`; where it has no
// room beside the main window, the main window moves aside on the screen when that gives it
// some (Placement::mainPlaceForRoom). Nothing happens
// when `window` has no main window for a parent. True when the window was placed.
bool placeBesideMain(QWidget& window, QSize frameless, QSize minimum);
inline bool placeBesideMain(QWidget& window) { return placeBesideMain(window, QSize(), QSize()); }

// After the main window `main` changed its size: its open secondary windows among `windows`
// (null or hidden ones are left alone) that it or one before them now covers are placed
// beside it again (Placement::placeAgain), at their own size where there is room; where a
// window has no room beside it, the main window moves aside on the screen when that gives
// it some.
void placeAgainBesideMain(QWidget& main, const QList<QWidget*>& windows);

} // namespace WindowZoom
