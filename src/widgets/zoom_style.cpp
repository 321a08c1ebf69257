/*
 * Multiplies the base style's check-box and option indicator sizes by the zoom percent kept as a
 * property on a widget's window, and passes other metrics through unchanged.
 */
#include "widgets/zoom_style.h"

#include <QApplication>
#include <QWidget>

#include <cmath>

ZoomStyle::ZoomStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

void ZoomStyle::install()
{
    if (qobject_cast<const ZoomStyle*>(QApplication::style()))
        return;
    // The key of the running style makes the proxy wrap a base of the same name.
    QApplication::setStyle(new ZoomStyle(QApplication::style()->name()));
}

int ZoomStyle::percentOf(const QWidget* widget)
{
    if (!widget)
        return 100;
    const QVariant percent = widget->window()->property(Property);
    return percent.isValid() ? percent.toInt() : 100;
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // An own size of 13 at 150 percent is 19.5 and rounds to 20.
        return static_cast<int>(std::lround(own * percentOf(widget) / 100.0));
    default:
        return own;
    }
}
