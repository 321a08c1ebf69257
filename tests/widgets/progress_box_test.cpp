// The progress box of work that runs away from the window's thread: the event loop goes on
// meanwhile, the work reports its progress, and Cancel reaches the work.

#include "widgets/qt_platform.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

TEST(ProgressBox, TheWorkRunsAwayFromTheWindowsThreadWhileEventsGoOn)
{
    QtPlatform platform;
    const std::thread::id windowThread = std::this_thread::get_id();
    std::thread::id workThread;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(5);
    const bool done = platform.runWithProgress(u"CORVANE"_s, u"Чтение"_s, [&](const std::function<bool(int)>& report) {
        workThread = std::this_thread::get_id();
        for (int p = 0; p <= 100; ++p) {
            report(p);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    EXPECT_TRUE(done);
    EXPECT_NE(workThread, windowThread);
    EXPECT_GE(ticks, 5) << "the event loop stood still while the work ran";
}

TEST(ProgressBox, CancelReachesTheWork)
{
    QtPlatform platform;
    // Cancel as soon as the box is up (it shows after a short while).
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible())
                box->cancel();
    });
    press.start(20);
    std::atomic<int> reports{0};
    bool stopped = false;
    const bool done = platform.runWithProgress(u"CORVANE"_s, u"Чтение"_s, [&](const std::function<bool(int)>& report) {
        // Stops when told; ends on its own after 20 s, which the test runner's limit is above.
        for (int i = 0; i < 2000; ++i) {
            ++reports;
            if (!report(i % 100)) {
                stopped = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    EXPECT_FALSE(done);
    EXPECT_TRUE(stopped);
    EXPECT_LT(reports.load(), 2000);
}

} // namespace
