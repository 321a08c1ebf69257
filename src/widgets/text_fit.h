#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>
#include <span>

class QAbstractButton;
class QPaintDevice;

// Making texts fit the fixed boxes of the windows: a text that is too wide for its box is
// wrapped onto more lines where the box has room for them, and set in a smaller size of its
// font where it has not. All measures are the real metrics of the font on the device that
// shows it, so the same rules hold at any scale and for texts of any length.
namespace TextFit {

// The smallest size a box goes down to before it gives up and cuts or clips: no text is
// drawn smaller.
inline constexpr int MinimumPixelSize = 9;

enum class Lines {
    One,  // one line, never broken
    Wrap, // broken at spaces onto as many lines as the box holds; line breaks in the text kept
};

struct Fitted {
    QFont font;
    bool fits = false; // false: even the smallest size overflows, the text is clipped
};

// Whether `text` set in `font` stays inside a box of `size`.
bool fits(const QString& text, const QFont& font, QSizeF size, Lines lines, const QPaintDevice* device = nullptr);

// The largest size of `base`, from its own pixel size down to `least`, at which the text fits
// the box; when none does, `least` and fits false.
Fitted fit(const QString& text, const QFont& base, QSizeF size, Lines lines, const QPaintDevice* device = nullptr,
           int least = MinimumPixelSize);

// The text as it is shown in a box too small for it at `font`: one line cut with "…" at its
// end, or, when it wraps, the lines the box has room for, the last of them cut with "…".
QString elided(const QString& text, const QFont& font, QSizeF size, Lines lines, Qt::TextElideMode mode,
               const QPaintDevice* device = nullptr);

// Qt's alignment and wrapping flags for drawing a text as `fits` measures it.
int drawFlags(Lines lines, Qt::Alignment alignment);

// Whether the caption of a button, option or check box fits the control: a push button's
// text inside its bevel (not the least width a style likes to give a push button), an
// option's or check box's text beside its indicator.
bool captionFits(const QAbstractButton& control);

// A control whose caption does not fit gets a smaller size of its font, down to
// MinimumPixelSize; true when the caption fits.
bool shrinkCaptionToFit(QAbstractButton& control);

// The least room between the two-digit texts of neighbouring byte cells, in digits: the
// cells of a field stand close together (29 to 32 are 14 px apart at 100 %), and half a
// digit keeps the bytes apart there at the face's own width.
inline constexpr double LeastGapInDigits = 0.5;

// The byte cells: a fixed-pitch font whose two-digit texts, centred in their cells, keep at
// least LeastGapInDigits from the texts of the neighbouring cells and a pixel from their
// cell's edges, and whose line fits the cell's height. `cells` are the cells' rectangles in
// row order. The face's own width is taken at the largest pixel size down to `least`; only
// where none of those meets the rule are a few narrower set widths tried, size by size.
QFont cellFont(const QFont& base, std::span<const QRectF> cells, const QPaintDevice* device = nullptr,
               int least = MinimumPixelSize);

// cellFont's choice is the same for the same base font, cells, device (its resolution and
// scale), least size and font files: it is remembered between runs under a key made of all
// but the files (`cellFontKey`), and the remembered choice (`remembered`, empty when there is
// none) is taken after one confirming measure: the font it names is the same face, with the
// same metrics, and meets the rule as it did. Otherwise cellFont searches, and `remembered`
// is set to its choice.
QString cellFontKey(const QFont& base, std::span<const QRectF> cells, const QPaintDevice* device = nullptr,
                    int least = MinimumPixelSize);
QFont rememberedCellFont(const QFont& base, std::span<const QRectF> cells, QString& remembered,
                         const QPaintDevice* device = nullptr, int least = MinimumPixelSize);
// The font that `remembered` names, taken as it is, without a measure; none when it names no
// size and set width of `base` at `least` or above.
std::optional<QFont> rememberedCellFontUnmeasured(const QFont& base, const QString& remembered,
                                                  int least = MinimumPixelSize);
// How a choice is remembered: the font's size and set width, the face it comes from (the
// face's own header: its version, checksum and dates), the figures the rule reads, and
// whether it meets the rule with `cells`. Two runs that give the same text measure alike.
QString describedCellFont(const QFont& font, std::span<const QRectF> cells, const QPaintDevice* device = nullptr);

// The least distance between the two-digit texts of neighbouring cells, in digits of `font`
// (the cells' rule asks for LeastGapInDigits or more), and whether every text stays inside its cell.
struct CellSpacing {
    double gapInDigits = 0;
    bool insideCells = false;
};
CellSpacing cellSpacing(const QFont& font, std::span<const QRectF> cells, const QPaintDevice* device = nullptr);

} // namespace TextFit
