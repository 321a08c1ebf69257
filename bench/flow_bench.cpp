// The flow of a script: one file's graph built, laid out by Graphviz and drawn as the flow
// window draws it (into an image); a folder of 170 files built and laid out; and the part
// of it that the window does on its own thread (building the graph: reading the folder),
// the layout running on a worker. Generated folders of script-like files: about 20
// records each, most handing over nowhere, some to a record of their own, some to another
// character's record, a few to an empty record. On the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include "flow_sample.h"

#include "flow/flow_graph.h"
#include "flow/flow_layout.h"
#include "widgets/flow_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString& sampleFolder(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    static std::map<int, QString> paths;
    if (const auto found = paths.find(count); found != paths.end())
        return found->second;
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        std::abort();
    for (int i = 0; i < count; ++i) {
        QFile file(dir->filePath(u"%1.npc"_s.arg(i, 3, 10, QChar(u'0'))));
        const QByteArray bytes = bench::flowScript(i, count == 1 ? 170 : count);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    const QString path = dir->path();
    folders[count] = std::move(dir);
    return paths[count] = path;
}

void report(benchmark::State& state, const flow::FlowGraph& graph)
{
    state.counters["nodes"] = static_cast<double>(graph.nodes.size());
    state.counters["edges"] = static_cast<double>(graph.edges.size());
}

// One file (057.npc of a folder of 170): built, laid out and drawn into an image.
void BM_FlowOneFileLaidOutAndDrawn(benchmark::State& state)
{
    const QString file = sampleFolder(170) + u"/057.npc"_s;
    flow::FlowGraph graph;
    for (auto _ : state) {
        graph = flow::buildFlowGraph({file});
        const flow::FlowLayout layout = flow::layoutFlow(graph);
        if (!layout.ok)
            state.SkipWithError("no layout");
        QGraphicsScene scene;
        drawFlow(scene, graph, layout);
        QImage image(layout.bounds.size().toSize() + QSize(2, 2), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        state.counters["pixels"] = image.width() * image.height();
    }
    report(state, graph);
}

// A folder of 170 files: built and laid out (what the window waits for).
void BM_FlowFolderLayout(benchmark::State& state)
{
    const QString& folder = sampleFolder(static_cast<int>(state.range(0)));
    flow::FlowGraph graph;
    for (auto _ : state) {
        graph = flow::buildFlowGraph({folder});
        const flow::FlowLayout layout = flow::layoutFlow(graph);
        if (!layout.ok)
            state.SkipWithError("no layout");
        benchmark::DoNotOptimize(layout.nodes.data());
    }
    report(state, graph);
}

// What the window does on the GUI thread before it hands the layout to a worker: the folder
// read and the graph built.
void BM_FlowFolderGraphOnly(benchmark::State& state)
{
    const QString& folder = sampleFolder(static_cast<int>(state.range(0)));
    flow::FlowGraph graph;
    for (auto _ : state) {
        graph = flow::buildFlowGraph({folder});
        benchmark::DoNotOptimize(graph.nodes.data());
    }
    report(state, graph);
}

// A whole folder's laid-out picture put into a scene and taken out again, as the window does
// on its GUI thread.
void BM_FlowFolderDrawn(benchmark::State& state)
{
    const QString& folder = sampleFolder(static_cast<int>(state.range(0)));
    const flow::FlowGraph graph = flow::buildFlowGraph({folder});
    const flow::FlowLayout layout = flow::layoutFlow(graph);
    if (!layout.ok)
        state.SkipWithError("no layout");
    for (auto _ : state) {
        QGraphicsScene scene; // and taken out, as the window does before it draws the next
        benchmark::DoNotOptimize(drawFlow(scene, graph, layout).data());
        // The scene's items polished, as they are once the window's event loop runs, and
        // the items under one point looked for, as a paint or the pointer does.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(scene.items(QPointF(0, 0)).size());
    }
    report(state, graph);
}

// A whole folder's picture painted once in a window-sized view of all of it (the window's
// first paint after "Fit").
void BM_FlowFolderPainted(benchmark::State& state)
{
    const QString& folder = sampleFolder(static_cast<int>(state.range(0)));
    const flow::FlowGraph graph = flow::buildFlowGraph({folder});
    const flow::FlowLayout layout = flow::layoutFlow(graph);
    if (!layout.ok)
        state.SkipWithError("no layout");
    QGraphicsScene scene;
    drawFlow(scene, graph, layout);
    QCoreApplication::processEvents();
    QImage image(900, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(image.rect()), layout.bounds);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    report(state, graph);
}

// The window's drawing of a laid-out folder as the window chooses it by the graph's size:
// its items, or one item for the whole (FlowWindow::OnePictureNodes), made on the worker.
bool onePicture(const flow::FlowGraph& graph)
{
    return graph.nodes.size() > FlowWindow::OnePictureNodes;
}

// A sample folder built and laid out once, for the rows that time what comes after.
struct LaidOut {
    flow::FlowGraph graph;
    flow::FlowLayout layout;
};
const LaidOut& laidOut(int count)
{
    static std::map<int, LaidOut> done;
    auto [at, fresh] = done.try_emplace(count);
    if (fresh) {
        at->second.graph = flow::buildFlowGraph({sampleFolder(count)});
        at->second.layout = flow::layoutFlow(at->second.graph);
    }
    return at->second;
}

// What the worker does after the layout for a large picture: its shapes and its overview.
void BM_FlowFolderPictureMade(benchmark::State& state)
{
    const auto& [graph, layout] = laidOut(static_cast<int>(state.range(0)));
    if (!layout.ok)
        state.SkipWithError("no layout");
    for (auto _ : state)
        benchmark::DoNotOptimize(makeFlowPicture(graph, layout).get());
    report(state, graph);
}

// What the GUI thread does with a laid-out folder: the picture put into the scene (its items,
// or its one item), polished, one point looked up, and the scene cleared for the next.
void BM_FlowFolderShown(benchmark::State& state)
{
    const auto& [graph, layout] = laidOut(static_cast<int>(state.range(0)));
    if (!layout.ok)
        state.SkipWithError("no layout");
    const std::shared_ptr<const FlowPicture> picture = onePicture(graph) ? makeFlowPicture(graph, layout) : nullptr;
    for (auto _ : state) {
        QGraphicsScene scene;
        if (picture)
            benchmark::DoNotOptimize(drawFlowPicture(scene, picture));
        else
            benchmark::DoNotOptimize(drawFlow(scene, graph, layout).data());
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(scene.items(QPointF(0, 0)).size());
    }
    state.counters["one_item"] = picture ? 1 : 0;
    report(state, graph);
}

// One paint of the window's view (900 x 600) of a folder, fitted and then range(1) wheel
// steps in (1.2 each) around the middle, drawn as the window draws it.
void BM_FlowFolderViewPainted(benchmark::State& state)
{
    const auto& [graph, layout] = laidOut(static_cast<int>(state.range(0)));
    if (!layout.ok)
        state.SkipWithError("no layout");
    QGraphicsScene scene;
    if (onePicture(graph))
        drawFlowPicture(scene, makeFlowPicture(graph, layout));
    else
        drawFlow(scene, graph, layout);
    scene.setSceneRect(layout.bounds.adjusted(-20, -20, 20, 20));
    FlowGraphView view;
    view.setScene(&scene);
    view.resize(900, 600);
    view.show();
    QCoreApplication::processEvents();
    view.fitAll();
    const double factor = std::pow(1.2, static_cast<double>(state.range(1)));
    view.scale(factor, factor);
    view.centerOn(layout.bounds.center());
    QCoreApplication::processEvents();
    for (auto _ : state)
        view.viewport()->repaint();
    state.counters["zoom"] = view.zoom();
    state.counters["one_item"] = onePicture(graph) ? 1 : 0;
    report(state, graph);
}

BENCHMARK(BM_FlowOneFileLaidOutAndDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowFolderLayout)->Arg(170)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FlowFolderLayout)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FlowFolderGraphOnly)->Arg(170)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowFolderDrawn)->Arg(170)->Arg(2720)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowFolderPainted)->Arg(170)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowFolderPictureMade)->Arg(2720)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowFolderShown)->Arg(170)->Arg(2720)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowFolderViewPainted)
    ->ArgsProduct({{170, 2720, 10000}, {0, 4, 8, 12, 16, 24}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
