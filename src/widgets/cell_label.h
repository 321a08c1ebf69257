#pragma once

#include <QLabel>

// One byte cell of the record row: reports hover, click and double-click with its number.
// A double-click reports one click (its first press) and then the double-click, never a
// second click.
class CellLabel : public QLabel {
    Q_OBJECT
public:
    CellLabel(int cell, QWidget* parent = nullptr);
    int cell() const { return cell_; }
    // A cell inside a field's group shares a side with its neighbour: the group is drawn as
    // one box, without a line between its cells.
    void setJoined(bool toLeft, bool toRight);

signals:
    void hovered(int cell);
    void clicked(int cell);
    void doubleClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int cell_;
    bool joinedLeft_ = false;
    bool joinedRight_ = false;
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
};
