#pragma once

#include "flow/flow_graph.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The hand-over graph in Graphviz's dot language: a cluster per file, its records as boxes, a
// missing hand-over as a red box, the closest merc as an ellipse, an unreachable trigger
// record dashed and grey. Node n of the graph is named "n<n>". The records of a file that
// nothing links are set out in rows by invisible edges, so that a file of many records reads
// as a block rather than as one long line. The text is UTF-8 with "\n" line ends; the same
// graph always gives the same text.

namespace flow {

// The colours, shared by the text and by the window's drawing.
inline constexpr const char* RecordFill = "#ffffff";
inline constexpr const char* UnreachableFill = "#e4e4e4";
inline constexpr const char* MissingColor = "#c00000";
inline constexpr const char* MissingFill = "#ffe4e4";
inline constexpr const char* MercFill = "#e2ecff";
inline constexpr const char* ClusterFill = "#f6f6ee";
inline constexpr const char* FontName = "DejaVu Sans";
inline constexpr double NodeFontSize = 9;
inline constexpr double ClusterFontSize = 10;

// The nodes above which a graph is laid out with less effort against crossings.
inline constexpr int LargeGraph = 400;

// Records in a row of a file's block.
inline constexpr int RowLength = 6;

QByteArray dotText(const FlowGraph& graph);
// The same text handed to `sink` in pieces of about `pieceSize` bytes (each ends a line), in
// order, without holding it whole: what the tool writes to its output as it goes.
void writeDotText(const FlowGraph& graph, qsizetype pieceSize, const std::function<void(QByteArrayView)>& sink);

// The name of node `node` in the text.
QByteArray nodeName(int node);
// The name of the cluster of file `file`.
QByteArray clusterName(int file);

// A text as a quoted dot string: quotes and backslashes escaped, line breaks as \n, "&" as
// "&amp;" (Graphviz would read "&#65;" as "A"), any other control character as its picture
// (U+2400...), which every output can show.
QByteArray quoted(const QString& text);
// The same, appended to `out`.
void appendQuoted(QByteArray& out, const QString& text);

// A file's name as the pictures show it: its control characters (a line break too) as their
// pictures (U+2400...), so that a name is drawn on one line as itself.
QString shownName(const QString& name);

} // namespace flow
