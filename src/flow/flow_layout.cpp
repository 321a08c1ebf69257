/*
 * Has Graphviz lay out the dot text of a flow graph, then either reads the geometry back for
 * drawing or renders it to a file format. Both entry points take one lock and hold it while a
 * LaidOut parses the text, runs the layout and later frees it. Positions are turned from
 * Graphviz's upward y axis to Qt's downward one, with the origin at the top left of the drawing.
 * Nodes, edges and clusters are found again by the names and indexes that the dot text was written
 * with.
 */
#include "flow/flow_layout.h"

#include "flow/flow_dot.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <mutex>

namespace flow {

namespace {

std::mutex& graphvizLock()
{
    static std::mutex lock;
    return lock;
}

// One context for the whole run (it loads the plugins once); used only under the lock.
GVC_t* context()
{
    static GVC_t* gvc = [] {
        agseterr(AGMAX); // errors are asked for with aglasterr, not printed
        return gvContext();
    }();
    return gvc;
}

QString lastError(const char* fallback)
{
    const char* said = aglasterr();
    const QString text = said ? QString::fromUtf8(said).trimmed() : QString();
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

// The graph parsed and laid out; closes itself.
class LaidOut {
public:
    explicit LaidOut(const FlowGraph& graph)
    {
        const QByteArray text = dotText(graph);
        graph_ = agmemread(text.constData());
        if (!graph_) {
            error_ = lastError("the graph could not be read");
            return;
        }
        // The message is fetched before the graph is closed. Setting graph_ to null then tells the
        // destructor that there is neither a layout nor a graph to free.
        if (gvLayout(context(), graph_, "dot") != 0) {
            error_ = lastError("the layout failed");
            agclose(graph_);
            graph_ = nullptr;
        }
    }
    ~LaidOut()
    {
        if (graph_) {
            // The layout data hangs on the graph, so it has to go before the graph is closed.
            gvFreeLayout(context(), graph_);
            agclose(graph_);
        }
    }
    // A copy would free the same graph a second time.
    LaidOut(const LaidOut&) = delete;
    LaidOut& operator=(const LaidOut&) = delete;

    Agraph_t* graph() const { return graph_; }
    const QString& error() const { return error_; }

private:
    Agraph_t* graph_ = nullptr;
    QString error_;
};

Agnode_t* nodeNamed(Agraph_t* g, int n)
{
    QByteArray name = nodeName(n);
    // The 0 means look up only: an unknown name gives null instead of adding a node to the graph.
    return agnode(g, name.data(), 0);
}

} // namespace

FlowLayout layoutFlow(const FlowGraph& graph)
{
    // Declared before laid, so it is released after it: the destructor of LaidOut calls Graphviz
    // too and needs the lock.
    const std::lock_guard<std::mutex> hold(graphvizLock());
    FlowLayout layout;
    const LaidOut laid(graph);
    Agraph_t* g = laid.graph();
    if (!g) {
        layout.error = laid.error();
        return layout;
    }
    const boxf bb = GD_bb(g);
    const double top = bb.UR.y;
    // With bounds from (0, 0) to (200, 100), the point (50, 30) becomes (50, 70).
    const auto at = [&](pointf p) { return QPointF(p.x - bb.LL.x, top - p.y); };
    layout.bounds = QRectF(0, 0, bb.UR.x - bb.LL.x, bb.UR.y - bb.LL.y);

    layout.nodes.reserve(graph.nodes.size());
    for (int n = 0; n < graph.nodes.size(); ++n) {
        Agnode_t* node = nodeNamed(g, n);
        if (!node) {
            // An empty rectangle holds the place, so that layout.nodes[n] still belongs to node n.
            layout.nodes.append(QRectF());
            continue;
        }
        // Graphviz gives node sizes in inches but positions in points, 72 to the inch: a width of
        // 1.5 is 108 points. The position is the node's centre.
        const double w = ND_width(node) * 72.0;
        const double h = ND_height(node) * 72.0;
        const QPointF c = at(ND_coord(node));
        layout.nodes.append(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
    }

    for (const FlowEdge& e : graph.edges) {
        Agnode_t* tail = nodeNamed(g, e.from);
        Agnode_t* head = nodeNamed(g, e.to);
        if (!tail || !head)
            continue;
        Agedge_t* edge = agedge(g, tail, head, nullptr, 0);
        if (!edge || !ED_spl(edge) || ED_spl(edge)->size < 1)
            continue;
        const bezier& b = ED_spl(edge)->list[0];
        EdgeRoute route{e.from, e.to, {}, b.eflag != 0, at(b.ep)};
        // The points are one start point and three more per curve segment, so a single segment has
        // 4. The arrow tip is kept apart from them, and counts only when eflag is set.
        route.bezier.reserve(b.size);
        for (int i = 0; i < b.size; ++i)
            route.bezier.append(at(b.list[i]));
        layout.edges.append(std::move(route));
    }

    for (int f = 0; f < graph.files.size(); ++f) {
        QByteArray name = clusterName(f);
        Agraph_t* sub = agsubg(g, name.data(), 0);
        // A file without nodes has no cluster in the text and is skipped, so a box carries its
        // file index instead of relying on its place in the list.
        if (!sub)
            continue;
        const boxf cb = GD_bb(sub);
        const QPointF a = at(cb.LL);
        const QPointF b = at(cb.UR);
        // The flip swaps top and bottom, so the corners are recombined: with top = 100, a box from
        // (10, 20) to (60, 50) gives a = (10, 80) and b = (60, 50), hence a rectangle from (10,
        // 50) to (60, 80).
        ClusterBox box{f, QRectF(QPointF(a.x(), b.y()), QPointF(b.x(), a.y())), {}};
        box.labelCenter = GD_label(sub) ? at(GD_label(sub)->pos) : QPointF(box.rect.center().x(), box.rect.top() + 8);
        layout.clusters.append(box);
    }
    layout.ok = true;
    return layout;
}

QByteArray renderFlow(const FlowGraph& graph, const QString& format, QString* error)
{
    const std::lock_guard<std::mutex> hold(graphvizLock());
    const LaidOut laid(graph);
    if (!laid.graph()) {
        if (error)
            *error = laid.error();
        return {};
    }
    char* data = nullptr;
    unsigned int length = 0;
    const QByteArray name = format.toUtf8();
    if (gvRenderData(context(), laid.graph(), name.constData(), &data, &length) != 0 || !data) {
        if (error)
            *error = QStringLiteral("Graphviz cannot write %1").arg(format);
        if (data)
            gvFreeRenderData(data);
        return {};
    }
    // Copies the data, since the buffer is Graphviz's and is freed in the next line.
    QByteArray out(data, static_cast<qsizetype>(length));
    gvFreeRenderData(data);
    return out;
}

} // namespace flow
