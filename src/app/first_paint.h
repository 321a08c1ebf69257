#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <cstdlib>

// The start-up benchmark's mark (bench/startup, which alone sets CORVANE_FIRST_PAINT_MARK):
// once the first paint pass has drawn and flushed the window, the program writes "painted"
// on standard output and ends at once. Without the variable nothing is installed.
class FirstPaintMark : public QObject {
public:
    static void installIfAsked(QCoreApplication& app)
    {
        if (qEnvironmentVariableIsSet("CORVANE_FIRST_PAINT_MARK"))
            app.installEventFilter(new FirstPaintMark(&app));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: it runs when the paint pass that sent this event has finished.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(EXIT_SUCCESS);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    using QObject::QObject;
    bool seen_ = false;
};
