// The View list on screen: its tooltip follows the selected line, a new list starts at its
// top. The speech counter shows its longest number whole.

#include "widgets/corvane_window.h"
#include "support/fake_platform.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the list and the speech counter of a shown main window. Input goes to the list's
// viewport, as a real mouse's would, and the results are read from both the widget and the
// window's logic.
class ListAndCounter : public ShownWindowTest {
protected:
    QListWidget* list() const { return window.listWidget(); }

    void clickLine(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The click position is in viewport coordinates, so a line scrolled out of sight has to be
        // brought into view first.
        list()->scrollToItem(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->visualItemRect(list()->item(row)).center());
    }

    // Sends a mouse move with no button held and returns the tooltip it leaves. The point is
    // always (3, 3), wherever the selected line is, so the text must come from the selection and
    // not from the line under the pointer.
    QString tooltipAfterMove()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), list()->viewport()->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &move);
        return list()->toolTip();
    }
};

TEST_F(ListAndCounter, TheTooltipIsTheSelectedLineAndEmptyWithoutOne)
{
    QTest::keyClick(&window, Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(list()->count(), 170);
    clickLine(12);
    EXPECT_EQ(window.logic().listBox.ListIndex, 12);
    EXPECT_EQ(tooltipAfterMove(), list()->item(12)->text());

    // Ctrl+click takes the selection away; Qt's current row stays on the line.
    clickLine(12, Qt::ControlModifier);
    ASSERT_TRUE(list()->selectedItems().isEmpty());
    ASSERT_EQ(list()->currentRow(), 12);
    EXPECT_EQ(window.logic().listBox.ListIndex, -1);
    EXPECT_TRUE(tooltipAfterMove().isEmpty());

    // The keyboard moves the selection, and the tooltip with it.
    clickLine(20);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(window.logic().listBox.ListIndex, 21);
    EXPECT_EQ(tooltipAfterMove(), list()->item(21)->text());
}

TEST_F(ListAndCounter, EveryViewCommandShowsItsListFromTheTop)
{
    struct Step { Qt::Key key; int lines; };
    // Ctrl+F3 comes twice, so filling the list again with the same 351 lines must also go back to
    // the top.
    const Step steps[] = {{Qt::Key_F3, 351}, {Qt::Key_F3, 351}, {Qt::Key_F7, 500}, {Qt::Key_F4, 170}};
    for (const Step& s : steps) {
        // Selects the last line and scrolls to the end, so that each command has a selection and a
        // scroll position to clear.
        clickLine(list()->count() > 0 ? list()->count() - 1 : 0);
        list()->verticalScrollBar()->setValue(list()->verticalScrollBar()->maximum());
        QTest::keyClick(&window, s.key, Qt::ControlModifier);
        ASSERT_EQ(list()->count(), s.lines);
        EXPECT_EQ(list()->verticalScrollBar()->value(), 0) << s.lines;
        EXPECT_TRUE(list()->selectedItems().isEmpty());
        EXPECT_EQ(window.logic().listBox.ListIndex, -1);
    }
}

TEST_F(ListAndCounter, TheMessageCounterShowsItsLongestNumberWhole)
{
    // Three digits, set directly in the logic; render() then brings the labels up to date.
    window.logic().speech.message = 255;
    window.render();
    QLabel* sign = window.messageSignWidget();
    QLabel* number = window.messageNumberWidget();
    QLabel* caption = window.speechSwitchLabel();
    ASSERT_EQ(number->text(), u"255"_s);
    ASSERT_EQ(sign->text(), u"№_"_s);
    for (QLabel* label : {caption, sign, number}) {
        // The text's advance width must fit inside the label's contents, or the number would be
        // cut off.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << qPrintable(label->text());
    }
    // Side by side, in this order, and clear of "<<".
    EXPECT_LE(caption->geometry().right(), sign->geometry().left());
    // QRect::right() is left + width - 1, so labels that merely touch pass this check.
    EXPECT_LE(sign->geometry().right(), number->geometry().left());
    EXPECT_LT(number->geometry().right(), window.previousMessageButton()->geometry().left());
    EXPECT_EQ(sign->geometry().top(), number->geometry().top());
}

} // namespace
