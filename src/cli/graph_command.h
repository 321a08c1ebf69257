#pragma once

#include "cli/console.h"

#include <QString>
#include <QStringList>

// corvane-tool graph: the hand-over graph of NPC files as Graphviz's dot text, or drawn by
// Graphviz as SVG or PNG.

namespace cli {

// format: "dot" (the default when empty), "svg" or "png"; output: a file to write
// (atomically), or empty for the standard output.
int graph(const QStringList& paths, const QString& format, const QString& output, Console& console);

} // namespace cli
