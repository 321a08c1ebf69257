// The widgets forward their events to the window logic and show its state.

#include "widgets/corvane_window.h"
#include "widgets/cell_label.h"
#include "widgets/edit_dialog.h"
#include "support/fake_platform.h"
#include "support/window_fixture.h"
#include "support/npc_bytes.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Sends key, mouse and slider events to the real widgets and checks that the logic follows, and
// that the logic's state comes back as texts, colours, tooltips and enabled states. Most tests
// start from a patterned file opened through Ctrl+O, where the first byte of record n is n * 7 +
// 1. The fake platform stands in for the dialogs: its answers are queued before the event that
// asks for them, and its counters and message list show what was asked.
class WindowWiring : public ShownWindowTest {
protected:
    void openPatterned()
    {
        const QString p = dir.filePath(u"057.npc"_s);
        ASSERT_TRUE(writeFile(p, patternedFile()));
        // The answer has to be waiting before the key is sent, because the file is asked for while
        // the key is handled.
        platform.openAnswers.push_back(FakePlatform::chosen(p));
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(p));
    }

    static void moveOver(QWidget* widget)
    {
        // No button is held, so the widget sees a hover and not a drag. The event goes straight to
        // the widget, and the real cursor's position does not matter.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
};

TEST_F(WindowWiring, TheWindowHasItsFixedClientSize)
{
    EXPECT_EQ(window.centralWidget()->size(), QSize(594, 423));
    // "Corvane", and "Corvane*" only while there are unsaved changes.
    EXPECT_EQ(window.windowTitle(), u"Corvane[*]"_s);
    // The native window exists only once the widget has been created on screen; the title is read
    // from it next.
    ASSERT_TRUE(window.windowHandle());
    // Qt keeps the [*] placeholder in windowTitle() and drops it from the native title while the
    // window is unmodified.
    EXPECT_EQ(window.windowHandle()->title(), u"Corvane"_s);
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(WindowWiring, CtrlOOpensAndKeypadPlusMovesTheSlider)
{
    openPatterned();
    EXPECT_EQ(platform.openRequests.size(), 1);
    window.sliderWidget()->setFocus();
    QTest::keyClick(window.sliderWidget(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(window.logic().Slider, 1);
    EXPECT_EQ(window.sliderWidget()->value(), 1);
    // Record 1 starts with 1 * 7 + 1 = 8.
    EXPECT_EQ(window.cellWidget(1)->text(), u"08"_s);
    // The main keyboard's + is not the keypad's.
    QTest::keyClick(window.sliderWidget(), Qt::Key_Plus);
    EXPECT_EQ(window.logic().Slider, 1);
    QTest::keyClick(window.sliderWidget(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(window.logic().Slider, 0);
}

TEST_F(WindowWiring, MovingOverCellTwoColoursCellsOneAndTwo)
{
    openPatterned();
    window.sliderWidget()->setValue(3); // as the user drags it
    ASSERT_EQ(window.logic().Slider, 3);
    moveOver(window.cellWidget(2));
    const QColor hover = window.colorOf(CellColor::ColorHover);
    const QColor normal = window.colorOf(CellColor::ColorNormal);
    // With equal colours the loop below would pass without proving that the hover did anything.
    ASSERT_NE(hover, normal);
    // Cells count from 1. Cells 1 and 2 form one word, so hovering over the second colours both
    // and leaves 3 to 32 normal.
    for (int c = 1; c <= 32; ++c)
        EXPECT_EQ(window.cellWidget(c)->palette().color(QPalette::Window), c <= 2 ? hover : normal) << c;
    EXPECT_TRUE(window.helpWidget()->text().startsWith(u"Bytes 01-02 as WORD\n"_s));

    QTest::mouseClick(window.cellWidget(9), Qt::LeftButton);
    EXPECT_EQ(window.cellWidget(9)->palette().color(QPalette::Window), QColor(255, 255, 128));
    // The click on cell 9 also ends the hover colour on the first word.
    EXPECT_EQ(window.cellWidget(1)->palette().color(QPalette::Window), normal);
}

TEST_F(WindowWiring, ViewMenuFillsTheListAndItsTooltipFollowsTheSelection)
{
    QTest::keyClick(&window, Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(window.listWidget()->count(), 170);
    QTest::keyClick(&window, Qt::Key_F4, Qt::ControlModifier);
    // The same key again leaves 170 lines, so the list is not appended to itself.
    EXPECT_EQ(window.listWidget()->count(), 170);
    // Mouse events of an item view arrive at its viewport, so the move is sent there. No row is
    // selected yet, hence the empty tooltip.
    moveOver(window.listWidget()->viewport());
    EXPECT_TRUE(window.listWidget()->toolTip().isEmpty());
    window.listWidget()->setCurrentRow(12);
    moveOver(window.listWidget()->viewport());
    EXPECT_EQ(window.listWidget()->toolTip(), window.listWidget()->item(12)->text());
    EXPECT_EQ(platform.hourglassOn, 0);
    QTest::keyClick(&window, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(window.listWidget()->count(), 351);
    // The hourglass comes on for the list of 351 lines and goes off again once; the list of 170
    // lines never raised it.
    EXPECT_EQ(platform.hourglassOn, 1);
    EXPECT_EQ(platform.hourglassOff, 1);
}

TEST_F(WindowWiring, EscapeAsksToCloseThroughTheSavePrompt)
{
    openPatterned();
    window.sliderWidget()->setValue(1);
    window.logic().grid.cells[0].text = u"EE"_s;
    window.sliderWidget()->setValue(2); // the edit is committed: the document changed
    ASSERT_TRUE(window.logic().Document.hasUnsavedChanges());
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(platform.messages.size(), 1);
    // Cancel in the prompt keeps the window open.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowWiring, TheByteEditorIsTheWindowsChildAndSpeaksThroughItsPlatform)
{
    EXPECT_EQ(&window.platform(), &platform);
    openPatterned();
    window.sliderWidget()->setValue(3);
    QTest::mouseDClick(window.cellWidget(5), Qt::LeftButton);
    // QPointer turns null when the dialog is destroyed, which the last check relies on; a plain
    // pointer would dangle.
    QPointer<EditDialog> dialog = window.findChild<EditDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // A child by ownership, yet a top-level window of its own.
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(window.logic().Enabled);
    EXPECT_FALSE(window.sliderWidget()->isEnabled());
    // While it shows, the main window's keys do nothing.
    QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
    // The keypad's plus would otherwise have moved the slider from 3 to 4.
    EXPECT_EQ(window.logic().Slider, 3);

    // A byte written over a word: the message is the scripted platform's.
    dialog->listWidget()->setCurrentRow(0);
    dialog->numberBox()->setText(u"7"_s);
    dialog->byteButton()->click();
    dialog->overwriteButton()->click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].title, u"EDIT"_s);
    EXPECT_EQ(platform.messages[0].text, u"Can`t overwrite current Word as Byte"_s);

    dialog->cancelButton()->click();
    EXPECT_TRUE(window.logic().Enabled);
    EXPECT_TRUE(window.sliderWidget()->isEnabled());
    EXPECT_EQ(platform.sliderFocus, 1);
    // Closing only schedules the deletion, and these events wait for the event loop, so they are
    // delivered by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
