#pragma once

#include "flow/flow_graph.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// The hand-over graph laid out by Graphviz's dot, through its library: where each node,
// cluster and edge goes, in points (1/72 inch), with y growing downwards and the whole
// picture's top left at (0, 0). Drawing is the caller's. Graphviz keeps global state, so
// every call here runs under one lock: calls from several threads take turns.

namespace flow {

struct EdgeRoute {
    int from = 0;
    int to = 0;
    QList<QPointF> bezier; // cubic pieces: p0, c1, c2, p1, c1, c2, p2, ...
    bool arrow = false;    // an arrowhead from the last point of `bezier` to `tip`
    QPointF tip;
    bool betweenBlocks = false; // a long way between two files' blocks, not routed by Graphviz
};

struct ClusterBox {
    int file = 0;
    QRectF rect;
    QPointF labelCenter;
};

struct FlowLayout {
    bool ok = false;
    QString error;           // when not ok: what Graphviz said
    QRectF bounds;           // the whole picture
    QList<QRectF> nodes;     // by node index
    QList<EdgeRoute> edges;  // the visible edges, in the graph's order
    QList<ClusterBox> clusters;
};

// A large graph (more than LargeGraph nodes: a whole folder) is laid out a file at a time and
// the files' blocks set out in rows, as wide as a screen; the hand-overs between blocks are
// drawn as plain curves from side to side.
FlowLayout layoutFlow(const FlowGraph& graph);

// The longest side of a PNG picture, in pixels: image viewers refuse larger ones (ImageMagick's
// default policy stops at 16,000), and a larger one is scaled down to it.
inline constexpr int MaxPictureSide = 8000;

// The graph as a picture: "svg" drawn here as the window draws it (svgText), "png" (or any
// format Graphviz's plugins know) by Graphviz's own renderers. Empty, with `error` set, when
// the format is unknown or the rendering failed. A bitmap larger than MaxPictureSide a side
// is scaled to fit, and `note` says so (else it is left empty).
QByteArray renderFlow(const FlowGraph& graph, const QString& format, QString* error = nullptr,
                      QString* note = nullptr);

// The note on a picture of `natural` pixels scaled to `scaled` pixels.
QString scaledNote(QSize natural, QSize scaled);

} // namespace flow
