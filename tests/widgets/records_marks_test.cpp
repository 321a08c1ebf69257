// The records window marks the rows whose records can never fire or stop the game: a sign on
// the row's heading (a warning's, an error's), the reasons in its tooltip, following the
// document's unsaved edits and the folder's files as the editor writes them.

#include "widgets/corvane_window.h"
#include "widgets/records_window.h"
#include "records_table/record_edits.h"
#include "support/npc_bytes.h"
#include "support/qstring_print.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// A JA2 file whose records at these indices are plain records (approach 1, phrase 0) but for
// the given (byte, value) pairs, bytes counted from 1.
QByteArray fileOf(std::initializer_list<std::pair<int, std::initializer_list<std::pair<int, int>>>> records)
{
    QByteArray b(npc::FileSize, '\0');
    for (const auto& [index, bytes] : records) {
        QByteArray fields = QByteArray::fromHex("00000000FFFFFFFFFF00FF01000001FFFFFFFF00FFFF0000FFFF0000");
        for (const auto& [at, value] : bytes)
            fields[at - 1] = static_cast<char>(value);
        b.replace(index * 32, fields.size(), fields);
    }
    return b;
}

class RecordsMarks : public ShownWindowTest {
protected:
    RecordsWindow* openRecords(const QString& path)
    {
        platform.openAnswers.push_back(FakePlatform::chosen(path));
        window.runStep([](Corvane& c) { c.nOpen_Click(); });
        EXPECT_TRUE(window.logic().hasDocument());
        window.showRecordsWindow();
        RecordsWindow* records = window.recordsWindow();
        EXPECT_TRUE(records && QTest::qWaitForWindowExposed(records));
        return records;
    }

    // The part of row `row`'s heading where its mark goes, as painted.
    static QImage markArea(QHeaderView* header, int row)
    {
        EXPECT_TRUE(header->sectionViewportPosition(row) >= 0
                    && header->sectionViewportPosition(row) + header->sectionSize(row) <= header->viewport()->height())
            << "row " << row << " is shown";
        const QImage all = header->grab().toImage();
        const int top = header->sectionViewportPosition(row);
        const int height = header->sectionSize(row);
        const int side = std::min(height, header->fontMetrics().height() + 4);
        return all.copy(header->width() - side - 6, top + 1, side + 4, height - 2);
    }

    static QString tooltipShownAt(QHeaderView* header, int row)
    {
        QToolTip::hideText();
        const QPoint at(header->width() / 2, header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
        QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(RecordsMarks, ARowThatCanNeverFireIsMarkedWithItsReasonInTheTooltip)
{
    // Ira's file hands over to Carlos's Record #3; nothing hands over to his Record #4; his
    // Record #6 asks quest byte 30, which stops the game.
    const QString ira = dir.filePath(u"059.npc"_s);
    ASSERT_TRUE(writeFile(ira, fileOf({{0, {{18, 58}, {19, 2}}}})));
    const QString carlos = dir.filePath(u"058.npc"_s);
    ASSERT_TRUE(writeFile(carlos, fileOf({{2, {{12, 10}}}, {3, {{12, 10}}}, {5, {{9, 30}}}})));
    RecordsWindow* records = openRecords(carlos);
    ASSERT_TRUE(records);
    QHeaderView* header = records->tableView()->verticalHeader();
    const QAbstractItemModel* shown = records->tableView()->model();

    const QImage plain = markArea(header, 0);
    const QImage reached = markArea(header, 2);
    const QImage warning = markArea(header, 3);
    const QImage error = markArea(header, 5);
    EXPECT_EQ(reached, plain) << "a record handed over to from the folder is not marked";
    EXPECT_NE(warning, plain) << "the warning's sign is painted";
    EXPECT_NE(error, plain) << "the error's sign is painted";
    EXPECT_NE(error, warning) << "an error is told from a warning";

    const QString tip = tooltipShownAt(header, 3);
    EXPECT_TRUE(tip.startsWith(u"Record #4\nByte 12: Запись не сработает никогда"_s)) << tip.toStdString();
    EXPECT_TRUE(tooltipShownAt(header, 5).startsWith(u"Record #6\nByte 09: "_s));
    EXPECT_EQ(tooltipShownAt(header, 2), u"Record #3"_s);
    // The rule's cell tells it too.
    const QString ruleTip = shown->index(3, RecordsTableModel::RuleColumn).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(ruleTip.contains(u"\n\nByte 12: Запись не сработает никогда"_s)) << ruleTip.toStdString();

    // Edited in place (unsaved): Record #4 made a friendly approach's, the mark goes.
    QString why;
    window.runStep([&](Corvane& c) { why = commitCellEdit(c, 4, 7, u"1"_s); });
    ASSERT_EQ(why, QString());
    ASSERT_TRUE(window.logic().Document.hasUnsavedChanges());
    EXPECT_EQ(markArea(header, 3), plain);
    EXPECT_EQ(tooltipShownAt(header, 3), u"Record #4"_s);

    // Ira's file written without its hand-over: once the editor tells of the write, Carlos's
    // Record #3 is reached from nowhere.
    ASSERT_TRUE(writeFile(ira, fileOf({{0, {}}})));
    EXPECT_EQ(markArea(header, 2), plain) << "a change on disk alone is not read";
    window.runStep([&](Corvane& c) { c.fileWritten.tell(ira); });
    EXPECT_NE(markArea(header, 2), plain);
    EXPECT_TRUE(tooltipShownAt(header, 2).startsWith(u"Record #3\nByte 12: "_s));
}

} // namespace
