#pragma once

#include "widgets/text_fit.h"

#include <QLabel>

// A label whose text always fits its fixed box: too wide a text is wrapped onto more lines
// (when the label wraps) and set in a smaller size of the label's font, down to a least
// size; a text that still does not fit is cut with "…" (when the label elides) and the
// whole text becomes the label's tooltip, unless its owner gives it a tooltip of its own.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);

    // QLabel's, and the tooltip of a cut text kept up to date.
    void setText(const QString& text);

    void setLines(TextFit::Lines lines);
    TextFit::Lines lines() const { return lines_; }
    // The least pixel size the font goes down to; TextFit::MinimumPixelSize by default.
    void setLeastPixelSize(int pixels);
    // How a text that does not fit at the least size is cut; Qt::ElideNone clips it.
    void setElideMode(Qt::TextElideMode mode);
    // The tooltip that the owner sets; an empty one leaves the label to show its whole text
    // as the tooltip while it is cut.
    void setOwnToolTip(const QString& tip);

    // The box the text is set in, and the font and text it is shown with (for an empty
    // text the label's own font, which nothing measures or loads).
    QRectF textBox() const;
    QFont shownFont() const;
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refit() const;
    void updateToolTip();

    TextFit::Lines lines_ = TextFit::Lines::One;
    int leastPixelSize_ = TextFit::MinimumPixelSize;
    Qt::TextElideMode elideMode_ = Qt::ElideNone;
    QString ownToolTip_;

    // The fitting of the last text, box size and font: `stale_` after a change of the font or
    // of how the label fits, the text and the box compared with those fitted.
    mutable bool stale_ = true;
    mutable QString fittedText_;
    mutable QSizeF fittedBox_;
    bool updatingToolTip_ = false;
    mutable QFont fittedFont_;
    mutable QString shownText_;
};
