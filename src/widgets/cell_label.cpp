/*
 * Draws one byte cell and turns its mouse events into signals with the cell's number. Qt reports a
 * double-click as press, release, double-click, release; two flags carry the state across these
 * events so that the last release emits nothing. The mouse events handled here are accepted, which
 * keeps them from going on to the parent widget.
 */
#include "widgets/cell_label.h"

#include <QMouseEvent>
#include <QPainter>

CellLabel::CellLabel(int cell, QWidget* parent) : QLabel(parent), cell_(cell)
{
    // Without tracking Qt sends moves just while a button is held, and hovered would not fire.
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

void CellLabel::setJoined(bool toLeft, bool toRight)
{
    joinedLeft_ = toLeft;
    joinedRight_ = toRight;
    update();
}

void CellLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    if (!joinedLeft_)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (!joinedRight_)
        painter.drawLine(r.topRight(), r.bottomRight());
}

void CellLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered(cell_);
    event->accept();
}

void CellLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (afterDoubleClick_)
            afterDoubleClick_ = false;
        else if (rect().contains(event->position().toPoint()))
            emit clicked(cell_);
    }
    event->accept();
}

void CellLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Both flags are set before the signal: a slot that disables this cell gets them cleared
        // by changeEvent(), and setting them afterwards would undo that.
        pressed_ = true;
        afterDoubleClick_ = true;
        emit doubleClicked(cell_);
    }
    event->accept();
}

void CellLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A disabled cell gets no release: the press it waits for is forgotten, so that the
    // first click after the byte editor has closed counts.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        pressed_ = false;
        afterDoubleClick_ = false;
    }
}
