#pragma once

#include "folder/folder_scan.h"
#include "language/language.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The hand-overs of NPC scripts as a graph: a node per record in use, an edge per hand-over
// (bytes 18 and 19) from a record to the record that fires next. A hand-over to another
// character lands in that character's file NNN.npc of the same folder, whose records form a
// cluster of their own; one that lands nowhere (no such file, or an empty record) goes to a
// "missing" node that says what is wrong, as links reports it. Byte 18 = 0 hands over to the
// closest merc who sees the NPC (who then says the phrase of byte 19), 1 to the character
// itself, 255 to nobody.

namespace flow {

// Byte 18's special values as the game reads them.
inline constexpr int ClosestMerc = 0;
inline constexpr int Itself = 1;
inline constexpr int Nobody = 255;
// Byte 12: the approach of a record that only a hand-over fires.
inline constexpr int TriggerApproach = 10;
// Byte 14: no phrase.
inline constexpr int NoPhrase = 255;

// A file that nodes of the graph belong to.
struct FlowFile {
    QString path;           // as given, or its folder joined with its name
    QString name;           // the file's name: the cluster's caption
    std::optional<int> npc; // the character whose file it is (by its name NNN.npc)
    bool shown = false;     // asked for: every record in use is a node
    bool operator==(const FlowFile&) const = default;
};

enum class NodeKind {
    Record,      // a record in use of a file
    ClosestMerc, // the closest merc who sees the NPC, saying a phrase
    Missing,     // a hand-over that lands nowhere
};

struct FlowNode {
    NodeKind kind = NodeKind::Record;
    int file = -1;   // Record: the index of its file in FlowGraph::files
    int record = 0;  // Record: 1..50; ClosestMerc: byte 19 (the phrase); Missing: 0
    QString label;   // the lines drawn in the node
    QString toolTip; // Record: "Record #N" and its rule; else the label in one line
    bool unreachable = false; // Record: a trigger record that no record hands over to
    bool operator==(const FlowNode&) const = default;
};

struct FlowEdge {
    int from = 0; // node indexes
    int to = 0;
    bool operator==(const FlowEdge&) const = default;
};

struct FlowGraph {
    QList<FlowFile> files;
    QList<FlowNode> nodes;
    QList<FlowEdge> edges;
    QList<folder::ReadFailure> failures; // files that could not be used, in the order met

    // The node of record `record` of files[file], or -1.
    int nodeOf(int file, int record) const;
    // The index of the file with this path, or -1.
    int fileOf(const QString& path) const;
    bool operator==(const FlowGraph&) const = default;
};

// The editor's document: its bytes as they stand (unsaved changes included) stand for the
// file at `path`; an untitled document has no path and no folder.
struct DocumentBytes {
    QString path;
    QByteArray bytes;
};

// The graph of the NPC files that `paths` stand for (a folder for its NPC files in name order,
// any other path for a file), each with every record in use, plus the records of the other
// files of their folders that hand over to them or that they hand over to. `document`, when
// given, is shown first and read from its bytes, not from its file. Every NPC file of a shown
// file's folder is read, to tell which of its trigger records no one hands over to. The
// texts of the nodes are in the language in use, for the graph's dot text as for a window.
FlowGraph buildFlowGraph(const QStringList& paths, const std::optional<DocumentBytes>& document = std::nullopt,
                         language::Reader reader = language::Reader::Tool);

// The lines of a node: "#N", the approach and the phrase of byte 14 (`message`), each cut to
// a short length.
QString recordLabel(int record, const QString& approach, int message,
                    language::Reader reader = language::Reader::Tool);
// The caption of the closest-merc node.
QString closestMercText(int phrase, language::Reader reader = language::Reader::Tool);
// The tooltip's note on an unreachable record.
QString unreachableText(language::Reader reader = language::Reader::Tool);
// The tooltip's note on a trigger record that no record hands over to but the game's own code
// fires: `places`, where the engine does it.
QString engineFiresText(const QString& places);

} // namespace flow
