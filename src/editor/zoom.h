#pragma once

#include <QRect>
#include <QSize>

#include <array>

// The zoom of the editor's windows: one of a few steps from 100 % (the fixed layout as it is)
// to 200 %. Every position, size and font of the fixed layouts is multiplied by it; Qt's own
// scaling for high-density screens comes on top of that.
class Zoom {
public:
    static constexpr std::array<int, 5> Steps = {100, 125, 150, 175, 200};

    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }

    // View > Zoom in / Zoom out / Actual size: true when the step changed.
    bool zoomIn();
    bool zoomOut();
    bool actualSize();
    bool canZoomIn() const { return percent_ < Steps.back(); }
    bool canZoomOut() const { return percent_ > Steps.front(); }
    // A remembered step; false (and no change) for a value that is not one of the steps.
    bool setPercent(int percent);

    // A length of the 100 % layout at this step, rounded to whole pixels.
    int scaled(int pixels) const;
    QSize scaled(QSize size) const;
    // A rectangle of the 100 % layout at this step: its edges are scaled, so that boxes that
    // touch at 100 % still touch.
    QRect scaled(const QRect& rect) const;
    // Twips (15 to a pixel at 100 %) to pixels at this step; a box's edges are rounded, so
    // that boxes that touch or stand apart in twips do so in pixels.
    int px(int twips) const;
    QRect twips(int left, int top, int width, int height) const;

private:
    int percent_ = 100;
};
