#include "flow/flow_dot.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>

namespace flow {

namespace {

void appendNumber(QByteArray& out, qint64 n)
{
    char digits[24];
    int at = sizeof digits;
    const bool negative = n < 0;
    quint64 u = negative ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    do {
        digits[--at] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (negative)
        digits[--at] = '-';
    out.append(digits + at, static_cast<qsizetype>(sizeof digits) - at);
}

} // namespace

QByteArray nodeName(int node)
{
    QByteArray name("n");
    appendNumber(name, node);
    return name;
}

QByteArray clusterName(int file)
{
    QByteArray name("cluster_");
    appendNumber(name, file);
    return name;
}

QString shownName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        shown.append(u < 0x20 ? QChar(char16_t(0x2400 + u)) : u == 0x7f ? QChar(char16_t(0x2421)) : c);
    }
    return shown;
}

void appendQuoted(QByteArray& out, const QString& text)
{
    // UTF-16 to UTF-8 and the escapes in one pass, straight into `out`: the texts are mostly
    // Russian tooltips, and a conversion first would read and write each of them twice.
    const qsizetype start = out.size();
    out.resize(start + 2 + text.size() * 5); // the most one code unit takes: "&amp;"
    char* to = out.data() + start;
    *to++ = '"';
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = p + text.size();
    while (p < end) {
        // Runs of letters of two bytes (Cyrillic) and of plain ASCII, the bulk of the texts,
        // without going through the cases below.
        while (p < end && *p >= 0x80 && *p < 0x800) {
            const char16_t c = *p++;
            to[0] = static_cast<char>(0xc0 | (c >> 6));
            to[1] = static_cast<char>(0x80 | (c & 0x3f));
            to += 2;
        }
        while (p < end && *p >= 0x20 && *p < 0x7f && *p != u'"' && *p != u'\\' && *p != u'&')
            *to++ = static_cast<char>(*p++);
        if (p == end)
            break;
        const char16_t c = *p++;
        if (c < 0x80) {
            switch (c) {
            case u'"':
                *to++ = '\\';
                *to++ = '"';
                break;
            case u'\\':
                *to++ = '\\';
                *to++ = '\\';
                break;
            case u'&':
                std::memcpy(to, "&amp;", 5);
                to += 5;
                break;
            case u'\n':
                *to++ = '\\';
                *to++ = 'n';
                break;
            case u'\r':
                break;
            default:
                if (c < 0x20 || c == 0x7f) { // its picture, U+2400 + c (U+2421 for DEL)
                    *to++ = '\xe2';
                    *to++ = '\x90';
                    *to++ = static_cast<char>(c == 0x7f ? 0xa1 : 0x80 + c);
                } else {
                    *to++ = static_cast<char>(c);
                }
            }
        } else if (c < 0x800) {
            *to++ = static_cast<char>(0xc0 | (c >> 6));
            *to++ = static_cast<char>(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
            const char32_t u = QChar::surrogateToUcs4(c, *p++);
            *to++ = static_cast<char>(0xf0 | (u >> 18));
            *to++ = static_cast<char>(0x80 | ((u >> 12) & 0x3f));
            *to++ = static_cast<char>(0x80 | ((u >> 6) & 0x3f));
            *to++ = static_cast<char>(0x80 | (u & 0x3f));
        } else {
            // A lone surrogate has no UTF-8: the replacement character.
            const char32_t u = QChar::isSurrogate(c) ? 0xfffd : c;
            *to++ = static_cast<char>(0xe0 | (u >> 12));
            *to++ = static_cast<char>(0x80 | ((u >> 6) & 0x3f));
            *to++ = static_cast<char>(0x80 | (u & 0x3f));
        }
    }
    *to++ = '"';
    out.truncate(to - out.constData());
}

QByteArray quoted(const QString& text)
{
    QByteArray out;
    appendQuoted(out, text);
    return out;
}

namespace {

void appendNodeLine(QByteArray& out, const FlowGraph& graph, int n, const char* indent)
{
    const FlowNode& node = graph.nodes[n];
    out.append(indent);
    out.append('n');
    appendNumber(out, n);
    out.append(" [label=");
    appendQuoted(out, node.label);
    out.append(", tooltip=");
    appendQuoted(out, node.toolTip);
    switch (node.kind) {
    case NodeKind::Record:
        if (node.unreachable)
            out.append(", style=\"rounded,filled,dashed\", fillcolor=\"").append(UnreachableFill).append('"');
        break;
    case NodeKind::ClosestMerc:
        out.append(", shape=ellipse, fillcolor=\"").append(MercFill).append('"');
        break;
    case NodeKind::Missing:
        out.append(", style=filled, color=\"")
            .append(MissingColor)
            .append("\", fontcolor=\"")
            .append(MissingColor)
            .append("\", fillcolor=\"")
            .append(MissingFill)
            .append('"');
        break;
    }
    out.append("];\n");
}

void appendEdge(QByteArray& out, int from, int to)
{
    out.append("  n");
    appendNumber(out, from);
    out.append(" -> n");
    appendNumber(out, to);
}

// The text into `out`; `piece` is called after each line of a node or an edge, and may hand
// what `out` holds on and empty it.
template <typename Piece>
void writeDot(const FlowGraph& graph, QByteArray& out, Piece piece)
{
    out.append("digraph flow {\n");
    // A large graph (a whole folder) gets less of dot's crossing minimisation, which takes
    // most of its time there.
    out.append("  graph [fontname=\"").append(FontName).append("\", fontsize=");
    out.append(QByteArray::number(ClusterFontSize));
    out.append(", nodesep=0.2, ranksep=0.3").append(graph.nodes.size() > LargeGraph ? ", mclimit=0.3" : "");
    out.append("];\n");
    out.append("  node [shape=box, style=\"rounded,filled\", fillcolor=\"").append(RecordFill);
    out.append("\", fontname=\"").append(FontName).append("\", fontsize=");
    out.append(QByteArray::number(NodeFontSize)).append(", margin=\"0.06,0.03\"];\n");
    out.append("  edge [arrowsize=0.7];\n");

    // The nodes of each file, in record order; the others after the clusters.
    std::map<int, QList<int>> byFile;
    QList<int> others;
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
    QList<int> loose;
    for (auto& [file, nodes] : byFile) {
        std::sort(nodes.begin(), nodes.end(),
                  [&](int a, int b) { return graph.nodes[a].record < graph.nodes[b].record; });
        out.append("  subgraph ").append(clusterName(file)).append(" {\n");
        out.append("    label=");
        appendQuoted(out, shownName(graph.files[file].name));
        out.append(";\n");
        out.append("    style=filled; color=\"#a0a090\"; fillcolor=\"").append(ClusterFill).append("\";\n");
        for (const int n : nodes) {
            appendNodeLine(out, graph, n, "    ");
            piece();
        }
        out.append("  }\n");
        loose.clear();
        for (const int n : nodes)
            if (!linked[n])
                loose.append(n);
        for (qsizetype i = 0; i + RowLength < loose.size(); ++i) {
            appendEdge(rows, loose[i], loose[i + RowLength]);
            rows.append(" [style=invis];\n");
        }
    }
    for (const int n : others) {
        appendNodeLine(out, graph, n, "  ");
        piece();
    }
    out.append(rows);
    for (const FlowEdge& e : graph.edges) {
        appendEdge(out, e.from, e.to);
        if (graph.nodes[e.to].kind == NodeKind::Missing)
            out.append(" [color=\"").append(MissingColor).append("\"]");
        out.append(";\n");
        piece();
    }
    out.append("}\n");
}

} // namespace

QByteArray dotText(const FlowGraph& graph)
{
    // What the lines take at most (a code unit of a text gives five bytes at most), so that
    // the text never grows by copying; the room not written is never touched.
    qsizetype room = 256 + graph.edges.size() * 48 + graph.files.size() * 160;
    for (const FlowNode& node : graph.nodes)
        room += 160 + 5 * (node.label.size() + node.toolTip.size());
    for (const FlowFile& file : graph.files)
        room += 5 * file.name.size();
    QByteArray out;
    out.reserve(room);
    writeDot(graph, out, [] {});
    return out;
}

void writeDotText(const FlowGraph& graph, qsizetype pieceSize, const std::function<void(QByteArrayView)>& sink)
{
    QByteArray out;
    out.reserve(pieceSize + 4096);
    writeDot(graph, out, [&] {
        if (out.size() >= pieceSize) {
            sink(out);
            out.resize(0); // the room is kept for the next piece
        }
    });
    if (!out.isEmpty())
        sink(out);
}

} // namespace flow
