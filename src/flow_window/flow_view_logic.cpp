/*
 * Keeps a graph of the main window's document, or of its whole folder, in step with the editor,
 * and turns clicks on nodes into moves of the main window. A refresh runs takeInputs, build and
 * accept in that order. build is static and works from its inputs alone, so it can run on another
 * thread while the other two handle the object's state.
 */
#include "flow_window/flow_view_logic.h"

#include "editor/corvane.h"
#include "folder/folder_files.h"
#include "language/language.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

FlowViewLogic::FlowViewLogic(Corvane& corvane) : corvane_(corvane) {}

QString FlowViewLogic::title() const
{
    if (!corvane_.hasDocument())
        return language::translate("FlowWindow", "Схема переходов");
    return language::translate("FlowWindow", "Схема переходов - %1").arg(corvane_.Document.fileName());
}

void FlowViewLogic::setWholeFolder(bool whole)
{
    wholeFolder_ = whole;
}

std::optional<flow::DocumentBytes> FlowViewLogic::document() const
{
    if (!corvane_.hasDocument())
        return std::nullopt;
    return flow::DocumentBytes{corvane_.Document.path(), corvane_.Document.bytes()};
}

bool FlowViewLogic::refresh(bool reread)
{
    const std::optional<Inputs> inputs = takeInputs(reread);
    return inputs && accept(*inputs, build(*inputs));
}

std::optional<FlowViewLogic::Inputs> FlowViewLogic::takeInputs(bool reread)
{
    // The document's revision moves on with its bytes and with its file.
    const quint64 madeOf = corvane_.Document.revision();
    const QString language = language::currentLanguage();
    if (built_ && !reread && !written_ && madeOf == documentRevision_ && wholeFolder_ == madeWhole_
        && language == language_)
        return std::nullopt;
    // The inputs count as taken before a graph exists, so a second call with nothing changed
    // returns nothing instead of starting the same build again.
    built_ = true;
    written_ = false;
    language_ = language;
    documentRevision_ = madeOf;
    madeWhole_ = wholeFolder_;

    Inputs inputs;
    inputs.document = document();
    // A document without a path has no folder to add, so its graph comes from its bytes alone even
    // with the tick box set.
    if (inputs.document && wholeFolder_ && !inputs.document->path.isEmpty())
        inputs.paths.append(folder::folderOfFile(inputs.document->path));
    inputs.serial = ++takenSerial_;
    return inputs;
}

flow::FlowGraph FlowViewLogic::build(const Inputs& inputs)
{
    if (!inputs.document)
        return {};
    return flow::buildFlowGraph(inputs.paths, inputs.document, language::Reader::Window);
}

bool FlowViewLogic::accept(const Inputs& inputs, flow::FlowGraph graph)
{
    // With serials 4 and 5 taken, a late graph for 4 is dropped, and building() stays true until
    // the one for 5 is handed in.
    if (inputs.serial != takenSerial_)
        return false; // newer inputs have been taken since
    acceptedSerial_ = inputs.serial;
    // The first graph is taken even when it equals the empty one the object starts with, so
    // revision 0 means that none was accepted yet.
    if (revision_ > 0 && graph == graph_)
        return false;
    graph_ = std::move(graph);
    ++revision_;
    return true;
}

bool FlowViewLogic::fileWritten(const QString& path)
{
    if (!corvane_.hasDocument() || corvane_.Document.path().isEmpty())
        return false;
    const QDir folder(folder::folderOfFile(corvane_.Document.path()));
    // The written path is made absolute, and QDir matches it with a relative folder of the
    // document when both are the same place.
    if (QFileInfo(path).absoluteDir() != folder)
        return false;
    written_ = true;
    return true;
}

int FlowViewLogic::documentFile() const
{
    // The document is always the graph's first file.
    return corvane_.hasDocument() && !graph_.files.isEmpty() ? 0 : -1;
}

int FlowViewLogic::shownNode() const
{
    const int file = documentFile();
    if (file < 0 || corvane_.Slider < 1)
        return -1;
    return graph_.nodeOf(file, corvane_.Slider);
}

bool FlowViewLogic::clickNode(int node)
{
    if (!corvane_.Enabled || node < 0 || node >= graph_.nodes.size())
        return false;
    const flow::FlowNode& n = graph_.nodes[node];
    if (n.kind != flow::NodeKind::Record)
        return false;
    // A record of the document itself needs only the slider moved; the document may have no path
    // to open it by.
    if (n.file == documentFile()) {
        corvane_.setSlider(n.record);
        return true;
    }
    return corvane_.openAtField(graph_.files[n.file].path, n.record, -1);
}
