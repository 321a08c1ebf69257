/*
 * Moves a window to its place on its own screen, or on the primary one, measuring it with its
 * frame.
 */
#include "widgets/place_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Position {

void PlaceForm(QWidget& form)
{
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = form.frameGeometry().size();
    // Adding the screen's corner keeps the window on that screen when it does not start at 0,0.
    form.move(area.topLeft() + placeFormPosition(area.size(), size));
}

} // namespace Position
