#include "flow/flow_layout.h"

#include "flow/flow_dot.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <QLibrary>

#include <mutex>

namespace flow {

namespace {

// Graphviz's functions, resolved from its libraries on the first layout: a run that lays out
// nothing (most of corvane-tool's, the editor's until a flow is shown) does not load them.
struct Graphviz {
    decltype(&agseterr) seterr = nullptr;
    decltype(&aglasterr) lasterr = nullptr;
    decltype(&agmemread) memread = nullptr;
    decltype(&agclose) close = nullptr;
    decltype(&agnode) node = nullptr;
    decltype(&agedge) edge = nullptr;
    decltype(&agsubg) subg = nullptr;
    decltype(&gvContext) context = nullptr;
    decltype(&gvLayout) layout = nullptr;
    decltype(&gvFreeLayout) freeLayout = nullptr;
    decltype(&gvRenderData) renderData = nullptr;
    decltype(&gvFreeRenderData) freeRenderData = nullptr;
    QString error; // why the functions are not there; empty when they all are

    bool ok() const { return error.isEmpty(); }
};

// The library by its name and the major version of the one built against (libgvc.so.6), or
// by its name alone.
bool load(QLibrary& library, const QString& name, int version, QString& error)
{
    library.setFileNameAndVersion(name, version);
    if (library.load())
        return true;
    library.setFileName(name);
    if (library.load())
        return true;
    error = library.errorString();
    return false;
}

template <class F>
void resolve(QLibrary& library, F& function, const char* name, QString& error)
{
    function = reinterpret_cast<F>(library.resolve(name));
    if (!function && error.isEmpty())
        error = library.errorString();
}

// Used only under the lock.
const Graphviz& graphviz()
{
    static const Graphviz g = [] {
        Graphviz f;
        static QLibrary cgraph; // loaded for the program's life
        static QLibrary gvc;
        if (!load(cgraph, QStringLiteral("cgraph"), 6, f.error) || !load(gvc, QStringLiteral("gvc"), 6, f.error))
            return f;
        resolve(cgraph, f.seterr, "agseterr", f.error);
        resolve(cgraph, f.lasterr, "aglasterr", f.error);
        resolve(cgraph, f.memread, "agmemread", f.error);
        resolve(cgraph, f.close, "agclose", f.error);
        resolve(cgraph, f.node, "agnode", f.error);
        resolve(cgraph, f.edge, "agedge", f.error);
        resolve(cgraph, f.subg, "agsubg", f.error);
        resolve(gvc, f.context, "gvContext", f.error);
        resolve(gvc, f.layout, "gvLayout", f.error);
        resolve(gvc, f.freeLayout, "gvFreeLayout", f.error);
        resolve(gvc, f.renderData, "gvRenderData", f.error);
        resolve(gvc, f.freeRenderData, "gvFreeRenderData", f.error);
        return f;
    }();
    return g;
}

std::mutex& graphvizLock()
{
    static std::mutex lock;
    return lock;
}

// One context for the whole run (it loads the plugins once); used only under the lock.
GVC_t* context()
{
    static GVC_t* gvc = [] {
        graphviz().seterr(AGMAX); // errors are asked for with aglasterr, not printed
        return graphviz().context();
    }();
    return gvc;
}

QString lastError(const char* fallback)
{
    const char* said = graphviz().lasterr();
    const QString text = said ? QString::fromUtf8(said).trimmed() : QString();
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

// The graph parsed and laid out; closes itself.
class LaidOut {
public:
    explicit LaidOut(const FlowGraph& graph)
    {
        if (!graphviz().ok()) {
            error_ = QStringLiteral("Graphviz's library could not be loaded: ") + graphviz().error;
            return;
        }
        const QByteArray text = dotText(graph);
        graph_ = graphviz().memread(text.constData());
        if (!graph_) {
            error_ = lastError("the graph could not be read");
            return;
        }
        if (graphviz().layout(context(), graph_, "dot") != 0) {
            error_ = lastError("the layout failed");
            graphviz().close(graph_);
            graph_ = nullptr;
        }
    }
    ~LaidOut()
    {
        if (graph_) {
            graphviz().freeLayout(context(), graph_);
            graphviz().close(graph_);
        }
    }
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
    return graphviz().node(g, name.data(), 0);
}

} // namespace

FlowLayout layoutFlow(const FlowGraph& graph)
{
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
    const auto at = [&](pointf p) { return QPointF(p.x - bb.LL.x, top - p.y); };
    layout.bounds = QRectF(0, 0, bb.UR.x - bb.LL.x, bb.UR.y - bb.LL.y);

    layout.nodes.reserve(graph.nodes.size());
    for (int n = 0; n < graph.nodes.size(); ++n) {
        Agnode_t* node = nodeNamed(g, n);
        if (!node) {
            layout.nodes.append(QRectF());
            continue;
        }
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
        Agedge_t* edge = graphviz().edge(g, tail, head, nullptr, 0);
        if (!edge || !ED_spl(edge) || ED_spl(edge)->size < 1)
            continue;
        const bezier& b = ED_spl(edge)->list[0];
        EdgeRoute route{e.from, e.to, {}, b.eflag != 0, at(b.ep)};
        route.bezier.reserve(b.size);
        for (int i = 0; i < b.size; ++i)
            route.bezier.append(at(b.list[i]));
        layout.edges.append(std::move(route));
    }

    for (int f = 0; f < graph.files.size(); ++f) {
        QByteArray name = clusterName(f);
        Agraph_t* sub = graphviz().subg(g, name.data(), 0);
        if (!sub)
            continue;
        const boxf cb = GD_bb(sub);
        const QPointF a = at(cb.LL);
        const QPointF b = at(cb.UR);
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
    if (graphviz().renderData(context(), laid.graph(), name.constData(), &data, &length) != 0 || !data) {
        if (error)
            *error = QStringLiteral("Graphviz cannot write %1").arg(format);
        if (data)
            graphviz().freeRenderData(data);
        return {};
    }
    QByteArray out(data, static_cast<qsizetype>(length));
    graphviz().freeRenderData(data);
    return out;
}

} // namespace flow
