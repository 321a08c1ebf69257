/*
 * Fits texts to a width in pixels, and paints the column headings with the result. The header
 * takes a heading from the model, subtracts the style's margins, shortens each line and hands the
 * finished text to the style to draw. The width decides every cut, so the same text can come out
 * differently after a column is resized.
 */
#include "widgets/records_columns.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeaderV2>

using namespace Qt::StringLiterals;

namespace RecordsColumns {

QString elideLines(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines = text.split(u'\n');
    // Columns narrower than their margins arrive here with a negative width, which counts as 0.
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, std::max(0, width));
    return lines.join(u'\n');
}

QString twoLines(const QString& text, const QFontMetrics& metrics, int width)
{
    const QString flat = QString(text).replace(u'\n', u' ');
    if (width <= 0 || metrics.horizontalAdvance(flat) <= width)
        return flat;
    // The longest start that fits, ended at a space where there is one.
    qsizetype fits = 0;
    // With equally wide characters and room for 8, "alpha beta gamma" fits up to "alpha be". The
    // break moves back to the space at 5, giving "alpha" over "beta ga…".
    while (fits < flat.size() && metrics.horizontalAdvance(flat.left(fits + 1)) <= width)
        ++fits;
    qsizetype cut = fits;
    if (fits < flat.size() && flat.at(fits) != u' ') {
        const qsizetype space = flat.lastIndexOf(u' ', fits - 1);
        // A space at position 0 does not count, since breaking there would leave the first line
        // empty.
        if (space > 0)
            cut = space;
    }
    if (cut == 0)
        cut = std::max<qsizetype>(1, fits);
    const QString first = flat.left(cut).trimmed();
    const QString rest = flat.mid(cut).trimmed();
    return rest.isEmpty() ? first : first + u'\n' + metrics.elidedText(rest, Qt::ElideRight, width);
}

} // namespace RecordsColumns

QString RecordsHeaderView::shownText(int section) const
{
    return shownText(section, sectionSize(section));
}

QString RecordsHeaderView::shownText(int section, int width) const
{
    if (!model())
        return {};
    const QString text = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
    // The margin is taken off both sides: a section of 100 pixels with a margin of 4 leaves 92 for
    // the text.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return RecordsColumns::elideLines(text, fontMetrics(), width - 2 * margin);
}

void RecordsHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.textAlignment = defaultAlignment();
    opt.text = shownText(logicalIndex, rect.width());
    opt.textElideMode = Qt::ElideNone; // cut here, line by line
    if (isEnabled())
        opt.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        opt.state |= QStyle::State_Active;
    if (highlightSections() && selectionModel()
        && selectionModel()->columnIntersectsSelection(logicalIndex, rootIndex()))
        opt.state |= QStyle::State_On;
    // The position follows the order on screen, not the model's: of three sections the visual
    // indexes 0, 1 and 2 give Beginning, Middle and End.
    const int visual = visualIndex(logicalIndex);
    const int last = count() - 1;
    opt.position = count() == 1     ? QStyleOptionHeader::OnlyOneSection
                   : visual == 0    ? QStyleOptionHeader::Beginning
                   : visual == last ? QStyleOptionHeader::End
                                    : QStyleOptionHeader::Middle;
    // The style may change the pen or font; restoring them keeps that from the next section.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
}
