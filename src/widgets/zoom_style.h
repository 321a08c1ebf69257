#pragma once

#include <QProxyStyle>

class QWidget;

// The application's style with the check-box and option indicators of a zoomed window grown
// with its zoom: the step a window follows is a property of the window (set by
// WindowZoom::followInIndicators); windows without it, the message boxes and file dialogs,
// keep the style's own sizes.
class ZoomStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit ZoomStyle(const QString& baseKey);

    // The window property that holds its zoom in percent.
    static constexpr const char* Property = "corvaneZoomPercent";

    // Puts a ZoomStyle over the application's style, once.
    static void install();

    // The zoom, in percent, of the window `widget` belongs to: 100 when it follows none.
    static int percentOf(const QWidget* widget);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
