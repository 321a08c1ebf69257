#include "widgets/text_fit.h"

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QRawFont>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace TextFit {

namespace {

QFontMetricsF metrics(const QFont& font, const QPaintDevice* device)
{
    // QFontMetricsF takes a non-const device only to read its resolution.
    return device ? QFontMetricsF(font, const_cast<QPaintDevice*>(device)) : QFontMetricsF(font);
}

// The widest two-digit cell text in `fm`: a fixed-pitch font sets them all alike, a
// stand-in font that is not fixed-pitch may not.
double widestCellText(const QFontMetricsF& fm)
{
    static const QString digits = u"0123456789ABCDEF"_s;
    double widest = 0;
    for (QChar high : digits)
        for (QChar low : digits)
            widest = std::max(widest, fm.horizontalAdvance(QString(high) + low));
    return widest;
}

double widestDigit(const QFontMetricsF& fm)
{
    double widest = 0;
    for (QChar c : u"0123456789ABCDEF"_s)
        widest = std::max(widest, fm.horizontalAdvance(c));
    return widest;
}

// Whether `font` meets the cells' rule, as cellSpacing measures it: the same figures, but
// a font is given up at the first measure that breaks the rule. The line's height and the
// digits cost next to nothing; the two-digit texts are shaped one by one, and a text that
// is already too wide breaks the rule for the widest one too.
bool meetsCellRule(const QFont& font, std::span<const QRectF> cells, const QPaintDevice* device)
{
    if (cells.empty())
        return true;
    const QFontMetricsF fm = metrics(font, device);
    double narrowest = std::numeric_limits<double>::max();
    double closest = std::numeric_limits<double>::max();
    for (size_t i = 0; i < cells.size(); ++i) {
        if (fm.height() > cells[i].height())
            return false;
        narrowest = std::min(narrowest, cells[i].width());
        if (i + 1 < cells.size())
            closest = std::min(closest, cells[i + 1].center().x() - cells[i].center().x());
    }
    const double digit = widestDigit(fm);
    const auto breaks = [&](double text) {
        return text > narrowest - 2 || (cells.size() > 1 && !((closest - text) / digit >= LeastGapInDigits));
    };
    static const QString digits = u"0123456789ABCDEF"_s;
    // A face whose sixteen digits take sixteen times the width of one sets every two-digit
    // text alike: one text measures them all.
    const double zero = fm.horizontalAdvance(u'0');
    if (std::abs(fm.horizontalAdvance(digits) - 16 * zero) < 0.01 && std::abs(digit - zero) < 0.01)
        return !breaks(fm.horizontalAdvance(u"00"_s));
    double widest = 0;
    for (QChar high : digits)
        for (QChar low : digits) {
            widest = std::max(widest, fm.horizontalAdvance(QString(high) + low));
            if (breaks(widest))
                return false;
        }
    return !breaks(widest);
}

} // namespace

int drawFlags(Lines lines, Qt::Alignment alignment)
{
    return static_cast<int>(alignment) | (lines == Lines::Wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

bool fits(const QString& text, const QFont& font, QSizeF size, Lines lines, const QPaintDevice* device)
{
    const QFontMetricsF fm = metrics(font, device);
    const double advance = fm.horizontalAdvance(text);
    const bool oneLineFits = advance <= size.width() && fm.height() <= size.height();
    if (lines == Lines::One || (oneLineFits && !text.contains(u'\n')))
        return oneLineFits;
    // Wrapped lines hold no more than the box's width each: a text longer than all the
    // lines the box has room for cannot fit, whatever its words.
    int rows = 0;
    while (rows * fm.lineSpacing() + fm.height() <= size.height())
        ++rows;
    if (advance > rows * size.width())
        return false;
    // Laid out in a box of the real width and unbounded height: the lines it takes, and any
    // word that alone is wider than the box.
    const QRectF needed = fm.boundingRect(QRectF(0, 0, size.width(), std::numeric_limits<int>::max() / 4),
                                          drawFlags(lines, Qt::AlignLeft | Qt::AlignTop), text);
    return needed.width() <= size.width() && needed.height() <= size.height();
}

Fitted fit(const QString& text, const QFont& base, QSizeF size, Lines lines, const QPaintDevice* device, int least)
{
    QFont font = base;
    const int largest = base.pixelSize() > 0 ? base.pixelSize() : metrics(base, device).height();
    for (int px = largest; px >= least; --px) {
        font.setPixelSize(px);
        if (fits(text, font, size, lines, device))
            return {font, true};
    }
    font.setPixelSize(std::max(1, least));
    return {font, false};
}

bool captionFits(const QAbstractButton& control)
{
    if (const auto* push = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(push);
        const QFontMetrics fm(push->font(), push);
        const QString shown = QString(push->text()).remove(u'&');
        const QStyle& style = *push->style();
        // Inside the bevel, with a pixel to spare on either side.
        const int margins = 2 * (style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, push) + 1);
        return fm.horizontalAdvance(shown) + margins <= push->width() && fm.height() <= push->height();
    }
    const QSize hint = control.sizeHint();
    return hint.width() <= control.width() && hint.height() <= control.height();
}

bool shrinkCaptionToFit(QAbstractButton& control)
{
    QFont font = control.font();
    int px = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    while (!captionFits(control) && px > MinimumPixelSize) {
        font.setPixelSize(--px);
        control.setFont(font);
    }
    return captionFits(control);
}

CellSpacing cellSpacing(const QFont& font, std::span<const QRectF> cells, const QPaintDevice* device)
{
    const QFontMetricsF fm = metrics(font, device);
    const double text = widestCellText(fm);
    const double digit = widestDigit(fm);
    CellSpacing spacing{std::numeric_limits<double>::max(), true};
    for (size_t i = 0; i < cells.size(); ++i) {
        if (text > cells[i].width() - 2 || fm.height() > cells[i].height())
            spacing.insideCells = false;
        if (i + 1 < cells.size()) {
            const double gap = cells[i + 1].center().x() - cells[i].center().x() - text;
            spacing.gapInDigits = std::min(spacing.gapInDigits, gap / digit);
        }
    }
    return spacing;
}

QFont cellFont(const QFont& base, std::span<const QRectF> cells, const QPaintDevice* device, int least)
{
    // The face at its own width, size by size; then, at the least size only, narrower set
    // widths, down to one whose digits still read plainly (Qt narrows a face that has no
    // narrow cut of its own). Where none meets the rule: the least size, narrowest.
    constexpr std::array<int, 3> narrower = {90, 80, 75};
    double tallest = std::numeric_limits<double>::max();
    for (const QRectF& cell : cells)
        tallest = std::min(tallest, cell.height());
    QFont font = base;
    const auto meets = [&](int px, int stretch) {
        font.setPixelSize(px);
        font.setStretch(stretch);
        return meetsCellRule(font, cells, device);
    };
    for (int px = static_cast<int>(tallest); px >= least; --px)
        if (meets(px, 100))
            return font;
    for (int stretch : narrower)
        if (meets(least, stretch))
            return font;
    return font;
}

QString describedCellFont(const QFont& font, std::span<const QRectF> cells, const QPaintDevice* device)
{
    const QFontMetricsF fm = metrics(font, device);
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    return u"%1 %2 %3 %4 %5 %6 %7"_s.arg(font.pixelSize())
        .arg(font.stretch())
        .arg(QString::fromLatin1(QCryptographicHash::hash(head, QCryptographicHash::Sha1).toHex()))
        .arg(fm.height())
        .arg(fm.horizontalAdvance(u"00"_s))
        .arg(fm.horizontalAdvance(u"0123456789ABCDEF"_s))
        .arg(meetsCellRule(font, cells, device) ? 1 : 0);
}

namespace {

// A number as QString::arg writes it: whole numbers of the cells' size (all of them, laid out
// in pixels) without its general formatting, which costs more than the rest of the key.
QString keyNumber(double value)
{
    if (std::abs(value) < 1e6 && value == std::floor(value) && !std::signbit(value))
        return QString::number(static_cast<qint64>(value));
    return u"%1"_s.arg(value);
}

} // namespace

QString cellFontKey(const QFont& base, std::span<const QRectF> cells, const QPaintDevice* device, int least)
{
    QString text = base.toString() + u'|' + QString::number(least);
    if (device)
        text += u"|%1 %2 %3"_s.arg(device->logicalDpiX()).arg(device->logicalDpiY()).arg(device->devicePixelRatioF());
    for (const QRectF& cell : cells)
        text += u'|' + keyNumber(cell.x()) + u' ' + keyNumber(cell.y()) + u' ' + keyNumber(cell.width()) + u' '
                + keyNumber(cell.height());
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

std::optional<QFont> rememberedCellFontUnmeasured(const QFont& base, const QString& remembered, int least)
{
    const QStringList parts = remembered.split(u' ');
    if (parts.size() != 7)
        return std::nullopt;
    bool pixelsRead = false;
    bool stretchRead = false;
    const int px = parts[0].toInt(&pixelsRead);
    const int stretch = parts[1].toInt(&stretchRead);
    if (!pixelsRead || !stretchRead || px < least || stretch <= 0)
        return std::nullopt;
    QFont font = base;
    font.setPixelSize(px);
    font.setStretch(stretch);
    return font;
}

QFont rememberedCellFont(const QFont& base, std::span<const QRectF> cells, QString& remembered,
                         const QPaintDevice* device, int least)
{
    if (const std::optional<QFont> font = rememberedCellFontUnmeasured(base, remembered, least);
        font && describedCellFont(*font, cells, device) == remembered)
        return *font;
    const QFont font = cellFont(base, cells, device, least);
    remembered = describedCellFont(font, cells, device);
    return font;
}

QString elided(const QString& text, const QFont& font, QSizeF size, Lines lines, Qt::TextElideMode mode,
               const QPaintDevice* device)
{
    const QFontMetricsF fm = metrics(font, device);
    if (lines == Lines::One || mode != Qt::ElideRight) {
        QString flat = text;
        flat.replace(u'\n', u' ');
        return fm.elidedText(flat, mode, size.width());
    }
    // The lines as the box breaks them, as many as it has room for; the rest of the text
    // goes onto the last of them and is cut there.
    int rows = 1;
    while (rows * fm.lineSpacing() + fm.height() <= size.height())
        ++rows;
    QStringList shown;
    QString rest = text;
    while (!rest.isEmpty() && shown.size() + 1 < rows) {
        const qsizetype newline = rest.indexOf(u'\n');
        QString paragraph = newline < 0 ? rest : rest.left(newline);
        // The longest run of whole words of the paragraph that fits the width.
        qsizetype end = paragraph.size();
        while (fm.horizontalAdvance(paragraph.left(end)) > size.width()) {
            const qsizetype space = paragraph.lastIndexOf(u' ', end - 1);
            if (space <= 0) {
                end = 0;
                break;
            }
            end = space;
        }
        if (end == 0) { // one word wider than the box: cut on the last line
            break;
        }
        shown.append(paragraph.left(end));
        if (end == paragraph.size())
            rest = newline < 0 ? QString() : rest.mid(newline + 1);
        else
            rest = rest.mid(end + 1);
    }
    if (!rest.isEmpty()) {
        rest.replace(u'\n', u' ');
        shown.append(fm.elidedText(rest, Qt::ElideRight, size.width()));
    }
    return shown.join(u'\n');
}

} // namespace TextFit
