#include "widgets/fit_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>

FitLabel::FitLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void FitLabel::setLines(TextFit::Lines lines)
{
    lines_ = lines;
    stale_ = true;
    update();
}

void FitLabel::setLeastPixelSize(int pixels)
{
    leastPixelSize_ = pixels;
    stale_ = true;
    update();
}

void FitLabel::setElideMode(Qt::TextElideMode mode)
{
    elideMode_ = mode;
    stale_ = true;
    updateToolTip();
    update();
}

void FitLabel::setOwnToolTip(const QString& tip)
{
    ownToolTip_ = tip;
    updateToolTip();
}

QRectF FitLabel::textBox() const
{
    const int m = margin();
    QRectF box = QRectF(contentsRect()).adjusted(m, m, -m, -m);
    if (indent() > 0) {
        if (alignment() & Qt::AlignLeft)
            box.setLeft(box.left() + indent());
        else if (alignment() & Qt::AlignRight)
            box.setRight(box.right() - indent());
    }
    return box;
}

void FitLabel::refit() const
{
    // A resize that leaves the box as it was (the one a hidden label gets when it is first
    // shown, for the geometry it was given before) changes nothing that was fitted.
    const QSizeF size = textBox().size();
    if (!stale_ && fittedText_ == text() && fittedBox_ == size)
        return;
    stale_ = false;
    fittedText_ = text();
    fittedBox_ = size;
    if (fittedText_.isEmpty()) {
        // Nothing to set, so nothing to measure: the label's font is not even loaded.
        fittedFont_ = font();
        shownText_.clear();
    } else {
        const QFont base = font();
        const int largest =
            base.pixelSize() > 0 ? base.pixelSize() : QFontMetrics(base, const_cast<FitLabel*>(this)).height();
        const TextFit::Fitted fitted =
            TextFit::fit(fittedText_, base, size, lines_, this, std::min(leastPixelSize_, largest));
        fittedFont_ = fitted.font;
        shownText_ = fittedText_;
        if (!fitted.fits && elideMode_ != Qt::ElideNone)
            shownText_ = TextFit::elided(fittedText_, fittedFont_, size, lines_, elideMode_, this);
    }
    // A box can change without an event that tells the label (its margin or indent, its
    // geometry while hidden): whether the text is cut, and so the tooltip, follows the fitting.
    if (!updatingToolTip_)
        const_cast<FitLabel*>(this)->updateToolTip();
}

QFont FitLabel::shownFont() const
{
    refit();
    return fittedFont_;
}

QString FitLabel::shownText() const
{
    refit();
    return shownText_;
}

void FitLabel::updateToolTip()
{
    const QScopedValueRollback updating(updatingToolTip_, true);
    // A label that never cuts its text shows it whole: no fitting is needed to know that,
    // and it waits until the label is painted.
    const bool cut = elideMode_ != Qt::ElideNone && isElided();
    const QString tip = !ownToolTip_.isEmpty() ? ownToolTip_ : (cut ? text() : QString());
    if (toolTip() != tip)
        setToolTip(tip);
}

void FitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (shownText().isEmpty())
        return;
    const QRectF box = textBox();
    painter.setClipRect(box);
    painter.setFont(shownFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(box, TextFit::drawFlags(lines_, QStyle::visualAlignment(layoutDirection(), alignment())),
                     shownText());
}

void FitLabel::setText(const QString& text)
{
    if (text == this->text())
        return;
    QLabel::setText(text);
    updateToolTip();
}

bool FitLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ContentsRectChange)
        updateToolTip();
    return handled;
}

void FitLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        stale_ = true;
        updateToolTip();
    }
}

void FitLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}
