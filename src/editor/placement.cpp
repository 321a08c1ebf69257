/*
 * Finds window frames by rectangle arithmetic alone, keeping no state between calls. The space on
 * each side of the main window is cut into free parts around the taken frames, and the largest
 * frame that fits a part wins. When no part is big enough, a search over candidate positions picks
 * the one that covers least. The other two entry points rest on that same choice: one tries it
 * with the main window shifted to a screen edge, the other repeats it window by window, feeding
 * each result into the next.
 */
#include "editor/placement.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Placement {

namespace {

// An inverted range gives `low`, since std::clamp is undefined when high < low: clampInto(5, 0,
// -3) is 0.
int clampInto(int value, int low, int high)
{
    return high < low ? low : std::clamp(value, low, high);
}

// Widened before multiplying, so that the product is not computed in int.
long long area(const QSize& size)
{
    return static_cast<long long>(size.width()) * size.height();
}

// The largest rectangles of `room` that none of `taken` covers.
std::vector<QRect> freeParts(const QRect& room, const std::vector<QRect>& taken)
{
    // Starts as the whole room; each taken frame then splits the parts it touches, so an empty
    // `taken` returns the room unchanged.
    std::vector<QRect> parts = {room};
    for (const QRect& t : taken) {
        std::vector<QRect> next;
        for (const QRect& p : parts) {
            if (!p.intersects(t)) {
                next.push_back(p);
                continue;
            }
            // The pieces overlap at the corners on purpose, each keeping the full height or width
            // of `p`. A room of 0..99 both ways with 40..59 taken gives two strips of 40x100 and
            // two of 100x40. QRect's right and bottom are inclusive, hence the -1 and +1.
            const QRect pieces[] = {
                QRect(p.topLeft(), QPoint(t.left() - 1, p.bottom())),     // left of it
                QRect(QPoint(t.right() + 1, p.top()), p.bottomRight()),   // right of it
                QRect(p.topLeft(), QPoint(p.right(), t.top() - 1)),       // above it
                QRect(QPoint(p.left(), t.bottom() + 1), p.bottomRight()), // below it
            };
            // Where `t` reaches past an edge of `p`, the piece on that side is invalid and is
            // dropped.
            for (const QRect& piece : pieces)
                if (piece.isValid())
                    next.push_back(piece);
        }
        // Only the largest parts: none inside another.
        parts.clear();
        // Of equal parts the first stays: with equals at 0 and 2, index 2 is dropped because 0 <
        // 2, while index 0 is kept.
        for (size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (size_t j = 0; j < next.size() && !inside; ++j)
                inside = j != i && next[j].contains(next[i]) && (next[j] != next[i] || j < i);
            if (!inside)
                parts.push_back(next[i]);
        }
    }
    return parts;
}

} // namespace

// An area shared by two overlapping parts counts once for each of them.
long long coveredArea(const QRect& window, const std::vector<QRect>& keepClear)
{
    long long covered = 0;
    for (const QRect& part : keepClear)
        covered += area(window.intersected(part).size());
    return covered;
}

QRect place(const Request& r)
{
    const QRect& a = r.available;
    const QRect& m = r.main;
    // The order settles ties, because a later side must be strictly larger to replace an earlier
    // one.
    const QRect rooms[] = {
        QRect(QPoint(m.right() + 1, a.top()), a.bottomRight()), // right
        QRect(QPoint(a.left(), m.bottom() + 1), a.bottomRight()), // below
        QRect(a.topLeft(), QPoint(m.left() - 1, a.bottom())),   // left
        QRect(a.topLeft(), QPoint(a.right(), m.top() - 1)),     // above
    };
    QRect best;
    for (int side = 0; side < 4; ++side) {
        const QRect sideRoom = rooms[side].intersected(a);
        if (sideRoom.isEmpty())
            continue;
        for (const QRect& room : freeParts(sideRoom, r.taken)) {
            // The preferred size shrinks to the part: 400x300 in a part of 250x600 becomes
            // 250x300, which is accepted only if the minimum still fits.
            const QSize size = r.preferred.boundedTo(room.size());
            if (room.isEmpty() || size.width() < r.minimum.width() || size.height() < r.minimum.height())
                continue;
            QRect frame(QPoint(), size);
            // The frame goes to the edge of the part that faces the main window and lines up with
            // the main window's top or left as far as the part allows. For the left side, a part
            // ending at 499 and a width of 200 give a left of 300.
            switch (side) {
            case 0: frame.moveTopLeft({room.left(), clampInto(m.top(), room.top(), room.bottom() - size.height() + 1)}); break;
            case 1: frame.moveTopLeft({clampInto(m.left(), room.left(), room.right() - size.width() + 1), room.top()}); break;
            case 2: frame.moveTopLeft({room.right() - size.width() + 1, clampInto(m.top(), room.top(), room.bottom() - size.height() + 1)}); break;
            case 3: frame.moveTopLeft({clampInto(m.left(), room.left(), room.right() - size.width() + 1), room.bottom() - size.height() + 1}); break;
            }
            if (best.isNull() || area(size) > area(best.size()))
                best = frame;
        }
    }
    if (!best.isNull())
        return best;

    // No side has room: the least covering, at the least size. Along either axis the covered area changes its
    // slope only where an edge of the window meets an edge of a part, so the least is found
    // among those positions (and the screen's edges).
    const QSize size = r.minimum.boundedTo(a.size());
    // The last positions at which the window still ends inside the screen.
    const int lastLeft = a.right() - size.width() + 1;
    const int lastTop = a.bottom() - size.height() + 1;
    std::set<int> lefts = {a.left(), std::max(a.left(), lastLeft)};
    std::set<int> tops = {a.top(), std::max(a.top(), lastTop)};
    std::vector<QRect> edges = r.keepClear;
    edges.push_back(m);
    edges.insert(edges.end(), r.taken.begin(), r.taken.end());
    for (const QRect& part : edges) {
        // Four meetings of edges: for a part spanning 100..199 and a window 50 wide, the lefts are
        // 50, 100, 150 and 200.
        for (int x : {part.left() - size.width(), part.left(), part.right() + 1 - size.width(), part.right() + 1})
            lefts.insert(clampInto(x, a.left(), lastLeft));
        for (int y : {part.top() - size.height(), part.top(), part.bottom() + 1 - size.height(), part.bottom() + 1})
            tops.insert(clampInto(y, a.top(), lastTop));
    }
    const QPoint wanted(m.right() + 1, m.top());
    long long least = std::numeric_limits<long long>::max();
    long long leastOver = std::numeric_limits<long long>::max();
    long long nearest = std::numeric_limits<long long>::max();
    for (int x : lefts)
        for (int y : tops) {
            const QRect frame(QPoint(x, y), size);
            const long long covered = coveredArea(frame, r.keepClear);
            const long long over = coveredArea(frame, r.taken);
            const long long dx = x - wanted.x(), dy = y - wanted.y();
            const long long distance = dx * dx + dy * dy;
            // Compared in strict order: `keepClear` covered, then `taken` covered, then squared
            // distance. On a full tie the smaller left, then the smaller top stays, as the sets
            // run upwards.
            if (covered < least || (covered == least && (over < leastOver || (over == leastOver && distance < nearest)))) {
                least = covered;
                leastOver = over;
                nearest = distance;
                best = frame;
            }
        }
    return best;
}

// Room is judged by the result: place() always returns some frame, so one that overlaps the main
// window means no side had room.
std::optional<QPoint> mainPlaceForRoom(const Request& r)
{
    if (!place(r).intersects(r.main))
        return std::nullopt;
    const QRect& a = r.available;
    const QRect& m = r.main;
    const QPoint edges[] = {
        {a.left(), m.top()}, {a.right() - m.width() + 1, m.top()},  // the left or right edge
        {m.left(), a.top()}, {m.left(), a.bottom() - m.height() + 1}, // the top or bottom edge
    };
    std::optional<QPoint> best;
    long long nearest = std::numeric_limits<long long>::max();
    for (const QPoint& at : edges) {
        // Clamped on both axes, so a main window partly off the screen is also brought back
        // inside.
        const QPoint to(clampInto(at.x(), a.left(), a.right() - m.width() + 1),
                        clampInto(at.y(), a.top(), a.bottom() - m.height() + 1));
        const QPoint by = to - m.topLeft();
        if (by.isNull())
            continue;
        Request moved = r;
        moved.main.translate(by);
        // Not over the other windows either.
        if (std::any_of(r.taken.begin(), r.taken.end(), [&](const QRect& t) { return t.intersects(moved.main); }))
            continue;
        // These areas belong to the main window and must travel with it; left behind, they would
        // steer the trial placement wrongly.
        for (QRect& part : moved.keepClear)
            part.translate(by);
        const QRect frame = place(moved);
        if (frame.intersects(moved.main))
            continue;
        const long long distance = static_cast<long long>(by.x()) * by.x() + static_cast<long long>(by.y()) * by.y();
        // Squared distances suffice for comparing: 200 up (40000) beats 300 left (90000).
        if (distance < nearest) {
            nearest = distance;
            best = to;
        }
    }
    return best;
}

std::vector<QRect> placeAgain(const QRect& available, const QRect& main, const std::vector<QRect>& keepClear,
                              const std::vector<OpenWindow>& windows)
{
    std::vector<QRect> placed;
    for (const OpenWindow& w : windows) {
        // A frame reaching off the screen is placed anew even if it overlaps nothing.
        bool clear = !w.frame.intersects(main) && available.contains(w.frame);
        for (const QRect& other : placed)
            clear = clear && !w.frame.intersects(other);
        if (clear) {
            placed.push_back(w.frame);
            continue;
        }
        Request r;
        r.available = available;
        r.main = main;
        r.keepClear = keepClear;
        r.preferred = w.frame.size();
        // Bounded by the current size, so that the minimum never exceeds the preferred size.
        r.minimum = w.minimum.boundedTo(w.frame.size());
        r.taken = placed;
        // Pushed in both branches, so result i belongs to window i and later windows avoid this
        // one.
        placed.push_back(place(r));
    }
    return placed;
}

} // namespace Placement
