// Where the secondary windows stand on the real window: the flow window opens beside the main
// window as the others do, and a step of the zoom puts the open windows beside it again.

#include "editor/placement.h"
#include "widgets/corvane_window.h"
#include "widgets/flow_window.h"
#include "widgets/records_window.h"
#include "support/window_fixture.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WindowPlacement : public ShownWindowTest {
protected:
    // How much of the main window's reading parts the frame of `w` covers.
    long long overReading(const QWidget& w) const
    {
        return Placement::coveredArea(w.frameGeometry(), window.readingParts());
    }
};

TEST_F(WindowPlacement, TheFlowWindowOpensBesideTheMainWindow)
{
    window.showFlowWindow();
    FlowWindow* flow = window.flowWindow();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(flow));
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(flow->frameGeometry()));
    EXPECT_EQ(overReading(*flow), 0);
}

// The offscreen screen is 800x800: at 125 % the main window covers most of it, and the flow
// window below it and the records window to its lower right would be under it.
TEST_F(WindowPlacement, AStepOfTheZoomPutsTheOpenWindowsBesideTheMainWindowAgain)
{
    window.showFlowWindow();
    window.showRecordsWindow();
    QWidget* flow = window.flowWindow();
    QWidget* records = window.recordsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(flow));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(records));
    const QRect screen = window.screen()->availableGeometry();
    for (const int percent : {125, 150, 100}) {
        SCOPED_TRACE(percent);
        window.setZoom(percent);
        ASSERT_EQ(window.zoom().percent(), percent);
        for (const QWidget* w : {flow, records}) {
            SCOPED_TRACE(w->metaObject()->className());
            EXPECT_TRUE(screen.contains(w->frameGeometry())) << w->frameGeometry().x() << "," << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " main " << window.frameGeometry().width() << "x" << window.frameGeometry().height();
            if (percent == 125) { // there is room for both beside the reading parts
                EXPECT_EQ(overReading(*w), 0);
            }
        }
        if (percent == 125) {
            EXPECT_FALSE(flow->frameGeometry().intersects(records->frameGeometry()));
        }
    }
}

} // namespace
