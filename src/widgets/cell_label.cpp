#include "widgets/cell_label.h"

#include <QMouseEvent>

CellLabel::CellLabel(int cell, QWidget* parent) : QLabel(parent), cell_(cell)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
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
        pressed_ = true;
        afterDoubleClick_ = true;
        emit doubleClicked(cell_);
    }
    event->accept();
}
