/*
 * Builds one flow graph from the given paths and gives it out as dot text or as a drawn picture.
 * Read failures are printed first but do not stop the work while at least one file was read. Dot
 * text for standard output is streamed; the other cases build the whole result in memory and then
 * write it.
 */
#include "cli/graph_command.h"

#include "cli/commands.h"
#include "document/file_access.h"
#include "flow/flow_dot.h"
#include "flow/flow_graph.h"
#ifdef CORVANE_WITH_GRAPHVIZ
#include "flow/flow_layout.h"
#endif

using namespace Qt::StringLiterals;

namespace cli {

int graph(const QStringList& paths, const QString& format, const QString& output, Console& console)
{
    const QString kind = format.isEmpty() ? u"dot"_s : format;
    if (kind != u"dot"_s && kind != u"svg"_s && kind != u"png"_s)
        throw BadArguments{u"--format must be dot, svg or png, not \""_s + format + u'"'};

    const flow::FlowGraph graph = flow::buildFlowGraph(paths);
    for (const folder::ReadFailure& failure : graph.failures)
        console.error(failure.isFolder ? failure.path + u": cannot read the folder"_s
                                       : readFailureText(failure.path, failure.status, failure.errorString));
    // A file that cannot be read leaves its cluster out; with nothing read there is no graph.
    if (graph.files.isEmpty())
        return ExitError;

    QByteArray bytes;
    if (kind == u"dot"_s) {
        if (output.isEmpty()) {
            // Written as it is made, a block at a time.
            flow::writeDotText(graph, Console::BufferSize, [&](QByteArrayView piece) { console.write(piece); });
            return graph.failures.isEmpty() ? ExitOk : ExitError;
        }
        bytes = flow::dotText(graph);
    } else {
        // This reason stands when the drawing code is not compiled in; otherwise renderFlow is
        // handed the string to put its own reason there.
        QString why = u"this corvane-tool was built without Graphviz"_s;
#ifdef CORVANE_WITH_GRAPHVIZ
        QString note;
        bytes = flow::renderFlow(graph, kind, &why, &note);
        // A note is printed whether or not the drawing succeeded; only empty bytes count as
        // failure.
        if (!note.isEmpty())
            console.error(note);
#endif
        if (bytes.isEmpty()) {
            console.error(u"cannot draw the graph as "_s + kind + u": "_s + why);
            return ExitError;
        }
    }
    if (output.isEmpty()) {
        console.write(bytes);
    } else {
        const WriteResult written = writeFileSafely(output, bytes);
        if (!written.ok()) {
            console.error(output + u": cannot write the file: "_s + written.errorString);
            return ExitError;
        }
    }
    // A graph with some files left out is still written, but the exit status tells a script that
    // it is incomplete.
    return graph.failures.isEmpty() ? ExitOk : ExitError;
}

} // namespace cli
