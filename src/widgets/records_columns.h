#pragma once

#include <QHeaderView>
#include <QString>

class QFontMetrics;

// How the records table's headings and long cells fit their columns.
namespace RecordsColumns {

// Each line of `text` cut to `width` pixels, a cut line ending in "…".
QString elideLines(const QString& text, const QFontMetrics& metrics, int width);

// `text` on at most two lines of `width` pixels: broken between words (or anywhere in a word
// too long for a line), the second line ending in "…" when the text goes on.
QString twoLines(const QString& text, const QFontMetrics& metrics, int width);

} // namespace RecordsColumns

// The records table's heading: each line of a heading too long for its column ends in "…"
// (the tooltip has it whole).
class RecordsHeaderView final : public QHeaderView {
    Q_OBJECT
public:
    explicit RecordsHeaderView(QWidget* parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {}

    // The heading of `section` as it is painted at the section's width now.
    QString shownText(int section) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QString shownText(int section, int width) const;
};
