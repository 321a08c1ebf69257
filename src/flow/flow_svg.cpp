/*
 * Turns a laid-out flow graph into a standalone SVG document, built as bytes in one growing
 * buffer. The small helpers append numbers, attributes, text lines and rectangles to that buffer,
 * and svgText calls them in painting order: background, file boxes, edges, nodes, so that later
 * shapes cover earlier ones. Positions come from the layout, while labels, tooltips and kinds come
 * from the graph, so the two must belong together: edge ends and node rectangles are looked up by
 * the graph's node index. Labels and tooltips go through appendXmlText, which keeps the output
 * well-formed.
 */
#include "flow/flow_svg.h"

#include "flow/flow_dot.h"

#include <QLineF>
#include <QStringList>

#include <cmath>

namespace flow {

namespace {

// Points with at most two decimals, without trailing zeros ("12", "12.5", "-0.25").
void appendPoints(QByteArray& out, double value)
{
    // Rounding happens once, to whole hundredths, and the rest is integer work. A tiny negative
    // such as -0.001 becomes 0 here, so "-0" is not written.
    qint64 hundredths = std::llround(value * 100);
    // The sign is written by hand because integer division would lose it: -0.25 gives -25, and -25
    // / 100 is 0.
    if (hundredths < 0) {
        out.append('-');
        hundredths = -hundredths;
    }
    out.append(QByteArray::number(hundredths / 100));
    const int rest = static_cast<int>(hundredths % 100);
    // A rest of 5 gives ".05", the tens digit being kept even when zero; a rest of 50 gives ".5".
    if (rest != 0) {
        out.append('.');
        out.append(static_cast<char>('0' + rest / 10));
        if (rest % 10 != 0)
            out.append(static_cast<char>('0' + rest % 10));
    }
}

void appendPoint(QByteArray& out, QPointF p)
{
    appendPoints(out, p.x());
    out.append(',');
    appendPoints(out, p.y());
}

void appendAttribute(QByteArray& out, const char* name, double value)
{
    out.append(' ').append(name).append("=\"");
    appendPoints(out, value);
    out.append('"');
}

// The space around the picture, as Graphviz leaves it.
constexpr double Pad = 4;
// Graphviz's distance between the baselines of a label's lines, against the font's size.
constexpr double LineSpacing = 1.2;

// Lines of `text`, centred in `box`, one <text> element each.
void appendLines(QByteArray& out, const QRectF& box, const QString& text, double fontSize, const char* fill)
{
    const QStringList lines = text.split(u'\n');
    // With two lines at size 10 the step is 12, so the baselines lie 2.5 above and 9.5 below the
    // box's centre.
    const double step = fontSize * LineSpacing;
    // The first line's baseline: the lines' block centred, each baseline about a third of
    // the font's size below the middle of its line.
    double y = box.center().y() - step * (static_cast<double>(lines.size()) - 1) / 2 + fontSize * 0.35;
    for (const QString& line : lines) {
        out.append("<text text-anchor=\"middle\"");
        appendAttribute(out, "x", box.center().x());
        appendAttribute(out, "y", y);
        appendAttribute(out, "font-size", fontSize);
        // Without a fill the text takes SVG's default, black.
        if (fill)
            out.append(" fill=\"").append(fill).append('"');
        out.append('>');
        appendXmlText(out, line);
        out.append("</text>\n");
        y += step;
    }
}

// `fill`, `stroke` and `extra` go in unescaped, so they must already be valid markup; `extra` has
// to bring its own leading space.
void appendRect(QByteArray& out, const QRectF& r, double corner, const char* fill, const char* stroke,
                const char* extra = "")
{
    out.append("<rect");
    appendAttribute(out, "x", r.x());
    appendAttribute(out, "y", r.y());
    appendAttribute(out, "width", r.width());
    appendAttribute(out, "height", r.height());
    if (corner > 0) {
        appendAttribute(out, "rx", corner);
        appendAttribute(out, "ry", corner);
    }
    out.append(" fill=\"").append(fill).append("\" stroke=\"").append(stroke).append('"').append(extra).append("/>\n");
}

} // namespace

// Copies the text in runs: `run` marks the first byte not yet written, and a byte needing
// replacement first flushes what precedes it. For "a<b" that writes "a", then "&lt;", and the
// final append adds "b". Working on bytes is sound because bytes of multi-byte UTF-8 characters
// are 0x80 or above and so never look like markup.
void appendXmlText(QByteArray& out, const QString& text, bool lineBreaks)
{
    const QByteArray utf8 = text.toUtf8();
    out.reserve(out.size() + utf8.size());
    const char* run = utf8.constData();
    const char* const end = run + utf8.size();
    for (const char* p = run; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are no characters of XML.
        const bool nonCharacter = c == 0xef && end - p >= 3 && static_cast<unsigned char>(p[1]) == 0xbf
                                  && (static_cast<unsigned char>(p[2]) & 0xfe) == 0xbe;
        if (c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"' && c != 0x7f && !nonCharacter)
            continue;
        out.append(run, p - run);
        run = p + 1;
        switch (c) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        case '"':
            out.append("&quot;");
            break;
        case '\n':
            // Without `lineBreaks` a newline shows as the visible symbol U+240A; with it the
            // newline stays and a carriage return is dropped.
            if (lineBreaks)
                out.append('\n');
            else
                out.append("\xe2\x90\x8a");
            break;
        case '\r':
            if (!lineBreaks)
                out.append("\xe2\x90\x8d");
            break;
        default:
            if (nonCharacter) {
                out.append("\xef\xbf\xbd"); // the replacement character
                // The character takes three bytes: `p` moves two on and the loop's own step adds
                // the third, so that it meets `run` again.
                run = p + 3;
                p += 2;
            } else {
                // Other control characters become their visible pictures from U+2400 on: a tab
                // (0x09) gives E2 90 89, U+2409. Delete lies outside that sequence and has its
                // own, U+2421.
                out.append('\xe2');
                out.append('\x90');
                out.append(static_cast<char>(c == 0x7f ? 0xa1 : 0x80 + c));
            }
        }
    }
    out.append(run, end - run);
}

QByteArray svgText(const FlowGraph& graph, const FlowLayout& layout)
{
    QByteArray out;
    // Only an estimate to spare reallocations; the buffer still grows if the text is longer.
    out.reserve(1024 + graph.nodes.size() * 420 + layout.edges.size() * 200 + layout.clusters.size() * 300);
    const double width = layout.bounds.width() + 2 * Pad;
    const double height = layout.bounds.height() + 2 * Pad;
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
    out.append("<svg width=\"");
    appendPoints(out, width);
    out.append("pt\" height=\"");
    appendPoints(out, height);
    out.append("pt\" viewBox=\"0 0 ");
    appendPoints(out, width);
    out.append(' ');
    appendPoints(out, height);
    out.append("\" xmlns=\"http://www.w3.org/2000/svg\">\n");
    out.append("<title>flow</title>\n");
    out.append("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    out.append("<g id=\"graph0\" class=\"graph\" font-family=\"").append(FontName).append("\" transform=\"translate(");
    // Moves the layout's top left to (4, 4): bounds of 100 by 50 at the origin make a page of 108
    // by 58 with an even margin.
    appendPoints(out, Pad - layout.bounds.x());
    out.append(' ');
    appendPoints(out, Pad - layout.bounds.y());
    out.append(")\">\n");

    for (const ClusterBox& box : layout.clusters) {
        const QString name = shownName(graph.files.value(box.file).name);
        out.append("<g class=\"cluster\"><title>");
        appendXmlText(out, name);
        out.append("</title>\n");
        appendRect(out, box.rect, 0, ClusterFill, "#a0a090");
        // appendLines uses only the centre of its box, so any small box around the label's centre
        // will do.
        appendLines(out, QRectF(box.labelCenter - QPointF(1, 1), QSizeF(2, 2)), name, ClusterFontSize, nullptr);
        out.append("</g>\n");
    }

    for (const EdgeRoute& route : layout.edges) {
        // The path's start and the arrowhead both need at least one point.
        if (route.bezier.isEmpty())
            continue;
        const bool missing = graph.nodes[route.to].kind == NodeKind::Missing;
        const char* ink = missing ? MissingColor : "#000000";
        const char* opacity = route.betweenBlocks ? " stroke-opacity=\"0.35\"" : "";
        out.append("<g class=\"edge\"><path fill=\"none\" stroke=\"").append(ink).append('"').append(opacity);
        out.append(" d=\"M");
        appendPoint(out, route.bezier[0]);
        // After the start point each curve takes three more: seven points give two curves.
        // Leftover points that don't complete a curve are not drawn.
        for (qsizetype i = 1; i + 2 < route.bezier.size(); i += 3) {
            out.append(" C");
            appendPoint(out, route.bezier[i]);
            out.append(' ');
            appendPoint(out, route.bezier[i + 1]);
            out.append(' ');
            appendPoint(out, route.bezier[i + 2]);
        }
        out.append("\"/>\n");
        if (route.arrow) {
            const QPointF from = route.bezier.constLast();
            const QLineF line(from, route.tip);
            // The normal is as long as the arrow, so the base reaches 0.4 of that length to each
            // side: an arrow 7 long is 5.6 wide.
            const QLineF normal = line.normalVector();
            const QPointF side(normal.dx() * 0.4, normal.dy() * 0.4);
            out.append("<polygon fill=\"").append(ink).append("\" stroke=\"").append(ink).append('"');
            if (route.betweenBlocks)
                out.append(" fill-opacity=\"0.35\" stroke-opacity=\"0.35\"");
            out.append(" points=\"");
            appendPoint(out, route.tip);
            out.append(' ');
            appendPoint(out, from + side);
            out.append(' ');
            appendPoint(out, from - side);
            out.append("\"/>\n");
        }
        out.append("</g>\n");
    }

    for (int n = 0; n < graph.nodes.size(); ++n) {
        const FlowNode& node = graph.nodes[n];
        const QRectF r = layout.nodes.value(n);
        // A node that the layout could not place has a null rectangle and is left out.
        if (r.isNull())
            continue;
        out.append("<g id=\"").append(nodeName(n)).append("\" class=\"node\"><title>");
        // Viewers show a title as a tooltip, so its line breaks are kept.
        appendXmlText(out, node.toolTip, true);
        out.append("</title>\n");
        const char* text = nullptr;
        switch (node.kind) {
        case NodeKind::Record:
            if (node.unreachable)
                appendRect(out, r, 4, UnreachableFill, "#000000", " stroke-dasharray=\"5,2\"");
            else
                appendRect(out, r, 4, RecordFill, "#000000");
            break;
        case NodeKind::ClosestMerc:
            out.append("<ellipse");
            appendAttribute(out, "cx", r.center().x());
            appendAttribute(out, "cy", r.center().y());
            appendAttribute(out, "rx", r.width() / 2);
            appendAttribute(out, "ry", r.height() / 2);
            out.append(" fill=\"").append(MercFill).append("\" stroke=\"#000000\"/>\n");
            break;
        case NodeKind::Missing:
            appendRect(out, r, 4, MissingFill, MissingColor);
            text = MissingColor;
            break;
        }
        appendLines(out, r, node.label, NodeFontSize, text);
        out.append("</g>\n");
    }
    out.append("</g>\n</svg>\n");
    return out;
}

} // namespace flow
