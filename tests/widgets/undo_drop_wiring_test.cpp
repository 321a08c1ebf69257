// Undo and Redo on their keys, and files dropped on the main window.

#include "widgets/corvane_window.h"
#include "widgets/cell_label.h"
#include "support/fake_platform.h"
#include "support/window_fixture.h"
#include "support/npc_bytes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Drives the shown window with key presses and hand-made drag events, then compares the widgets
// with the logic's state and with what the fake platform recorded. The tests write their files
// into the fixture's folder and either open one with Ctrl+O, its answer queued beforehand, or drop
// them as URLs. The undo test edits a cell and then moves the slider, which commits the edit as a
// step that can be undone.
class UndoDropWiring : public ShownWindowTest {
protected:
    QString writeNpc(const QString& name, const QByteArray& bytes)
    {
        const QString p = dir.filePath(name);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function that
        // returns void.
        EXPECT_TRUE(writeFile(p, bytes));
        return p;
    }

    QAction* toolsAction(const QString& text) const
    {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }

    // Drops the files on the window as a file manager does, and lets the drop be handled.
    bool drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QWidget* target = window.centralWidget();
        const QPointF at(100, 200);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // The drop follows only an accepted enter event, as in a real drag; a refusal here already
        // gives false.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // Work posted to the event loop by the drop runs here, before the caller looks at the
        // window.
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }
};

TEST_F(UndoDropWiring, TheKeysUndoAndRedoAndTheItemsFollowTheHistory)
{
    QAction* undo = toolsAction(u"Отменить"_s);
    QAction* redo = toolsAction(u"Повторить"_s);
    // A text that was not found gives null, so the test stops before either pointer is used.
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    const QString p = writeNpc(u"a.npc"_s, patternedFile());
    platform.openAnswers.push_back(FakePlatform::chosen(p));
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    Corvane& logic = window.logic();
    logic.setSlider(3);
    logic.grid.cell(1).text = u"EE"_s;
    logic.setSlider(4);
    // The logic was changed directly, not through the widgets, so the window is rendered before
    // its actions are checked.
    window.render();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.sliderWidget()->value(), 3);
    // Undo goes back from record 4 to the edited record 3, whose first byte is 22 again, hex 16.
    EXPECT_EQ(window.cellWidget(1)->text(), u"16"_s); // 3 * 7 + 1
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());

    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window.cellWidget(1)->text(), u"EE"_s);
    // Undone once more so that Ctrl+Shift+Z, the second key for redo, has a change to bring back.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.cellWidget(1)->text(), u"EE"_s);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(UndoDropWiring, OneDroppedFileOpensAndMoreAreRefused)
{
    const QString a = writeNpc(u"a.npc"_s, patternedFile());
    const QString b = writeNpc(u"b.npc"_s, bukaFile());
    EXPECT_TRUE(drop({QUrl::fromLocalFile(a)}));
    EXPECT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(a));
    EXPECT_EQ(platform.beeps, 0);

    // The result is left unchecked: the refusal shows as one beep and the path of the first file
    // staying in place.
    drop({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(a));

    EXPECT_TRUE(drop({QUrl::fromLocalFile(b)}));
    EXPECT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(b));
    EXPECT_EQ(window.logic().Document.kind(), FileKind::Buka);
    EXPECT_TRUE(platform.openRequests.isEmpty());
}

} // namespace
