#pragma once

#include "flow/flow_graph.h"

#include <QString>
#include <QStringList>

#include <optional>

class Corvane;

// The flow window's logic: the hand-over graph of the main window's document (its bytes as
// they stand, unsaved changes and undo included), or of every file of its folder, with the
// record that the main window shows singled out. A click on a node shows that record in the
// main window; a record of another file opens that file first, after the save step.
class FlowViewLogic {
public:
    explicit FlowViewLogic(Corvane& corvane);

    // "Flow - 057.npc": the document's file name ("new.npc" for a new document).
    QString title() const;

    // The "Whole folder" tick box: every NPC file of the document's folder, not only the document.
    bool wholeFolder() const { return wholeFolder_; }
    void setWholeFolder(bool whole);

    // Brings the graph in line with the main window: true when the graph changed (and has to
    // be laid out again). The folder's other files are read again only when `reread` is set
    // or the document, its file or the tick box changed.
    bool refresh(bool reread = false);

    // The same in two steps, so that the graph can be built off the GUI thread: what a new
    // graph is to be built from, when the graph is not in line with the main window (the
    // inputs then count as taken), else nothing; the graph built from them, from any thread;
    // and the graph built from the inputs taken last handed back (true when it changed).
    struct Inputs {
        QStringList paths;
        std::optional<flow::DocumentBytes> document;
        quint64 serial = 0; // counts the inputs taken
    };
    std::optional<Inputs> takeInputs(bool reread = false);
    static flow::FlowGraph build(const Inputs& inputs);
    // False, and the graph kept, also when `inputs` are not the ones taken last.
    bool accept(const Inputs& inputs, flow::FlowGraph graph);
    // Whether inputs have been taken whose graph has not been handed back.
    bool building() const { return acceptedSerial_ != takenSerial_; }

    // The editor wrote the file at `path` (a save, a conversion by Tools > Type > Change): a
    // file of the document's folder has the next refresh read the folder's files again.
    // True when it is one.
    bool fileWritten(const QString& path);

    const flow::FlowGraph& graph() const { return graph_; }
    // Counts the changes of the graph, so that a layout made for an older one can be told.
    quint64 revision() const { return revision_; }
    // The node of the record that the main window shows, or -1.
    int shownNode() const;

    // A click on node `node`: its record shown in the main window (another file's opened
    // there first, after the save step). False when nothing was shown: no such node, not a
    // record, the main window busy, or the save step or the opening stopped.
    bool clickNode(int node);

private:
    std::optional<flow::DocumentBytes> document() const;
    int documentFile() const;

    Corvane& corvane_;
    bool wholeFolder_ = false;
    bool built_ = false;
    bool written_ = false; // a file of the folder written since the graph was made
    quint64 documentRevision_ = 0; // the revision of the document that the graph was made from
    QString language_;             // and the language of its texts
    bool madeWhole_ = false;
    flow::FlowGraph graph_;
    quint64 revision_ = 0;
    quint64 takenSerial_ = 0;
    quint64 acceptedSerial_ = 0;
};
