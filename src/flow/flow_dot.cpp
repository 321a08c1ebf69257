/*
 * Writes a flow graph as dot text: the defaults first, then a subgraph per file with its record
 * nodes, the nodes that belong to no file, the invisible row edges and last the real edges. Nodes
 * and clusters are named by their index in the graph, which is how the layout code finds them
 * again once Graphviz has placed them. Labels and tooltips pass through quoted before they enter
 * the text.
 */
#include "flow/flow_dot.h"

#include <QList>

#include <map>

namespace flow {

QByteArray nodeName(int node)
{
    return "n" + QByteArray::number(node);
}

// dot draws a box around a subgraph only when its name starts with "cluster".
QByteArray clusterName(int file)
{
    return "cluster_" + QByteArray::number(file);
}

QByteArray quoted(const QString& text)
{
    QByteArray out = "\"";
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        // Dropped, so that "\r\n" gives a single line break in the label.
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

namespace {

QByteArray nodeLine(const FlowGraph& graph, int n, const char* indent)
{
    const FlowNode& node = graph.nodes[n];
    QByteArray line = indent + nodeName(n) + " [label=" + quoted(node.label) + ", tooltip=" + quoted(node.toolTip);
    // An attribute set here replaces the node default that dotText writes instead of adding to it,
    // so a dashed record has to repeat "rounded,filled"; a plain record needs nothing more.
    switch (node.kind) {
    case NodeKind::Record:
        if (node.unreachable)
            line += QByteArray(", style=\"rounded,filled,dashed\", fillcolor=\"") + UnreachableFill + "\"";
        break;
    case NodeKind::ClosestMerc:
        line += QByteArray(", shape=ellipse, fillcolor=\"") + MercFill + "\"";
        break;
    case NodeKind::Missing:
        line += QByteArray(", style=filled, color=\"") + MissingColor + "\", fontcolor=\"" + MissingColor
                + "\", fillcolor=\"" + MissingFill + "\"";
        break;
    }
    return line + "];\n";
}

} // namespace

QByteArray dotText(const FlowGraph& graph)
{
    QByteArray out;
    out += "digraph flow {\n";
    // A large graph (a whole folder) gets less of dot's crossing minimisation, which takes
    // most of its time there.
    out += QByteArray("  graph [fontname=\"") + FontName + "\", fontsize=" + QByteArray::number(ClusterFontSize)
           + ", nodesep=0.2, ranksep=0.3" + (graph.nodes.size() > LargeGraph ? ", mclimit=0.3" : "") + "];\n";
    out += QByteArray("  node [shape=box, style=\"rounded,filled\", fillcolor=\"") + RecordFill + "\", fontname=\""
           + FontName + "\", fontsize=" + QByteArray::number(NodeFontSize) + ", margin=\"0.06,0.03\"];\n";
    out += "  edge [arrowsize=0.7];\n";

    // The nodes of each file, in record order; the others after the clusters.
    std::map<int, QList<int>> byFile;
    QList<int> others;
    // True for a node at either end of a real edge. Only the others are set out in rows, so an
    // invisible edge never runs beside a real one.
    QList<bool> linked(graph.nodes.size(), false);
    for (const FlowEdge& e : graph.edges)
        linked[e.from] = linked[e.to] = true;
    for (int n = 0; n < graph.nodes.size(); ++n) {
        if (graph.nodes[n].kind == NodeKind::Record)
            byFile[graph.nodes[n].file].append(n);
        else
            others.append(n);
    }
    QByteArray rows;
    for (auto& [file, nodes] : byFile) {
        // A file that is only linked to gets its nodes in the order its hand-overs were met, so
        // index order need not be record order.
        std::sort(nodes.begin(), nodes.end(),
                  [&](int a, int b) { return graph.nodes[a].record < graph.nodes[b].record; });
        out += "  subgraph " + clusterName(file) + " {\n";
        out += "    label=" + quoted(graph.files[file].name) + ";\n";
        out += QByteArray("    style=filled; color=\"#a0a090\"; fillcolor=\"") + ClusterFill + "\";\n";
        for (const int n : nodes)
            out += nodeLine(graph, n, "    ");
        out += "  }\n";
        QList<int> loose;
        for (const int n : nodes)
            if (!linked[n])
                loose.append(n);
        // Each loose record points to the one RowLength places on, which dot then ranks lower: 14
        // loose records give 8 edges and rows of 6, 6 and 2. Six or fewer give no edge and stay in
        // one row.
        for (qsizetype i = 0; i + RowLength < loose.size(); ++i)
            rows += "  " + nodeName(loose[i]) + " -> " + nodeName(loose[i + RowLength]) + " [style=invis];\n";
    }
    for (const int n : others)
        out += nodeLine(graph, n, "  ");
    out += rows;
    for (const FlowEdge& e : graph.edges) {
        out += "  " + nodeName(e.from) + " -> " + nodeName(e.to);
        if (graph.nodes[e.to].kind == NodeKind::Missing)
            out += QByteArray(" [color=\"") + MissingColor + "\"]";
        out += ";\n";
    }
    out += "}\n";
    return out;
}

} // namespace flow
