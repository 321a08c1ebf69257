/*
 * Moves a zoom percentage along a fixed ascending list of steps and scales lengths, rectangles and
 * twips by it. Each change goes through setPercent, which refuses the current value and values
 * outside the list, so percent_ is always one of the steps.
 */
#include "editor/zoom.h"

#include <algorithm>
#include <cmath>

namespace {

int roundedScale(double value, int percent)
{
    return static_cast<int>(std::lround(value * percent / 100.0));
}

} // namespace

bool Zoom::zoomIn()
{
    const auto next = std::upper_bound(Steps.begin(), Steps.end(), percent_);
    return next != Steps.end() && setPercent(*next);
}

bool Zoom::zoomOut()
{
    const auto at = std::lower_bound(Steps.begin(), Steps.end(), percent_);
    return at != Steps.begin() && setPercent(*(at - 1));
}

bool Zoom::actualSize()
{
    return setPercent(Steps.front());
}

bool Zoom::setPercent(int percent)
{
    if (percent == percent_ || std::find(Steps.begin(), Steps.end(), percent) == Steps.end())
        return false;
    percent_ = percent;
    return true;
}

int Zoom::scaled(int pixels) const
{
    return roundedScale(pixels, percent_);
}

QSize Zoom::scaled(QSize size) const
{
    return {scaled(size.width()), scaled(size.height())};
}

QRect Zoom::scaled(const QRect& rect) const
{
    // At 125 %, edges 0 and 2 become 0 and 3 (2.5 rounds up) and edges 2 and 4 become 3 and 5: the
    // widths differ, the shared edge does not.
    const int left = scaled(rect.left());
    const int top = scaled(rect.top());
    return {left, top, scaled(rect.left() + rect.width()) - left, scaled(rect.top() + rect.height()) - top};
}

int Zoom::px(int twips) const
{
    return roundedScale(twips / 15.0, percent_);
}

QRect Zoom::twips(int left, int top, int width, int height) const
{
    return {px(left), px(top), px(left + width) - px(left), px(top + height) - px(top)};
}
