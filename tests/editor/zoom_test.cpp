// The zoom of the windows: its steps, and the main window's layout at each of them.

#include "editor/main_layout.h"
#include "editor/zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

int times(int value, int percent)
{
    return static_cast<int>(std::lround(value * percent / 100.0));
}

std::vector<QRect> boxesOf(const MainLayout& l)
{
    std::vector<QRect> boxes = {l.slider, l.infoLine, l.nLine, l.infoUser, l.nByte, l.help, l.list,
                                l.edt,    l.check,    l.com1,  l.com2,     l.comExit};
    boxes.insert(boxes.end(), l.cells.begin(), l.cells.end());
    boxes.insert(boxes.end(), l.panes.begin(), l.panes.end());
    return boxes;
}

} // namespace

// Zoom in walks up the steps and stops at 200 %, Zoom out walks down and stops at 100 %,
// Actual size goes back from anywhere; a value that is no step (a hand-edited setting) is
// refused and changes nothing.
TEST(Zoom, StepsUpAndDownBetweenActualSizeAndDouble)
{
    Zoom zoom;
    EXPECT_EQ(zoom.percent(), 100);
    EXPECT_FALSE(zoom.canZoomOut());
    EXPECT_FALSE(zoom.zoomOut());
    std::vector<int> up;
    while (zoom.zoomIn())
        up.push_back(zoom.percent());
    EXPECT_EQ(up, (std::vector<int>{125, 150, 175, 200}));
    EXPECT_FALSE(zoom.canZoomIn());
    EXPECT_TRUE(zoom.zoomOut());
    EXPECT_EQ(zoom.percent(), 175);
    EXPECT_TRUE(zoom.actualSize());
    EXPECT_EQ(zoom.percent(), 100);
    EXPECT_FALSE(zoom.actualSize());

    for (int refused : {0, 99, 130, 250, -100}) {
        SCOPED_TRACE(refused);
        Zoom z;
        z.zoomIn();
        EXPECT_FALSE(z.setPercent(refused));
        EXPECT_EQ(z.percent(), 125);
    }
}

// The story of a user zooming step by step: at each step the window's client area, every
// control's box and every font are the 100 % layout times the step, to the pixel; the boxes
// stay inside the window and the byte cells in order without overlapping, so nothing is cut
// off or covered at any step.
TEST(Zoom, EveryStepScalesTheWholeLayoutAndItsFonts)
{
    const MainLayout actual = MainLayout::at(Zoom());
    EXPECT_EQ(actual.client, QSize(594, 423));
    EXPECT_EQ(actual.fontPixels, 12);
    EXPECT_EQ(actual.leastPixels, 9);
    EXPECT_EQ(actual.infoUser, QRect(7, 83, 500, 16));
    EXPECT_EQ(actual.help, QRect(0, 104, 593, 97));

    Zoom zoom;
    for (int step : Zoom::Steps) {
        SCOPED_TRACE(step);
        zoom.setPercent(step);
        const MainLayout l = MainLayout::at(zoom);
        EXPECT_EQ(l.client, QSize(times(594, step), times(423, step)));
        EXPECT_EQ(l.fontPixels, times(12, step));
        EXPECT_EQ(l.leastPixels, 9 * step / 100);
        EXPECT_GE(l.leastPixels, 9);

        const std::vector<QRect> at100 = boxesOf(actual);
        const std::vector<QRect> here = boxesOf(l);
        ASSERT_EQ(at100.size(), here.size());
        for (size_t i = 0; i < here.size(); ++i) {
            SCOPED_TRACE(i);
            // Both layouts round their edges to whole pixels: an edge is off the scaled
            // 100 % edge by half a pixel of each, a width by a pixel of each.
            const double f = step / 100.0;
            EXPECT_LE(std::abs(here[i].left() - at100[i].left() * f), 0.5 + 0.5 * f);
            EXPECT_LE(std::abs(here[i].top() - at100[i].top() * f), 0.5 + 0.5 * f);
            EXPECT_LE(std::abs(here[i].width() - at100[i].width() * f), 1 + f);
            EXPECT_LE(std::abs(here[i].height() - at100[i].height() * f), 1 + f);
            if (i != 0) { // the slider reaches past the window's edges, as at 100 %
                EXPECT_TRUE(QRect(QPoint(0, 0), l.client).contains(here[i])) << here[i].x() << ',' << here[i].y();
            }
        }
        // The cells in order; a wide cell reaches over its neighbour's edge by a pixel at
        // most at 100 %, as its twips do, and by no more than that times the step.
        for (size_t c = 1; c < l.cells.size(); ++c) {
            EXPECT_LT(l.cells[c - 1].left(), l.cells[c].left()) << c;
            EXPECT_LE(l.cells[c - 1].right() - l.cells[c].left(), zoom.scaled(1)) << c;
        }
        // The speech line ends before "<<", the sign starts left of the counter's place.
        EXPECT_LT(l.speechRight, l.com1.left());
        EXPECT_LT(l.signLeftmost, l.speechRight);
        EXPECT_LT(l.speechLeft + l.switchWidth, l.signLeftmost + zoom.scaled(20));
    }
}

// Scaling a rectangle scales its edges: boxes that touch at 100 % touch at every step.
TEST(Zoom, TouchingBoxesStayTouching)
{
    Zoom zoom;
    for (int step : Zoom::Steps) {
        zoom.setPercent(step);
        const QRect left = zoom.scaled(QRect(4, 2, 271, 180));
        const QRect right = zoom.scaled(QRect(275, 2, 33, 180));
        EXPECT_EQ(left.right() + 1, right.left()) << step;
        EXPECT_EQ(zoom.scaled(QSize(279, 219)), QSize(times(279, step), times(219, step)));
    }
}
