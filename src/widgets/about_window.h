#pragma once

#include "editor/zoom.h"
#include "platform/window_requests.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>

class QLabel;

// The About window: borderless, always on top, cut to an ellipse, one emblem picture, which
// carries the copyright notice.
// A key that types a character or a click on the picture closes it (E_nd); closing it any
// other way gives the main window back just the same. It deletes itself once closed.
class AboutWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize ClientSize{6255 / 15, 5355 / 15}; // 417 x 357
    static constexpr QRect PictureRect{24, 8, 341, 343};

    explicit AboutWindow(SecondaryWindowHost& host, QWidget* parent = nullptr);
    ~AboutWindow() override;

    // The window's shape: the ellipse inscribed in (30, 20)-(360, 345), right and bottom
    // exclusive.
    static QRegion shape();
    // The emblem, drawn here: PictureRect's size, times `scale`.
    static QPixmap emblem(double scale = 1.0);

    // A line of text in the emblem, in the picture's coordinates at 100 %: each is fitted to
    // its box inside the inner gold ring, in any language (closer letters, then a smaller size).
    struct EmblemLine {
        QString text;
        QFont font;
        QRectF box;
    };
    // The lines under the name, in the language in use: what the editor is, then the
    // copyright notice (the years, the holders, the licence).
    static QList<EmblemLine> emblemLines();
    // The inner gold ring that the lines stay inside, in the picture's coordinates.
    static QRectF innerRing();
    // The window, its shape and its emblem at a step of the zoom.
    void applyZoom(const Zoom& zoom);

    void E_nd();

    QLabel* picture() const { return img1_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack();

    SecondaryWindowHost& host_;
    QLabel* img1_ = nullptr;
    bool givenBack_ = false;
    bool placed_ = false;
};
