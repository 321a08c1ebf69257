#pragma once

#include "flow/flow_graph.h"
#include "flow/flow_layout.h"

#include <QByteArray>
#include <QString>

// The laid-out hand-over graph as an SVG picture, drawn as the flow window draws it: the
// files' boxes with their names, the hand-overs with their arrowheads (those between two
// files' blocks see-through), then the nodes with their lines; each node's tooltip as its
// title. Every text is escaped for XML, control characters drawn as their pictures
// (U+2400...). The same graph and layout always give the same bytes.

namespace flow {

QByteArray svgText(const FlowGraph& graph, const FlowLayout& layout);

// A text escaped for XML's character data and attribute values: &, <, >, " as references,
// control characters (and the non-characters U+FFFE, U+FFFF) as their pictures. `lineBreaks`
// keeps line breaks (and drops carriage returns), else they are pictures too.
void appendXmlText(QByteArray& out, const QString& text, bool lineBreaks = false);

} // namespace flow
