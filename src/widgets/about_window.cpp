/*
 * Paints an oval emblem and runs the window that shows it while the main window is disabled.
 * emblem() draws in the picture's own coordinates under one painter scale, taking the outline from
 * shape() and the fitted text from emblemLines(), so a zoom step paints it anew instead of
 * stretching pixels. The constructor disables the main window and giveBack() enables it again,
 * once, whichever way the window is closed.
 */
#include "widgets/about_window.h"

#include "widgets/place_form.h"
#include "widgets/window_zoom.h"

#include "language/language.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

QRegion AboutWindow::shape()
{
    return QRegion(30, 20, 360 - 30, 345 - 20, QRegion::Ellipse);
}

namespace {

QRectF shrunk(const QRectF& r, qreal by)
{
    return r.adjusted(by, by, -by, -by);
}

// A point on the ellipse inscribed in r, at angle a (radians, clockwise from the top).
QPointF onEllipse(const QRectF& r, qreal a)
{
    // Angle 0 gives the top and pi / 2 the right edge: y grows downwards, so the cosine is
    // subtracted.
    return {r.center().x() + r.width() / 2 * std::sin(a), r.center().y() - r.height() / 2 * std::cos(a)};
}

} // namespace

QPixmap AboutWindow::emblem(double scale)
{
    // Rounded to whole pixels: at a scale of 1.5, 341 x 343 gives 511.5 x 514.5 and so 512 x 515.
    QPixmap pixmap(QSize(static_cast<int>(std::lround(PictureRect.width() * scale)),
                         static_cast<int>(std::lround(PictureRect.height() * scale))));
    // A new pixmap's pixels are undefined, so all of it is filled first; the corners outside the
    // ellipse keep this colour.
    pixmap.fill(QColor(20, 28, 44));
    QPainter p(&pixmap);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The emblem fills the window's ellipse, given here in the picture's coordinates.
    const QRectF outer = QRectF(shape().boundingRect()).translated(-PictureRect.topLeft());
    const QPointF centre = outer.center();
    const QColor gold(222, 182, 82);
    const QColor darkGold(128, 96, 30);

    QRadialGradient band(centre, outer.width() / 2);
    band.setColorAt(0.80, QColor(240, 206, 112));
    band.setColorAt(1.0, darkGold);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawEllipse(outer);

    const QRectF field = shrunk(outer, 13);
    QRadialGradient night(centre - QPointF(30, 40), field.width() / 1.6);
    night.setColorAt(0.0, QColor(52, 86, 138));
    night.setColorAt(1.0, QColor(10, 20, 42));
    p.setBrush(night);
    p.setPen(QPen(darkGold, 2));
    p.drawEllipse(field);

    // A ring of 32 cells, one for each byte of a record; the word fields' first bytes in gold.
    const QRectF cellRing = shrunk(outer, 34);
    for (int b = 0; b < 32; ++b) {
        const qreal a = 2 * std::numbers::pi * b / 32;
        p.save();
        p.translate(onEllipse(cellRing, a));
        // Each cell is turned by its own angle, so that its long side points roughly away from the
        // centre: cell 8, at pi / 2, sits at the right edge, turned by 90 degrees.
        p.rotate(a * 180 / std::numbers::pi);
        p.setPen(Qt::NoPen);
        p.setBrush(b % 2 == 0 ? gold : QColor(176, 196, 222));
        p.drawRoundedRect(QRectF(-6, -9, 12, 18), 2.5, 2.5);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.5));
    p.drawEllipse(shrunk(outer, 22));
    p.drawEllipse(shrunk(outer, 47));
    p.setPen(QPen(gold, 0.8));
    p.drawEllipse(shrunk(outer, 52));

    // Four points of a compass rose behind the name.
    QPainterPath rose;
    const qreal r = field.width() / 2 - 62;
    // Each turn adds a tip and then an inner corner 22.5 degrees further on, at 0.16 of r. Even
    // tips reach r, which is 304 / 2 - 62 = 90, and odd ones 37.8: four long points and four short
    // ones.
    for (int k = 0; k < 8; ++k) {
        const qreal a = std::numbers::pi / 4 * k;
        const qreal len = k % 2 == 0 ? r : r * 0.42;
        const QPointF tip = centre + QPointF(len * std::sin(a), -len * std::cos(a));
        if (k == 0)
            rose.moveTo(tip);
        else
            rose.lineTo(tip);
        const qreal b = a + std::numbers::pi / 8;
        rose.lineTo(centre + QPointF(r * 0.16 * std::sin(b), -r * 0.16 * std::cos(b)));
    }
    rose.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 34));
    p.drawPath(rose);

    QFont name(u"DejaVu Serif"_s);
    name.setPixelSize(44);
    name.setBold(true);
    p.setFont(name);
    const QRectF nameBox(field.left(), centre.y() - 32, field.width(), 56);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(nameBox.translated(2, 2), Qt::AlignCenter, u"Corvane"_s);
    p.setPen(gold);
    p.drawText(nameBox, Qt::AlignCenter, u"Corvane"_s);

    QFont small(u"DejaVu Sans"_s);
    small.setPixelSize(13);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(small);
    p.setPen(QColor(214, 224, 240));
    p.drawText(QRectF(field.left(), centre.y() - 62, field.width(), 20), Qt::AlignCenter, u"JA2 · UB"_s);
    const QList<EmblemLine> lines = emblemLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        p.setPen(i == 0 ? QColor(214, 224, 240) : QColor(176, 196, 222));
        p.setFont(lines[i].font);
        p.drawText(lines[i].box, Qt::AlignCenter, lines[i].text);
    }
    return pixmap;
}

QRectF AboutWindow::innerRing()
{
    // The same 52 as the thin ring in emblem(). The two must change together, or the text would be
    // fitted to a ring that is not drawn.
    return shrunk(QRectF(shape().boundingRect()).translated(-PictureRect.topLeft()), 52);
}

QList<AboutWindow::EmblemLine> AboutWindow::emblemLines()
{
    const QRectF ring = innerRing();
    const QPointF centre = ring.center();
    const qreal radius = ring.width() / 2;
    // A line fits when it is narrower than the ring's chord at the box's edge farther from the
    // centre, less a margin: closer letters first, then a smaller size, down to `smallest`.
    const auto fitted = [&](QFont font, const QString& text, const QRectF& box, qreal spacing, int smallest) {
        const qreal farthest = std::max(std::abs(box.top() - centre.y()), std::abs(box.bottom() - centre.y()));
        // The ring is taken as a circle of radius 113. A box from 32 to 52 below the centre has
        // its farther edge at 52, so the room is 2 * sqrt(113 * 113 - 52 * 52) - 12, about 188.6.
        // A box must not reach beyond the radius, or the root would be of a negative number.
        const qreal room = 2 * std::sqrt(radius * radius - farthest * farthest) - 12;
        const auto tooWide = [&] { return QFontMetricsF(font).horizontalAdvance(text) > room; };
        // From 1.5 the steps are 1.5, 1, 0.5 and 0, and the text is measured again before each; a
        // line that fits at once keeps the spacing it came with.
        for (; spacing >= 0 && tooWide(); spacing -= 0.5)
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        // A text still too wide at `smallest` stays at that size and is not cut.
        while (font.pixelSize() > smallest && tooWide())
            font.setPixelSize(font.pixelSize() - 1);
        return EmblemLine{text, font, box};
    };

    QList<EmblemLine> lines;
    QFont small(u"DejaVu Sans"_s);
    small.setPixelSize(13);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    lines << fitted(small, language::translate("AboutWindow", "РЕДАКТОР СЦЕНАРИЕВ НПЦ"),
                    QRectF(ring.left(), centre.y() + 32, ring.width(), 20), 1.5, 10);

    QFont notice(u"DejaVu Sans Condensed"_s);
    notice.setPixelSize(10);
    const QString years = QString::fromUtf16(CORVANE_COPYRIGHT_YEARS);
    // fitted() takes the font by value, so shrinking this line leaves `notice` at 10 for the next
    // one.
    lines << fitted(notice, language::translate("AboutWindow", "© %1 разработчики Corvane").arg(years),
                    QRectF(ring.left(), centre.y() + 58, ring.width(), 13), 0, 8);
    lines << fitted(notice, language::translate("AboutWindow", "GNU GPL, версия 3 или новее"),
                    QRectF(ring.left(), centre.y() + 71, ring.width(), 13), 0, 8);
    return lines;
}

AboutWindow::AboutWindow(SecondaryWindowHost& host, QWidget* parent)
    : QWidget(parent), host_(host)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientSize);
    setFocusPolicy(Qt::StrongFocus);

    img1_ = new QLabel(this);
    img1_->setGeometry(PictureRect);
    img1_->setPixmap(emblem());
    // QLabel has no signal for a plain click, so eventFilter() watches its mouse events.
    img1_->installEventFilter(this);

    setWindowTitle(language::translate("Edit", "EDIT %1").arg(host_.recordCaption()));
    host_.setMainWindowEnabled(false);
    setMask(shape());
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::applyZoom(const Zoom& zoom)
{
    WindowZoom::followInIndicators(*this, zoom);
    // A newly built window is already laid out for 100 %.
    if (zoom.percent() == 100)
        return;
    setFixedSize(zoom.scaled(ClientSize));
    img1_->setGeometry(zoom.scaled(PictureRect));
    img1_->setPixmap(emblem(zoom.factor()));
    const QRect ellipse = shape().boundingRect();
    setMask(QRegion(zoom.scaled(ellipse), QRegion::Ellipse));
}

void AboutWindow::giveBack()
{
    // E_nd() gives back and then closes, and closing comes here again through closeEvent(); the
    // flag makes the second call do nothing.
    if (givenBack_)
        return;
    givenBack_ = true;
    // Enabled before the focus is set, as a disabled widget cannot take it.
    host_.setMainWindowEnabled(true);
    host_.focusSlider();
}

void AboutWindow::E_nd()
{
    giveBack();
    // WA_DeleteOnClose deletes later, from the event loop, so the key or mouse handler that called
    // this can still return through the object.
    close();
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    // Shift or an arrow key pressed alone carries no text and goes to the base class.
    if (!event->text().isEmpty()) {
        E_nd();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    giveBack(); // closed by the system's close keys or the like
    QWidget::closeEvent(event);
}

void AboutWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events can come again, for instance after minimising, and must not move the window
    // back.
    if (!placed_) {
        placed_ = true;
        if (!WindowZoom::placeBesideMain(*this))
            Position::PlaceForm(*this);
    }
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == img1_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The label that got the press also gets the release, even outside its area: dragging off
        // the picture before letting go closes nothing.
        if (mouse->button() == Qt::LeftButton && img1_->rect().contains(mouse->position().toPoint())) {
            E_nd();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
