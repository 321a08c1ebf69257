// flow_window_probe FILE [ZOOM_STEPS]
//
// The editor's own windows, as a user drives them: FILE opened in the main window, View >
// Flow opened on it, then "Whole folder" ticked. While the folder is read, laid out, put on
// screen and then looked at, a 2 ms timer of the GUI thread's event loop measures how long
// that thread was busy at a stretch (each gap between the timer's turns beyond its interval
// is a spell in which nothing else, input or paint, could run). Each paint of the flow
// window's picture is timed on its own. Printed: the time from the tick until the picture
// is shown and first painted, the longest spell while filling and the spells over 100 ms,
// the fitted picture's paints, the pointer moved over the picture (hover, cursor), a tooltip
// asked for, a paint at each of ZOOM_STEPS wheel steps in (default 6), and the tick taken
// off again (the large picture given up). Run it under a
// real X server (Xvfb) for the window system's own costs.

#include "widgets/corvane_window.h"
#include "widgets/flow_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Times each paint of a widget: the event is handed on from inside the filter.
class PaintTimer final : public QObject {
public:
    std::vector<double> paints; // ms
    bool recording = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || inside_)
            return false;
        inside_ = true;
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::sendEvent(watched, event);
        if (recording)
            paints.push_back(clock.nsecsElapsed() / 1e6);
        inside_ = false;
        return true;
    }

private:
    bool inside_ = false;
};

// The spells in which the event loop did not come round to a 2 ms timer.
class LoopProbe final : public QObject {
public:
    LoopProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(Interval);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const double now = clock_.nsecsElapsed() / 1e6;
            const double spell = now - last_ - Interval;
            if (spell > 1)
                spells.push_back(spell);
            last_ = now;
        });
    }
    void start()
    {
        spells.clear();
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    double longest() const { return spells.empty() ? 0 : *std::max_element(spells.begin(), spells.end()); }
    int over(double ms) const
    {
        return static_cast<int>(std::count_if(spells.begin(), spells.end(), [ms](double s) { return s > ms; }));
    }

    std::vector<double> spells;

private:
    static constexpr int Interval = 2;
    QTimer timer_;
    QElapsedTimer clock_;
    double last_ = 0;
};

void wait(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QString figures(const std::vector<double>& values)
{
    if (values.empty())
        return u"none"_s;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return u"median %1 ms, longest %2 ms (%3)"_s.arg(sorted[sorted.size() / 2], 0, 'f', 1)
        .arg(sorted.back(), 0, 'f', 1)
        .arg(sorted.size());
}

void print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: flow_window_probe FILE [ZOOM_STEPS]\n");
        return 2;
    }
    const int zoomSteps = args.size() > 2 ? args[2].toInt() : 6;

    CorvaneWindow window;
    window.show();
    window.openPath(args[1]);
    wait(300);
    window.showFlowWindow();
    FlowWindow* flow = window.flowWindow();
    if (!flow || !waitFor([flow] { return flow->isCurrent(); }, 20000)) {
        std::fprintf(stderr, "flow_window_probe: the file's picture did not come\n");
        return 1;
    }
    wait(300);

    PaintTimer paints;
    QWidget* viewport = flow->view()->viewport();
    viewport->installEventFilter(&paints);
    LoopProbe probe;
    QElapsedTimer clock;
    double shownAt = -1;
    double paintedAt = -1;
    QObject::connect(flow, &FlowWindow::pictureShown, flow, [&] {
        if (shownAt < 0)
            shownAt = clock.nsecsElapsed() / 1e6;
    });

    probe.start();
    wait(50);
    clock.start();
    flow->wholeFolderBox()->setChecked(true);
    const bool shown = waitFor(
        [&] {
            if (shownAt >= 0 && paintedAt < 0 && !paints.paints.empty())
                paintedAt = clock.nsecsElapsed() / 1e6;
            return paintedAt >= 0 && flow->isCurrent();
        },
        120000);
    wait(1000); // anything left over from the picture's arrival
    if (!shown) {
        std::fprintf(stderr, "flow_window_probe: the folder's picture did not come\n");
        return 1;
    }
    const std::vector<double> filling = probe.spells;
    const std::vector<double> fillPaints = paints.paints;
    print(u"folder shown: %1; picture put on screen after %2 ms, first painted after %3 ms"_s
              .arg(flow->statusText())
              .arg(shownAt, 0, 'f', 0)
              .arg(paintedAt, 0, 'f', 0));
    print(u"filling: longest GUI-thread spell %1 ms, spells over 100 ms: %2, over 50 ms: %3"_s
              .arg(*std::max_element(filling.begin(), filling.end()), 0, 'f', 1)
              .arg(std::count_if(filling.begin(), filling.end(), [](double s) { return s > 100; }))
              .arg(std::count_if(filling.begin(), filling.end(), [](double s) { return s > 50; })));
    print(u"paints while filling: "_s + figures(fillPaints));

    paints.paints.clear();
    for (int i = 0; i < 5; ++i) {
        viewport->update();
        wait(100);
    }
    print(u"fitted picture, paints: "_s + figures(paints.paints));

    // The pointer across the picture: hover, the cursor, the items under it.
    std::vector<double> moves;
    const QRect area = viewport->rect();
    for (int i = 0; i < 40; ++i) {
        const QPointF at(area.width() * (0.05 + 0.9 * (i % 8) / 7.0), area.height() * (0.1 + 0.8 * (i / 8) / 4.0));
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QElapsedTimer one;
        one.start();
        QCoreApplication::sendEvent(viewport, &move);
        moves.push_back(one.nsecsElapsed() / 1e6);
        QHelpEvent help(QEvent::ToolTip, at.toPoint(), viewport->mapToGlobal(at.toPoint()));
        if (i == 20) {
            one.start();
            QCoreApplication::sendEvent(viewport, &help);
            print(u"a tooltip asked for: %1 ms"_s.arg(one.nsecsElapsed() / 1e6, 0, 'f', 1));
        }
    }
    print(u"pointer moved over the picture: "_s + figures(moves));

    // Wheel steps in, around the middle, each painted.
    const QPointF middle = QRectF(area).center();
    for (int step = 1; step <= zoomSteps; ++step) {
        paints.paints.clear();
        QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QElapsedTimer one;
        one.start();
        QCoreApplication::sendEvent(viewport, &wheel);
        viewport->repaint();
        const double took = one.nsecsElapsed() / 1e6;
        print(u"zoom %1 (%2 steps in): wheel and paint %3 ms"_s.arg(flow->view()->zoom(), 0, 'f', 4)
                  .arg(step)
                  .arg(took, 0, 'f', 1));
        wait(50);
    }
    // "Whole folder" unticked: the large picture and graph given up for the file's own.
    probe.start();
    wait(50);
    clock.start();
    flow->wholeFolderBox()->setChecked(false);
    if (!waitFor([flow] { return flow->isCurrent(); }, 60000)) {
        std::fprintf(stderr, "flow_window_probe: the file's picture did not come back\n");
        return 1;
    }
    const double back = clock.nsecsElapsed() / 1e6;
    wait(500);
    print(u"unticked: the file's picture back after %1 ms, longest GUI-thread spell %2 ms"_s.arg(back, 0, 'f', 0)
              .arg(probe.longest(), 0, 'f', 1));
    window.close();
    return 0;
}
