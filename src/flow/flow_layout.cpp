#include "flow/flow_layout.h"

#include "flow/flow_dot.h"
#include "flow/flow_svg.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <QHash>
#include <QLibrary>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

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
    decltype(&agsafeset) safeset = nullptr;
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
        resolve(cgraph, f.safeset, "agsafeset", f.error);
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

Agnode_t* nodeNamed(Agraph_t* g, int n);

void setAttribute(void* object, const char* name, QByteArray value)
{
    QByteArray key(name);
    char none[] = "";
    graphviz().safeset(object, key.data(), value.data(), none);
}

// Positions of `layout` written into the parsed graph as the attributes that Graphviz's
// "nop2" layout takes as they are: node and label centres, edge splines, boxes.
void placeAsLaidOut(Agraph_t* g, const FlowGraph& graph, const FlowLayout& layout)
{
    const double height = layout.bounds.height();
    const auto point = [height](QPointF p) {
        QByteArray text = QByteArray::number(p.x(), 'f', 2);
        text.append(',').append(QByteArray::number(height - p.y(), 'f', 2));
        return text;
    };
    const auto box = [&](const QRectF& r) { return point(r.bottomLeft()).append(',').append(point(r.topRight())); };
    setAttribute(g, "bb", box(layout.bounds));
    for (int n = 0; n < graph.nodes.size(); ++n)
        if (Agnode_t* node = nodeNamed(g, n))
            setAttribute(node, "pos", point(layout.nodes.value(n).center()));
    for (const EdgeRoute& e : layout.edges) {
        Agnode_t* tail = nodeNamed(g, e.from);
        Agnode_t* head = nodeNamed(g, e.to);
        Agedge_t* edge = tail && head ? graphviz().edge(g, tail, head, nullptr, 0) : nullptr;
        if (!edge)
            continue;
        QByteArray pos;
        if (e.arrow)
            pos.append("e,").append(point(e.tip));
        for (const QPointF& p : e.bezier) {
            if (!pos.isEmpty())
                pos.append(' ');
            pos.append(point(p));
        }
        setAttribute(edge, "pos", pos);
        if (e.betweenBlocks) { // see-through, as the window draws it
            const bool missing = graph.nodes[e.to].kind == NodeKind::Missing;
            setAttribute(edge, "color", QByteArray(missing ? MissingColor : "#000000") + "59");
        }
    }
    for (const ClusterBox& c : layout.clusters) {
        QByteArray name = clusterName(c.file);
        if (Agraph_t* sub = graphviz().subg(g, name.data(), 0)) {
            setAttribute(sub, "bb", box(c.rect));
            setAttribute(sub, "lp", point(c.labelCenter));
        }
    }
}

// The graph parsed and laid out, by dot or, given `placed`, where that says; closes itself.
class LaidOut {
public:
    explicit LaidOut(const FlowGraph& graph, const FlowLayout* placed = nullptr)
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
        if (placed)
            placeAsLaidOut(graph_, graph, *placed);
        if (graphviz().layout(context(), graph_, placed ? "nop2" : "dot") != 0) {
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

// The graph laid out by one run of dot.
FlowLayout layoutWhole(const FlowGraph& graph)
{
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

    // The clusters of the files that have nodes here (a file's block has one of them).
    QList<int> files;
    for (const FlowNode& node : graph.nodes)
        if (node.kind == NodeKind::Record)
            files.append(node.file);
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const int f : files) {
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

// The length of an arrowhead (dot's 10 points at the text's arrowsize).
constexpr double ArrowLength = 7.0;
// The space between two files' blocks, where the hand-overs between them run.
constexpr double BlockGap = 24.0;
// The width of the packed picture against its height: a screen's.
constexpr double PackedAspect = 1.6;

// A hand-over from one file's block to another's: a curve from the side of the tail that
// faces the head to the side of the head that faces the tail, with its arrowhead.
EdgeRoute routeBetween(const FlowEdge& e, const QRectF& tail, const QRectF& head)
{
    QPointF from;
    QPointF to;
    bool vertical = true;
    if (head.top() >= tail.bottom()) {
        from = QPointF(tail.center().x(), tail.bottom());
        to = QPointF(head.center().x(), head.top());
    } else if (head.bottom() <= tail.top()) {
        from = QPointF(tail.center().x(), tail.top());
        to = QPointF(head.center().x(), head.bottom());
    } else {
        vertical = false;
        const bool right = head.center().x() >= tail.center().x();
        from = QPointF(right ? tail.right() : tail.left(), tail.center().y());
        to = QPointF(right ? head.left() : head.right(), head.center().y());
    }
    EdgeRoute route{e.from, e.to, {}, true, to, true};
    const QPointF span = to - from;
    const double length = vertical ? std::abs(span.y()) : std::abs(span.x());
    const double sign = (vertical ? span.y() : span.x()) < 0 ? -1.0 : 1.0;
    const double cut = std::min(ArrowLength, length / 2);
    const QPointF end = vertical ? to - QPointF(0, sign * cut) : to - QPointF(sign * cut, 0);
    const QPointF bend = vertical ? QPointF(0, (end.y() - from.y()) / 2) : QPointF((end.x() - from.x()) / 2, 0);
    route.bezier = {from, from + bend, end - bend, end};
    return route;
}

// A large graph (a whole folder) laid out a file at a time: each file's records, with the
// missing and closest-merc nodes that it hands over to (the first of the files that do), as
// one small dot graph. The blocks are set out in rows, in
// file order, the picture about as wide as a screen; the hand-overs between blocks are
// routed here. Far quicker than one run of dot over the whole, whose ranks would line every
// file up side by side in one long strip.
FlowLayout layoutPacked(const FlowGraph& graph)
{
    const int shared = static_cast<int>(graph.files.size());
    QList<int> blockOf(graph.nodes.size(), -1);
    for (int n = 0; n < graph.nodes.size(); ++n)
        if (graph.nodes[n].kind == NodeKind::Record)
            blockOf[n] = graph.nodes[n].file;
    for (const FlowEdge& e : graph.edges) {
        if (graph.nodes[e.to].kind == NodeKind::Record)
            continue;
        const int from = graph.nodes[e.from].file;
        int& block = blockOf[e.to];
        block = block < 0 ? from : std::min(block, from);
    }
    for (int& block : blockOf)
        if (block < 0)
            block = shared; // nothing hands over to it
    // Each block's nodes and edges, as a graph of its own.
    struct Block {
        FlowGraph graph;
        QList<int> nodes; // the whole graph's index of each of its nodes
        FlowLayout layout;
        QPointF at;
    };
    std::vector<Block> blocks(static_cast<size_t>(shared + 1));
    QList<int> indexIn(graph.nodes.size(), -1);
    for (int n = 0; n < graph.nodes.size(); ++n) {
        Block& b = blocks[static_cast<size_t>(blockOf[n])];
        indexIn[n] = static_cast<int>(b.nodes.size());
        b.nodes.append(n);
        b.graph.nodes.append(graph.nodes[n]);
    }
    for (const FlowEdge& e : graph.edges)
        if (blockOf[e.from] == blockOf[e.to])
            blocks[static_cast<size_t>(blockOf[e.from])].graph.edges.append({indexIn[e.from], indexIn[e.to]});

    QList<Block*> laid;
    double widest = 0;
    double total = 0;
    for (Block& b : blocks) {
        if (b.nodes.isEmpty())
            continue;
        b.graph.files = graph.files;
        b.layout = layoutWhole(b.graph);
        if (!b.layout.ok)
            return b.layout;
        laid.append(&b);
        widest = std::max(widest, b.layout.bounds.width());
        total += b.layout.bounds.width() + BlockGap;
    }

    // Rows of blocks, left to right, top to bottom, no row wider than `limit`: the size of
    // the picture.
    const auto pack = [&](double limit, bool place) {
        double x = 0;
        double y = 0;
        double rowHeight = 0;
        double width = 0;
        for (Block* b : laid) {
            const QSizeF size = b->layout.bounds.size();
            if (x > 0 && x + size.width() > limit) {
                x = 0;
                y += rowHeight + BlockGap;
                rowHeight = 0;
            }
            if (place)
                b->at = QPointF(x, y);
            width = std::max(width, x + size.width());
            x += size.width() + BlockGap;
            rowHeight = std::max(rowHeight, size.height());
        }
        return QSizeF(width, y + rowHeight);
    };
    // The row width whose picture comes closest to the screen's shape.
    double best = total;
    double bestMiss = std::numeric_limits<double>::infinity();
    for (double limit = widest; limit < total * 1.05; limit *= 1.05) {
        const QSizeF size = pack(limit, false);
        const double miss = std::abs(std::log(size.width() / size.height() / PackedAspect));
        if (miss < bestMiss) {
            bestMiss = miss;
            best = limit;
        }
    }
    FlowLayout layout;
    layout.bounds = QRectF(QPointF(0, 0), pack(best, true));

    layout.nodes.resize(graph.nodes.size());
    QHash<qint64, EdgeRoute> routed; // the blocks' own edges, by their ends
    const auto key = [](int from, int to) { return (static_cast<qint64>(from) << 32) | static_cast<quint32>(to); };
    for (const Block& b : blocks) {
        for (int i = 0; i < b.nodes.size(); ++i)
            layout.nodes[b.nodes[i]] = b.layout.nodes[i].translated(b.at);
        for (const EdgeRoute& e : b.layout.edges) {
            EdgeRoute moved{b.nodes[e.from], b.nodes[e.to], {}, e.arrow, e.tip + b.at};
            moved.bezier.reserve(e.bezier.size());
            for (const QPointF& p : e.bezier)
                moved.bezier.append(p + b.at);
            routed.insert(key(moved.from, moved.to), std::move(moved));
        }
        for (const ClusterBox& c : b.layout.clusters)
            layout.clusters.append({c.file, c.rect.translated(b.at), c.labelCenter + b.at});
    }
    layout.edges.reserve(graph.edges.size());
    for (const FlowEdge& e : graph.edges) {
        if (blockOf[e.from] != blockOf[e.to])
            layout.edges.append(routeBetween(e, layout.nodes[e.from], layout.nodes[e.to]));
        else if (const auto found = routed.constFind(key(e.from, e.to)); found != routed.cend())
            layout.edges.append(*found);
    }
    layout.ok = true;
    return layout;
}

// How far a picture's shape is from a screen's.
double missOfShape(const QRectF& bounds)
{
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return 0;
    return std::abs(std::log(bounds.width() / bounds.height() / PackedAspect));
}

// A large graph packed; a small one by one run of dot, unless that lines several files up in
// a strip (dot ranks the files' records side by side), when the packed picture comes closer
// to the screen's shape.
FlowLayout layoutAny(const FlowGraph& graph)
{
    if (graph.nodes.size() > LargeGraph)
        return layoutPacked(graph);
    FlowLayout whole = layoutWhole(graph);
    constexpr double StripAspect = 4 * PackedAspect;
    if (!whole.ok || whole.clusters.size() < 2 || whole.bounds.width() <= StripAspect * whole.bounds.height())
        return whole;
    FlowLayout packed = layoutPacked(graph);
    return packed.ok && missOfShape(packed.bounds) < missOfShape(whole.bounds) ? packed : whole;
}

} // namespace

FlowLayout layoutFlow(const FlowGraph& graph)
{
    const std::lock_guard<std::mutex> hold(graphvizLock());
    return layoutAny(graph);
}

QString scaledNote(QSize natural, QSize scaled)
{
    const int percent = static_cast<int>(std::lround(100.0 * scaled.width() / std::max(1, natural.width())));
    return QStringLiteral("the picture, %1x%2 pixels at full size, is scaled to %3x%4 (%5 %) to stay within "
                          "%6 pixels a side")
        .arg(natural.width())
        .arg(natural.height())
        .arg(scaled.width())
        .arg(scaled.height())
        .arg(std::max(1, percent))
        .arg(MaxPictureSide);
}

QByteArray renderFlow(const FlowGraph& graph, const QString& format, QString* error, QString* note)
{
    if (note)
        note->clear();
    const std::lock_guard<std::mutex> hold(graphvizLock());
    // Laid out as the window lays it out.
    const FlowLayout layout = layoutAny(graph);
    if (!layout.ok) {
        if (error)
            *error = layout.error;
        return {};
    }
    if (format == QLatin1String("svg")) // drawn here, as the window draws it
        return svgText(graph, layout);
    // Graphviz draws it where the layout placed everything.
    const LaidOut laid(graph, &layout);
    if (!laid.graph()) {
        if (error)
            *error = laid.error();
        return {};
    }
    const QByteArray name = format.toUtf8();
    QSize scaledFrom;
    QSize scaledTo;
    if (format != QLatin1String("dot") && format != QLatin1String("xdot") && format != QLatin1String("json")) {
        // A bitmap's pixels at Graphviz's 96 dots an inch, its pad of 4 points included; one
        // larger than MaxPictureSide a side is drawn at fewer dots an inch.
        constexpr double Dpi = 96;
        const boxf bb = GD_bb(laid.graph());
        const QSizeF points(bb.UR.x - bb.LL.x + 8, bb.UR.y - bb.LL.y + 8);
        const QSize natural(static_cast<int>(std::ceil(points.width() * Dpi / 72)),
                            static_cast<int>(std::ceil(points.height() * Dpi / 72)));
        const int side = std::max(natural.width(), natural.height());
#ifdef Q_OS_WIN
        // Graphviz's GDI+ plugin, which draws the bitmaps there, takes no fewer dots an inch:
        // a picture too large for image viewers is refused rather than drawn whole.
        if (side > MaxPictureSide) {
            if (error)
                *error = QStringLiteral("the picture would be %1x%2 pixels, more than the %3 pixels a side that a "
                                        "PNG is drawn at here; write SVG instead")
                             .arg(natural.width())
                             .arg(natural.height())
                             .arg(MaxPictureSide);
            return {};
        }
#endif
        if (side > MaxPictureSide) {
            const double scale = static_cast<double>(MaxPictureSide) / side;
            GD_drawing(laid.graph())->dpi = Dpi * scale;
            scaledFrom = natural;
            scaledTo = QSize(static_cast<int>(natural.width() * scale), static_cast<int>(natural.height() * scale));
        }
    }
    char* data = nullptr;
    unsigned int length = 0;
    if (graphviz().renderData(context(), laid.graph(), name.constData(), &data, &length) != 0 || !data) {
        if (error)
            *error = QStringLiteral("Graphviz cannot write %1").arg(format);
        if (data)
            graphviz().freeRenderData(data);
        return {};
    }
    QByteArray out(data, static_cast<qsizetype>(length));
    graphviz().freeRenderData(data);
    if (scaledFrom.isValid() && note) {
        // The pixels as drawn, from a PNG's header (Graphviz rounds them its own way).
        if (out.size() >= 24 && out.startsWith("\x89PNG\r\n\x1a\n")) {
            const auto word = [&](int at) {
                return static_cast<int>((static_cast<uchar>(out[at]) << 24) | (static_cast<uchar>(out[at + 1]) << 16)
                                        | (static_cast<uchar>(out[at + 2]) << 8) | static_cast<uchar>(out[at + 3]));
            };
            scaledTo = QSize(word(16), word(20));
        }
        *note = scaledNote(scaledFrom, scaledTo);
    }
    return out;
}

} // namespace flow
