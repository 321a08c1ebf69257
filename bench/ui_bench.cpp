// Filling the main window's list box from the View menu: the logic builds the lines, the
// widget puts them into its QListWidget. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include "widgets/corvane_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

CorvaneWindow* window = nullptr;

// Each timed fill starts from a short list, so the widget always has all lines to replace.
void fillFromShortList(benchmark::State& state, ViewList list, bool paint)
{
    CorvaneWindow& w = *window;
    qsizetype lines = 0;
    for (auto _ : state) {
        w.logic().showViewList(ViewList::QuestsGive);
        w.render();
        QCoreApplication::processEvents();

        const auto start = std::chrono::steady_clock::now();
        w.logic().showViewList(list);
        w.render();
        if (paint) {
            QCoreApplication::processEvents();
            w.listWidget()->viewport()->repaint();
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        lines = w.listWidget()->count();
    }
    state.counters["lines"] = benchmark::Counter(double(lines));
}

void BM_FillItems(benchmark::State& state) { fillFromShortList(state, ViewList::Items, false); }
void BM_FillFacts(benchmark::State& state) { fillFromShortList(state, ViewList::Trigers, false); }
void BM_FillAndPaintItems(benchmark::State& state) { fillFromShortList(state, ViewList::Items, true); }
void BM_FillAndPaintFacts(benchmark::State& state) { fillFromShortList(state, ViewList::Trigers, true); }

BENCHMARK(BM_FillItems)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFacts)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndPaintItems)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndPaintFacts)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto w = std::make_unique<CorvaneWindow>();
    w->show();
    QCoreApplication::processEvents();
    window = w.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
