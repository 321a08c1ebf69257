// While the byte editor or About is open the main window takes no input: no key, no click,
// not its close box. The editor edits the record it was opened on.

#include "widgets/about_window.h"
#include "widgets/cell_label.h"
#include "widgets/corvane_window.h"
#include "widgets/edit_dialog.h"
#include "support/fake_platform.h"
#include "support/npc_bytes.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class SecondaryWindowInput : public testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform platform;
    CorvaneWindow window{&platform};
    QString file;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        file = dir.filePath(u"057.npc"_s);
        ASSERT_TRUE(writeFile(file, patternedFile()));
        platform.openAnswers.push_back(FakePlatform::chosen(file));
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(file));
        window.sliderWidget()->setValue(2);
        ASSERT_EQ(window.logic().Slider, 2);
    }

    // The keypad's + pressed and released on the window and on every one of its widgets.
    void pressKeypadPlusEverywhere()
    {
        QList<QWidget*> targets = window.findChildren<QWidget*>();
        targets.prepend(&window);
        for (QWidget* target : targets) {
            if (target->window() != &window)
                continue; // the secondary window's own widgets
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, u"+"_s);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Plus, Qt::KeypadModifier, u"+"_s);
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }

    EditDialog* openEditor(int cell)
    {
        QTest::mouseDClick(window.cellWidget(cell), Qt::LeftButton);
        return window.findChild<EditDialog*>();
    }
};

TEST_F(SecondaryWindowInput, TheEditorKeepsItsRecordWhateverTheMainWindowIsSent)
{
    // Record 2 has something unsaved, so that a close that got through would ask.
    window.logic().grid.cells[31].text = u"77"_s;
    QPointer<EditDialog> dialog = openEditor(5);
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(window.logic().Enabled);

    pressKeypadPlusEverywhere();
    QTest::mouseClick(window.cellWidget(20), Qt::LeftButton);
    EXPECT_FALSE(window.close()); // the close box
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(window.logic().Slider, 2);
    EXPECT_EQ(window.sliderWidget()->value(), 2);
    EXPECT_EQ(window.logic().L_NLine, u"Record #2"_s);

    // Byte 9 of the shown record becomes 171, and Apply writes it into record 2 alone.
    dialog->listWidget()->setCurrentRow(4);
    ASSERT_EQ(dialog->logic().ListIndex, 4);
    dialog->numberBox()->setText(u"171"_s);
    dialog->byteButton()->click();
    dialog->overwriteButton()->click();
    dialog->applyButton()->click();
    EXPECT_TRUE(window.logic().Enabled);
    EXPECT_EQ(window.logic().Slider, 2);
    const Cells second = window.logic().Document.cellsOfRecord(2);
    const Cells third = window.logic().Document.cellsOfRecord(3);
    EXPECT_EQ(second[8], u"AB"_s);
    EXPECT_EQ(second[31], u"77"_s);
    EXPECT_EQ(third[8], u"1E"_s); // 3 * 7 + 9, as it was
    EXPECT_EQ(window.cellWidget(9)->text(), u"AB"_s);

    // The window is its own again: the keys and the close box work.
    window.sliderWidget()->setFocus();
    QTest::keyClick(window.sliderWidget(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(window.logic().Slider, 3);
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(platform.messages.size(), 1);
}

TEST_F(SecondaryWindowInput, AboutTakesTheKeysAndTheCloseBoxAwayToo)
{
    QTest::mouseClick(window.cellWidget(1), Qt::LeftButton); // something to keep
    window.logic().nAbout_Click();
    QPointer<AboutWindow> about = window.findChild<AboutWindow*>();
    ASSERT_TRUE(about);
    ASSERT_FALSE(window.logic().Enabled);
    pressKeypadPlusEverywhere();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(window.logic().Slider, 2);
    EXPECT_TRUE(platform.messages.isEmpty());

    about->E_nd();
    EXPECT_TRUE(window.logic().Enabled);
    window.sliderWidget()->setFocus();
    QTest::keyClick(window.sliderWidget(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(window.logic().Slider, 3);
}

TEST_F(SecondaryWindowInput, TheFirstClickAfterTheEditorClosesCounts)
{
    QPointer<EditDialog> dialog = openEditor(9);
    ASSERT_TRUE(dialog);
    dialog->cancelButton()->click();
    ASSERT_TRUE(window.logic().Enabled);

    // Each click on cell 9 selects it or takes its selection away, the first one too.
    const QColor yellow(255, 255, 128);
    const bool selected = window.logic().grid.SelectionFlag == SelectionFlag::Set;
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(window.cellWidget(9), Qt::LeftButton);
        const bool nowSelected = selected != (click % 2 == 1);
        EXPECT_EQ(window.logic().grid.SelectionFlag == SelectionFlag::Set, nowSelected) << click;
        EXPECT_EQ(window.cellWidget(9)->palette().color(QPalette::Window) == yellow, nowSelected) << click;
    }
}

} // namespace
