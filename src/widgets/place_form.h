#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace Position {

// Where a window of `window` size stands on a screen of `screen` size: centred
// horizontally, a third of the way down; both divisions truncate toward zero.
constexpr QPoint placeFormPosition(QSize screen, QSize window)
{
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 3};
}

// Moves a top-level widget there on its screen; its size stays as it is.
void PlaceForm(QWidget& form);

} // namespace Position
