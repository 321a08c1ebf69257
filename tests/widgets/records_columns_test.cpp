// The records table's columns: readable widths with sideways scrolling, headings cut with "…"
// and whole in their tooltip, the rule's column given room, a hidden column's room shared.

#include "widgets/corvane_window.h"
#include "widgets/records_columns.h"
#include "widgets/records_window.h"
#include "support/npc_bytes.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Every width here is measured with the same metrics that are passed to elideLines, so the
// expectations hold for whatever font the application runs with.
TEST(RecordsColumnTexts, LinesAreCutWithAnEllipsis)
{
    const QFontMetrics metrics(QApplication::font());
    const int word = metrics.horizontalAdvance(u"MessageNumber"_s);
    // The first width leaves two pixels beyond the longer line, so nothing is cut. At width 0
    // there is no room even for "…": both lines come back empty, but the line break between them
    // stays.
    const struct {
        QString text;
        int width;
        QString expected;
    } cases[] = {
        {u"Byte 14\nMessageNumber"_s, word + 2, u"Byte 14\nMessageNumber"_s},
        {u"Byte 14\nMessageNumber"_s, 0, u"\n"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordsColumns::elideLines(c.text, metrics, c.width), c.expected) << c.width;
    // Half the word's width forces a cut in the second line. What remains, without its "…", must
    // be a beginning of the word, and the line must fit with the "…" counted in.
    const QString cut = RecordsColumns::elideLines(u"Byte 14\nMessageNumber"_s, metrics, word / 2);
    const QStringList lines = cut.split(u'\n');
    // Stops the test here if the break was lost, since lines[1] is read below.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(u'…')) << lines[1].toStdString();
    EXPECT_TRUE(u"MessageNumber"_s.startsWith(lines[1].chopped(1)));
    EXPECT_LE(metrics.horizontalAdvance(lines[1]), word / 2);
}

TEST(RecordsColumnTexts, ALongTextTakesTwoLinesBrokenBetweenWords)
{
    const QFontMetrics metrics(QApplication::font());
    const QString rule = u"При воздействии 1 <Игрок говорит дружески>, если тригер 0 выполнен, НПЦ скажет фразу №_16"_s;
    // Wide enough for the words up to "говорит" but not for the next one, so the break has to fall
    // there. The space at the break belongs to neither line.
    const int width = metrics.horizontalAdvance(u"При воздействии 1 <Игрок говорит"_s) + 4;
    const QString shown = RecordsColumns::twoLines(rule, metrics, width);
    const QStringList lines = shown.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u"При воздействии 1 <Игрок говорит"_s);
    EXPECT_TRUE(lines[1].startsWith(u"дружески>, "_s));
    EXPECT_TRUE(lines[1].endsWith(u'…'));
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), width);
    // What fits on a line stays whole; a word longer than the line is cut inside.
    EXPECT_EQ(RecordsColumns::twoLines(u"1 Игрок"_s, metrics, width), u"1 Игрок"_s);
    // With no space to break at, the text still becomes two lines, not more.
    const QString word = RecordsColumns::twoLines(u"ааааааааааааааааааааааааааааааааааааааааааа"_s, metrics, width / 4);
    EXPECT_EQ(word.count(u'\n'), 1);
}

class RecordsColumnWidths : public ShownWindowTest {
protected:
    // Returns the shown records window with a document loaded. The checks are EXPECT because
    // ASSERT cannot be used in a function that returns a value, so callers must test the pointer
    // themselves.
    RecordsWindow* openRecords()
    {
        const QString p = dir.filePath(u"057.npc"_s);
        EXPECT_TRUE(writeFile(p, patternedFile()));
        // The file is opened only when no document is loaded yet. The answer is queued before the
        // click because the open step takes its path from there.
        EXPECT_TRUE(window.logic().hasDocument() || [&] {
            platform.openAnswers.push_back(FakePlatform::chosen(p));
            window.runStep([](Corvane& c) { c.nOpen_Click(); });
            return window.logic().hasDocument();
        }());
        window.showRecordsWindow();
        RecordsWindow* records = window.recordsWindow();
        EXPECT_TRUE(records && QTest::qWaitForWindowExposed(records));
        return records;
    }
};

TEST_F(RecordsColumnWidths, ColumnsStayReadableAndTheTableScrollsSideways)
{
    RecordsWindow* records = openRecords();
    ASSERT_TRUE(records);
    QTableView* table = records->tableView();
    const int average = table->fontMetrics().averageCharWidth();
    int widest = 0;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        SCOPED_TRACE(c);
        // With an average character of 7 pixels the floor is 84; a heading that needs only 60
        // lowers it to 60.
        const int heading = table->horizontalHeader()->sectionSizeHint(c);
        // Readable: a dozen characters, or the heading whole where that is less.
        EXPECT_GE(table->columnWidth(c), std::min(12 * average, heading));
        // The rule's column is left out so that it can be compared with the widest of the others.
        if (c != RecordsTableModel::RuleColumn)
            widest = std::max(widest, table->columnWidth(c));
    }
    EXPECT_GT(table->columnWidth(RecordsTableModel::RuleColumn), widest);
    QApplication::processEvents();
    EXPECT_GT(table->horizontalScrollBar()->maximum(), 0);

    // A heading cut to its column ends in "…" on each cut line; the tooltip has it whole.
    auto* header = qobject_cast<RecordsHeaderView*>(table->horizontalHeader());
    ASSERT_TRUE(header);
    const int column = RecordsTableModel::columnOfField(9); // "Byte 14" over "MessageNumber"
    // Six average characters cannot hold "MessageNumber", so its line has to be cut. The tooltip
    // below comes from the model, which the column's width does not affect, and joins the two
    // lines with a space.
    table->setColumnWidth(column, 6 * average);
    const QStringList lines = header->shownText(column).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(u'…')) << lines[1].toStdString();
    const QString tip = table->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.startsWith(u"Byte 14 MessageNumber"_s)) << tip.toStdString();
}

TEST_F(RecordsColumnWidths, AHiddenColumnGivesItsRoomToTheOthers)
{
    RecordsWindow* records = openRecords();
    ASSERT_TRUE(records);
    QTableView* table = records->tableView();
    const int columns = table->model()->columnCount();
    // Two field columns left: they have room to spare.
    for (int c = 0; c < columns; ++c)
        records->hideColumn(c, c > 2);
    // Adds up the visible columns' current widths at each call, so the same lambda serves before
    // and after the hiding.
    const auto shownWidth = [&] {
        int sum = 0;
        for (int c = 0; c < columns; ++c)
            sum += table->isColumnHidden(c) ? 0 : table->columnWidth(c);
        return sum;
    };
    const int rule = table->columnWidth(RecordsTableModel::RuleColumn);
    const int before = shownWidth();
    // If the three columns were 400, 100 and 100 wide, the remaining two must still add up to 600,
    // with the rule's at least 400.
    records->hideColumn(2, true);
    EXPECT_GE(table->columnWidth(RecordsTableModel::RuleColumn), rule);
    EXPECT_EQ(shownWidth(), before) << "the room of the hidden column is given to the others";
    QApplication::processEvents(); // the scroll bar follows the widths
    // A maximum of 0 means the columns fit the viewport and there is nothing to scroll.
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < columns; ++c)
        records->hideColumn(c, false);
    QApplication::processEvents();
    // With all columns back, they keep their readable widths and overflow again instead of being
    // squeezed into the window.
    EXPECT_GT(table->horizontalScrollBar()->maximum(), 0);
}

} // namespace
