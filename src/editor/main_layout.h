#pragma once

#include "editor/zoom.h"

#include <QRect>

#include <array>

// Where every control of the main window stands, and the pixel sizes of its fonts, at a step
// of the zoom. The layout is given in twips, 15 to a pixel at 100 %, where the client area is
// 594 × 423 pixels.
struct MainLayout {
    QSize client;
    QRect slider;
    QRect infoLine;
    QRect nLine;
    QRect separator;
    std::array<QRect, 32> cells;
    QRect infoUser;
    QRect nByte;
    QRect help;
    QRect list;
    QRect edt;
    QRect check;
    QRect com1;
    QRect com2;
    QRect comExit;
    std::array<QRect, 3> panes;
    // The speech line beside the check box: its captions start at `speechLeft` and end before
    // `speechRight`; the message sign starts no further left than `signLeftmost`; the
    // switch's caption is at most `switchWidth` wide.
    int speechLeft = 0;
    int speechTop = 0;
    int speechHeight = 0;
    int speechRight = 0;
    int signLeftmost = 0;
    int switchWidth = 0;

    // The fonts' pixel sizes: the windows' own, and the least size any text goes down to
    // before it is cut with "…".
    int fontPixels = 0;
    int leastPixels = 0;

    static MainLayout at(const Zoom& zoom);
};

// The fonts' pixel sizes at 100 %.
namespace FontPixels {
inline constexpr int Ui = 12;
inline constexpr int Least = 9;
} // namespace FontPixels
