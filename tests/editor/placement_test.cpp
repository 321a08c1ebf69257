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
