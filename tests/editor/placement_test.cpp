// Where the secondary windows open beside the main window, against made-up screens.

#include "editor/placement.h"

#include <gtest/gtest.h>

using Placement::Request;

namespace {

// A main window of `size` where the editor puts it on a screen of `screen`: centred, a
// third of the way down; its reading parts are its top and bottom strips.
Request onScreen(QSize screen, QSize main, QSize window, QSize minimum = {})
{
    Request r;
    r.available = QRect(QPoint(0, 0), screen);
    r.main = QRect(QPoint((screen.width() - main.width()) / 2, (screen.height() - main.height()) / 3), main);
    const QRect& m = r.main;
    r.keepClear = {QRect(m.left(), m.top(), m.width(), m.height() / 2),          // cells, reading, help
                   QRect(m.left(), m.bottom() - m.height() / 10, m.width(), m.height() / 10)}; // panes
    r.preferred = window;
    r.minimum = minimum.isEmpty() ? window : minimum;
    return r;
}

} // namespace

// Beside the main window where there is room: the byte editor to its right on both screens
// at 100 %, the wide records window below it (where it gets the most room), a window that
// has room only on the left there; never off the screen, never over the main window.
TEST(Placement, BesideTheMainWindowWhereThereIsRoom)
{
    const struct {
        const char* name;
        Request request;
        QRect expected;
    } cases[] = {
        {"editor, 1280", onScreen({1280, 1024}, {600, 450}, {285, 245}), QRect(940, 191, 285, 245)},
        {"editor, 1920", onScreen({1920, 1080}, {600, 450}, {285, 245}), QRect(1260, 210, 285, 245)},
        {"records, 1920", onScreen({1920, 1080}, {600, 450}, {1700, 600}, {480, 200}), QRect(220, 660, 1700, 420)},
        {"left only", [] {
             Request r = onScreen({1280, 1024}, {600, 450}, {300, 900});
             r.main = QRect(900, 191, 380, 450);
             return r;
         }(), QRect(600, 124, 300, 900)},
        {"records, 1280", onScreen({1280, 1024}, {600, 450}, {1700, 600}, {480, 200}), QRect(0, 641, 1280, 383)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = Placement::place(c.request);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(c.request.available.contains(placed));
        EXPECT_FALSE(placed.intersects(c.request.main));
        EXPECT_GE(placed.width(), c.request.minimum.width());
        EXPECT_GE(placed.height(), c.request.minimum.height());
    }
}

// A main window that leaves no side room enough (200 % on a small screen): the window goes
// where it covers the least of the reading parts, which here is none (over the list and
// speech pane between them), and stays on the screen.
TEST(Placement, NoRoomBesideCoversTheLeastOfTheReadingParts)
{
    Request r = onScreen({1280, 1024}, {1200, 900}, {560, 440});
    const QRect& m = r.main;
    r.keepClear = {QRect(m.left(), m.top(), m.width(), 300), QRect(m.left(), m.bottom() - 89, m.width(), 90)};
    const QRect placed = Placement::place(r);
    EXPECT_TRUE(r.available.contains(placed));
    EXPECT_EQ(Placement::coveredArea(placed, r.keepClear), 0);
    EXPECT_TRUE(placed.intersects(r.main));

    // With everything to keep clear, the least overlap is still found: no other position
    // along the screen's grid of 10 px covers less.
    Request all = r;
    all.keepClear = {r.main};
    const QRect least = Placement::place(all);
    const long long covered = Placement::coveredArea(least, all.keepClear);
    for (int x = 0; x + 560 <= 1280; x += 10)
        for (int y = 0; y + 440 <= 1024; y += 10)
            ASSERT_LE(covered, Placement::coveredArea(QRect(x, y, 560, 440), all.keepClear)) << x << ',' << y;
    EXPECT_TRUE(all.available.contains(least));
}

// A screen that does not start at 0, 0 (a second monitor, a panel on the left) and a window
// larger than the screen: the window is cut to the screen and stays on it.
TEST(Placement, StaysOnAScreenThatIsOffsetOrTooSmall)
{
    Request r = onScreen({1024, 768}, {600, 450}, {2000, 1500}, {300, 200});
    r.available.translate(1920, 40);
    r.main.translate(1920, 40);
    for (QRect& part : r.keepClear)
        part.translate(1920, 40);
    const QRect placed = Placement::place(r);
    EXPECT_TRUE(r.available.contains(placed)) << placed.x() << ',' << placed.y() << ' ' << placed.width();
    EXPECT_GE(placed.width(), 300);
}

// Two windows beside the main window do not go over each other: the second takes the room
// the first leaves, on the same side or another.
TEST(Placement, ASecondWindowKeepsClearOfTheFirst)
{
    Request r = onScreen({1920, 1080}, {600, 450}, {560, 440});
    const QRect first = Placement::place(r);
    r.taken = {first};
    const QRect second = Placement::place(r);
    EXPECT_TRUE(r.available.contains(second));
    EXPECT_FALSE(second.intersects(first));
    EXPECT_FALSE(second.intersects(r.main));
    EXPECT_EQ(second.size(), QSize(560, 440));
}

// After a step of the zoom the main window grew (and may have moved): the open windows that
// it or another now covers are placed again, beside it and beside each other where the screen
// has room; one that nothing covers stays where it is.
TEST(Placement, AfterTheMainWindowGrewTheOpenWindowsStandBesideItAgain)
{
    struct Case {
        const char* name;
        QSize screen;
        QRect main; // at the new zoom
        std::vector<Placement::OpenWindow> windows;
        bool room; // the screen has room for all of them beside the main window
    };
    const Case cases[] = {
        // 100 % -> 200 % on 1920x1080: the records window below and the byte editor to the
        // right of a 600x450 main window, which is now 1200x900 at 360, 60; no side has the
        // records window's least width, so it goes over the main window's lower half.
        {"1920, records and editor", {1920, 1080}, QRect(360, 60, 1200, 900),
         {{QRect(660, 660, 1260, 420), {480, 200}}, {QRect(1260, 210, 285, 245), {285, 245}}}, false},
        // The flow window and the folder window side by side to the right of it.
        {"1920, flow and folder", {1920, 1080}, QRect(360, 60, 1200, 900),
         {{QRect(1260, 210, 500, 400), {300, 200}}, {QRect(1260, 620, 500, 400), {300, 200}}}, true},
        // 1280x1024 at 200 %: the main window fills the width, so there is room only below it.
        {"1280, two windows", {1280, 1024}, QRect(40, 0, 1200, 900),
         {{QRect(940, 191, 285, 245), {285, 100}}, {QRect(0, 641, 1280, 383), {480, 100}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect available(QPoint(0, 0), c.screen);
        const std::vector<QRect> keepClear = {QRect(c.main.left(), c.main.top(), c.main.width(), c.main.height() / 2)};
        const std::vector<QRect> placed = Placement::placeAgain(available, c.main, keepClear, c.windows);
        ASSERT_EQ(placed.size(), c.windows.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(available.contains(placed[i]));
            EXPECT_GE(placed[i].width(), c.windows[i].minimum.width());
            EXPECT_GE(placed[i].height(), c.windows[i].minimum.height());
            EXPECT_EQ(Placement::coveredArea(placed[i], keepClear), 0);
            if (c.room) {
                EXPECT_FALSE(placed[i].intersects(c.main));
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(placed[i].intersects(placed[j])) << j;
            }
        }
    }

    // Nothing covers a window: it stays; the one the main window now covers moves.
    const QRect main(360, 60, 1200, 900);
    const std::vector<Placement::OpenWindow> windows = {{QRect(1600, 100, 300, 300), {300, 300}},
                                                        {QRect(1000, 100, 300, 300), {300, 300}}};
    const std::vector<QRect> placed = Placement::placeAgain(QRect(0, 0, 1920, 1080), main, {}, windows);
    EXPECT_EQ(placed[0], windows[0].frame);
    EXPECT_NE(placed[1], windows[1].frame);
    EXPECT_FALSE(placed[1].intersects(main));
    EXPECT_FALSE(placed[1].intersects(placed[0]));
}

// At 200 % on 1920 x 1080 the centred main window leaves no side wide enough for the records
// window: moved to the screen's left edge it does, and that is the nearest such place. A
// window that has room already moves nothing; one that has room nowhere neither.
TEST(Placement, TheMainWindowMovesAsideWhereThatMakesRoom)
{
    Request r = onScreen({1920, 1080}, {1200, 900}, {1700, 600}, {480, 200});
    ASSERT_TRUE(Placement::place(r).intersects(r.main));
    const std::optional<QPoint> to = Placement::mainPlaceForRoom(r);
    ASSERT_TRUE(to);
    EXPECT_EQ(*to, QPoint(0, r.main.top()));
    Request moved = r;
    const QPoint by = *to - r.main.topLeft();
    moved.main.translate(by);
    for (QRect& part : moved.keepClear)
        part.translate(by);
    const QRect placed = Placement::place(moved);
    EXPECT_FALSE(placed.intersects(moved.main));
    EXPECT_TRUE(r.available.contains(placed));

    // Not onto a window that stands at the screen's left edge: to the right edge instead.
    Request besideOther = r;
    besideOther.taken = {QRect(0, 0, 200, 1080)};
    const std::optional<QPoint> right = Placement::mainPlaceForRoom(besideOther);
    ASSERT_TRUE(right);
    EXPECT_EQ(*right, QPoint(720, r.main.top()));

    EXPECT_FALSE(Placement::mainPlaceForRoom(onScreen({1920, 1080}, {600, 450}, {285, 245})));
    EXPECT_FALSE(Placement::mainPlaceForRoom(onScreen({1280, 1024}, {1200, 900}, {800, 600})));
}
