/*
 * Builds the graph of which NPC record hands over to which, together with the list of files that
 * could not be read. A Builder first turns the requested files, and the open document if there is
 * one, into record nodes, then draws the hand-overs leaving those files and the ones arriving from
 * other files of their folders, and last adds notes on records that never fire. The steps share
 * one cache of folder contents and several lookup tables that map a file, record or text to its
 * index in the graph, so each later step finds the nodes of the earlier ones. The functions at the
 * end look up finished graphs and word the labels and tooltips.
 */
#include "flow/flow_graph.h"

#include "tables/engine_triggers.h"

#include "document/npc_record.h"
#include "folder/folder_files.h"
#include "folder/folder_queries.h"
#include "language/language.h"
#include "semantics/never_fires.h"
#include "semantics/readings.h"
#include "semantics/record_rule.h"
#include "semantics/short_values.h"
#include "speech/phrase_file.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace flow {

namespace {

// Two numberings meet here and must not be mixed: byteAt takes the byte's own number, as in
// byteAt(bytes, 12), while shortFieldValue and fieldReading take these indexes, so byte 12 is
// field 7 for them.
constexpr int Byte12 = 7; // indexes in Fields
constexpr int Byte14 = 9;
constexpr int Byte19 = 14;
constexpr int LongestLine = 24;

// A text cut to a node's width, with an ellipsis where it was cut.
QString shortLine(const QString& text)
{
    // The ellipsis counts towards the limit: 24 characters stay as they are, while 30 become the
    // first 23 plus the ellipsis, 24 in all, or fewer when the cut leaves spaces to trim.
    if (text.size() <= LongestLine)
        return text;
    return text.left(LongestLine - 1).trimmed() + u'…';
}

// The key by which two spellings of a path are known as one file: a relative path and its absolute
// form give the same text. Symbolic links are not resolved.
QString identity(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The NPC files of one folder, each read at most once.
struct Folder {
    QString path;
    QStringList names;                            // every NPC file, in name order
    std::array<int, folder::LastNpc + 1> chosen;  // the name that stands for NNN.npc, or -1
    // Empty both before a read and after a failed one; `read` tells the two apart.
    QList<std::optional<QByteArray>> bytes;       // per name, once read
    QList<bool> read;
    QList<bool> shown;                            // per name: a file of the graph's own

    // A folder that cannot be listed gets no names, so each entry of `chosen` stays -1 and a
    // hand-over from it to another character finds no file.
    explicit Folder(const QString& folderPath, bool listable)
        : path(folderPath), names(listable ? folder::npcFileNames(folderPath) : QStringList())
    {
        chosen.fill(-1);
        for (int i = 0; i < names.size(); ++i) {
            const std::optional<int> n = folder::npcNumberOfFileName(names[i]);
            if (!n)
                continue;
            // With "060.NPC" at 0 and "060.npc" at 1, c becomes 0 and then 1. In the opposite
            // order the second name finds c taken and is not the exact name, so c stays.
            int& c = chosen[static_cast<size_t>(*n)];
            // "060.npc" itself when there is one; else the first of "060.NPC", "060.Npc", ...
            if (c < 0 || names[i] == folder::npcFileName(*n))
                c = i;
        }
        bytes.resize(names.size());
        read.resize(names.size());
        shown.resize(names.size());
    }

    QString pathOf(int i) const { return folder::joinedPath(path, names[i]); }
};

// Files and nodes are known by their positions in the graph's lists, which edges and lookup tables
// store. The lists may therefore only be appended to while building: removing or sorting entries
// would leave those numbers pointing at the wrong ones.
class Builder {
public:
    Builder(const std::optional<DocumentBytes>& document, language::Reader reader)
        : document_(document), reader_(reader)
    {
        // An untitled document leaves the key empty, and the comparisons with it test for that
        // first, so no file on disk is taken for it.
        if (document_ && !document_->path.isEmpty())
            documentKey_ = identity(document_->path);
    }

    FlowGraph graph;

    void showPaths(const QStringList& paths);
    void linkShownFiles();
    void markUnreachable();

private:
    // A file asked for, with the bytes it was shown from. The folder belongs to folders_, which
    // keeps it alive as long as the builder.
    struct Shown {
        int file;
        QByteArray bytes;
        Folder* folder; // none for an untitled document
        int nameIndex;  // its name in the folder's list, or -1
    };

    Folder* folderOf(const QString& path)
    {
        // Each Folder has its own heap allocation, so the pointers kept in Shown stay valid as
        // more folders are added.
        std::unique_ptr<Folder>& f = folders_[path];
        if (!f)
            f = std::make_unique<Folder>(path, folder::isReadableFolder(path));
        return f.get();
    }

    // The bytes of a file of the folder: the document's own when it is that file.
    const std::optional<QByteArray>& bytesOf(Folder& f, int i)
    {
        if (!f.read[i]) {
            // Set before the attempt, so that a file that fails is not read again on each later
            // call; the caller gets an empty optional and has to test it.
            f.read[i] = true;
            const QString path = f.pathOf(i);
            if (!documentKey_.isEmpty() && identity(path) == documentKey_) {
                f.bytes[i] = document_->bytes;
            } else {
                const NpcReadResult r = readNpcFile(path, ReadStamp::Skip);
                if (r.status == ReadStatus::Ok)
                    f.bytes[i] = r.bytes;
                else
                    fail(path, r.status, r.errorString);
            }
        }
        return f.bytes[i];
    }

    void fail(const QString& path, ReadStatus status, const QString& why)
    {
        // A file that showPaths could not read is tried again when bytesOf needs it, since the
        // folder cache has no note of the first attempt. This keeps it to one entry in the
        // failures.
        if (failed_.contains(identity(path)))
            return;
        failed_.insert(identity(path));
        graph.failures.append({path, false, status, why});
    }

    // Gives the file's index, adding the file on first sight. The path and name of the first call
    // are kept, and `shown` can only go from false to true, so being a hand-over's target does not
    // undo being asked for.
    int addFile(const QString& path, const QString& name, bool shown)
    {
        const QString key = identity(path);
        if (const auto at = fileIndex_.constFind(key); at != fileIndex_.cend()) {
            graph.files[*at].shown = graph.files[*at].shown || shown;
            return *at;
        }
        graph.files.append({path, name, folder::npcNumberOfFileName(name), shown});
        fileIndex_.insert(key, static_cast<int>(graph.files.size() - 1));
        return static_cast<int>(graph.files.size() - 1);
    }

    // Gives the node of a record, counted from 1, and makes it on the first call only; a later
    // call with the same file and number ignores `bytes`. The caller has to leave out empty
    // records, as nothing here tests for them.
    int recordNode(int file, int record, const NpcRecord& bytes)
    {
        // A record number, at most 50, fits the low eight bits: file 2, record 5 gives 2 * 256 + 5
        // = 517. nodeAt in markUnreachable builds the same key, so the two must change together.
        const qint64 key = (static_cast<qint64>(file) << 8) | record;
        if (const auto at = recordNodes_.constFind(key); at != recordNodes_.cend())
            return *at;
        const Cells cells = cellsOf(bytes);
        FlowNode node;
        node.kind = NodeKind::Record;
        node.file = file;
        node.record = record;
        node.label = recordLabel(record, shortFieldValue(Byte12, cells), byteAt(bytes, 14), reader_);
        node.toolTip = language::translate("Corvane", "Record #%1").arg(record);
        if (const QString rule = recordRule(bytes, graph.files[file].npc.value_or(-1), record - 1); !rule.isEmpty())
            node.toolTip += u'\n' + rule;
        // The phrases it says, where the character's phrase file is beside its script.
        if (const int phrase = byteAt(bytes, 14); phrase != 0xFF) {
            if (const std::optional<PhraseFile>& phrases = phrasesOf(file)) {
                // Byte 15 is the number of phrases, with 0 taken as 1: byte 14 = 12 and byte 15 =
                // 3 list phrases 12, 13 and 14. Numbers past the end of the phrase file are
                // skipped.
                for (int m = phrase; m < phrase + std::max(1, byteAt(bytes, 15)); ++m)
                    if (m < phrases->count())
                        node.toolTip += u'\n'
                                        + language::translate("Flow", "Фраза %1: «%2»")
                                              .arg(m)
                                              .arg(QString(phrases->text(m)).replace(u'\n', u' '));
            }
        }
        graph.nodes.append(node);
        const int index = static_cast<int>(graph.nodes.size() - 1);
        recordNodes_.insert(key, index);
        // The node keeps only texts, so byte 12 is stored aside for markUnreachable, which no
        // longer has the record at hand.
        approaches_.insert(index, byteAt(bytes, 12));
        return index;
    }

    // The phrases beside file `file`'s script (NNN.edt or NNN.edt.json), read once; none when
    // there are none or they cannot be read.
    const std::optional<PhraseFile>& phrasesOf(int file)
    {
        // The empty entry is made before the search, so a file without readable phrases is
        // remembered as such and not looked for again. A failure here is not listed in the graph's
        // failures; the tooltip just lacks the phrases. References to the entries hold because a
        // std::map does not move them.
        auto [at, fresh] = phrases_.try_emplace(file);
        if (fresh && !graph.files[file].path.isEmpty()) {
            const QFileInfo info(graph.files[file].path);
            auto [folder, listed] = phraseFolders_.try_emplace(info.path());
            if (listed)
                folder->second = std::make_unique<PhraseFolder>(info.path());
            if (const std::optional<QString> found = folder->second->beside(info.fileName())) {
                const PhraseRead read = readPhraseFile(*found, PhraseEncoding::Russian,
                                                       phraseMessageBytes(phraseKindOfFileName(QFileInfo(*found).fileName())),
                                                       PhraseStamp::Skip);
                if (read.ok())
                    at->second = read.file;
            }
        }
        return at->second;
    }

    // Nodes of one kind with the same text are one node: two records handing over to the closest
    // merc with phrase 7 point at the same ellipse, and phrase 8 gets another because the number
    // is part of the text.
    int specialNode(NodeKind kind, int phrase, const QString& text)
    {
        const QString key = QString::number(static_cast<int>(kind)) + u':' + text;
        if (const auto at = specialNodes_.constFind(key); at != specialNodes_.cend())
            return *at;
        FlowNode node;
        node.kind = kind;
        node.record = phrase;
        node.label = text;
        node.toolTip = QString(text).replace(u'\n', u' ');
        graph.nodes.append(node);
        const int index = static_cast<int>(graph.nodes.size() - 1);
        specialNodes_.insert(key, index);
        return index;
    }

    void addEdge(int from, int to)
    {
        // Both node indexes in one number, `from` in the upper 32 bits: an edge from 3 to 5 is 3 *
        // 2^32 + 5, distinct from the one from 5 to 3.
        const qint64 key = (static_cast<qint64>(from) << 32) | static_cast<quint32>(to);
        if (edges_.contains(key))
            return;
        edges_.insert(key);
        graph.edges.append({from, to});
    }

    void showFile(const QString& path, const QString& folderPath, const QString& name, QByteArray bytes,
                  bool untitled);
    void linkRecord(const Shown& from, int record, const NpcRecord& bytes);
    void linkFromFolder(const Shown& to);

    // A reference to the caller's optional, which must outlive the builder.
    const std::optional<DocumentBytes>& document_;
    language::Reader reader_;
    QString documentKey_;
    std::map<QString, std::unique_ptr<Folder>> folders_;
    std::map<int, std::optional<PhraseFile>> phrases_; // by file of the graph
    std::map<QString, std::unique_ptr<PhraseFolder>> phraseFolders_; // each folder listed once, by its path
    QHash<QString, int> fileIndex_;
    QHash<qint64, int> recordNodes_;
    QHash<QString, int> specialNodes_;
    // Byte 12 of each record node.
    QHash<int, int> approaches_; // by record node
    QSet<qint64> edges_;
    QSet<QString> failed_;
    QList<Shown> shown_;
};

// Makes a file one of the shown ones and gives each record in use a node. Linking comes later,
// from shown_, so it can rely on these nodes being there.
void Builder::showFile(const QString& path, const QString& folderPath, const QString& name, QByteArray bytes,
                       bool untitled)
{
    const int file = addFile(path, name, true);
    // The first showing wins. The document comes before the paths, so its unsaved bytes are kept
    // when its file is also named among them or lies in a named folder.
    for (const Shown& s : shown_)
        if (s.file == file)
            return;
    Folder* f = untitled ? nullptr : folderOf(folderPath);
    const int nameIndex = f ? static_cast<int>(f->names.indexOf(name)) : -1;
    if (f && nameIndex >= 0) { // read once: its folder hands out these bytes from now on
        f->read[nameIndex] = true;
        f->bytes[nameIndex] = bytes;
        f->shown[nameIndex] = true;
    }
    // `bytes` is moved away here, so the folder's copy has to be taken before, and the view below
    // is made over the stored bytes instead of the parameter.
    shown_.append({file, std::move(bytes), f, nameIndex});
    const NpcFileView view(shown_.constLast().bytes);
    for (int n = 1; n <= npc::RecordCount; ++n)
        if (const NpcRecord record = view.record(n); !folder::isEmptyRecord(record))
            recordNode(file, n, record);
}

void Builder::showPaths(const QStringList& paths)
{
    if (document_)
        showFile(document_->path.isEmpty() ? QString() : document_->path,
                 document_->path.isEmpty() ? QString() : folder::folderOfFile(document_->path),
                 QFileInfo(document_->path).fileName(), document_->bytes, document_->path.isEmpty());
    const auto showOne = [this](const QString& path, const QString& folderPath, const QString& name) {
        // The document has been shown by now, so showFile returns without a second copy. The test
        // is what keeps its file from being read from disk, and from being listed as a failure
        // when it cannot be.
        if (!documentKey_.isEmpty() && identity(path) == documentKey_) {
            showFile(path, folderPath, name, document_->bytes, false);
            return;
        }
        const NpcReadResult r = readNpcFile(path, ReadStamp::Skip);
        if (r.status != ReadStatus::Ok) {
            fail(path, r.status, r.errorString);
            return;
        }
        showFile(path, folderPath, name, r.bytes, false);
    };
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            showOne(path, folder::folderOfFile(path), info.fileName());
            continue;
        }
        // A folder that cannot be listed is reported as a folder, without an error text, and the
        // remaining paths are still handled.
        if (!folder::isReadableFolder(path)) {
            graph.failures.append({path, true, ReadStatus::ReadError, QString()});
            continue;
        }
        Folder* f = folderOf(path);
        // All names are shown, not only the chosen ones: "060.NPC" beside "060.npc" gets its own
        // cluster, though hand-overs to character 60 land in "060.npc".
        for (int i = 0; i < f->names.size(); ++i)
            showOne(f->pathOf(i), path, f->names[i]);
    }
}

// Draws the one hand-over a record can have, from byte 18 (to whom) and byte 19 (which record,
// counted from 0). Each way out leaves an edge to a record, an edge to a special node, or no edge
// when there is no target or its file cannot be read.
void Builder::linkRecord(const Shown& from, int record, const NpcRecord& bytes)
{
    const int source = recordNode(from.file, record, bytes);
    const int npc = byteAt(bytes, 18);
    const int r = byteAt(bytes, 19);
    // Also the bound for `chosen` below, which has no entry past LastNpc.
    if (npc == Nobody || npc > folder::LastNpc)
        return;
    if (npc == ClosestMerc) {
        addEdge(source, specialNode(NodeKind::ClosestMerc, r, closestMercText(r, reader_)));
        return;
    }

    // The file that the hand-over lands in, and its bytes.
    int file = from.file;
    const QByteArray* target = &from.bytes;
    QString targetName = graph.files[from.file].name;
    if (npc != Itself) {
        // An untitled document has no folder to look in, so its hand-overs to other characters end
        // in a missing node.
        const int chosen = from.folder ? from.folder->chosen[static_cast<size_t>(npc)] : -1;
        if (chosen < 0) {
            addEdge(source, specialNode(NodeKind::Missing, 0, folder::missingTargetText(npc, reader_)));
            return;
        }
        const std::optional<QByteArray>& bytesThere = bytesOf(*from.folder, chosen);
        if (!bytesThere)
            return; // its failure is reported
        targetName = from.folder->names[chosen];
        file = addFile(from.folder->pathOf(chosen), targetName, false);
        // Points into the folder's cache, whose lists keep their size once constructed, so adding
        // files and nodes does not invalidate it.
        target = &*bytesThere;
    }
    // Has to come before the range test: 255 is also past the last record and would otherwise be
    // drawn as a missing one.
    if (r == Nobody)
        return; // names no record
    if (r >= npc::RecordCount) {
        // A record past the 50 of a script, which the game would read from beyond its end:
        // what check says of byte 19.
        addEdge(source, specialNode(NodeKind::Missing, 0, fieldReading(Byte19, bytes)));
        return;
    }
    // Byte 19 counts from 0 and records from 1: a value of 4 lands on record 5, and 49 on record
    // 50, the last.
    const NpcRecord landing = NpcFileView(*target).record(r + 1);
    if (folder::isEmptyRecord(landing)) {
        // As links name it: the record counted from 1, as everywhere else.
        const QString text = (reader_ == language::Reader::Tool
                                  ? u"Record #%1 of %2 is empty"_s
                                  : language::translate("FolderQueries", "Пустая запись: Record #%1 файла %2"))
                                 .arg(QString::number(r + 1), npc == Itself ? targetName : folder::npcFileName(npc));
        addEdge(source, specialNode(NodeKind::Missing, 0, text));
        return;
    }
    addEdge(source, recordNode(file, r + 1, landing));
}

// The records of the folder's other files that hand over to this one.
void Builder::linkFromFolder(const Shown& to)
{
    const std::optional<int> self = graph.files[to.file].npc;
    // Hand-overs go by number, and the number stands for one file of the folder. A second spelling
    // such as "060.NPC" beside "060.npc", a file without a number and an untitled document are
    // left without incoming edges from here.
    if (!to.folder || !self || to.folder->chosen[static_cast<size_t>(*self)] != to.nameIndex)
        return;
    const NpcFileView own(to.bytes);
    for (int i = 0; i < to.folder->names.size(); ++i) {
        if (i == to.nameIndex || to.folder->shown[i])
            continue; // its own hand-overs are drawn already
        const QString path = to.folder->pathOf(i);
        const std::optional<QByteArray>& bytes = bytesOf(*to.folder, i);
        if (!bytes)
            continue;
        const NpcFileView view(*bytes);
        for (int n = 1; n <= npc::RecordCount; ++n) {
            const NpcRecord record = view.record(n);
            if (byteAt(record, 18) != *self || byteAt(record, 19) >= npc::RecordCount || folder::isEmptyRecord(record))
                continue;
            const int r = byteAt(record, 19);
            const NpcRecord landing = own.record(r + 1);
            if (folder::isEmptyRecord(landing))
                continue; // links reports it on that file
            // The file is added only once a landing is found, so files of the folder that do not
            // hand over to this one stay out of the graph on its account.
            const int file = addFile(path, to.folder->names[i], false);
            // The landing node exists since showFile, so only the source can be new here, and the
            // order in which the two arguments are evaluated does not affect the node numbers.
            addEdge(recordNode(file, n, record), recordNode(to.file, r + 1, landing));
        }
    }
}

// Follows hand-overs one step beyond the shown files. A record of another file that is landed on
// gets a node, but its own hand-over is drawn only if it leads back to a shown file, which the
// second loop finds.
void Builder::linkShownFiles()
{
    for (qsizetype s = 0; s < shown_.size(); ++s) {
        const Shown from = shown_[s];
        const NpcFileView view(from.bytes);
        for (int n = 1; n <= npc::RecordCount; ++n)
            if (const NpcRecord record = view.record(n); !folder::isEmptyRecord(record))
                linkRecord(from, n, record);
    }
    for (qsizetype s = 0; s < shown_.size(); ++s)
        linkFromFolder(shown_[s]);
}

// The records of the shown files that can never fire, as check judges them: each file within
// its folder (the open document's unsaved bytes where it is one of them), with the engine's own
// calls. A record the engine fires itself says where, whether or not it is marked.
void Builder::markUnreachable()
{
    // One set of scripts per folder, shared by its shown files. The untitled document's null
    // folder gets an empty set, so it is judged without any neighbours.
    std::map<const Folder*, reach::FolderScripts> scripts;
    for (const Shown& s : shown_) {
        const auto [at, fresh] = scripts.try_emplace(s.folder);
        if (!fresh || !s.folder)
            continue;
        Folder& f = *s.folder;
        for (int n = 0; n <= folder::LastNpc; ++n) {
            const int i = f.chosen[static_cast<size_t>(n)];
            if (i < 0)
                continue;
            // A file that cannot be read, or whose size is not exactly that of a script, is left
            // out, so its hand-overs do not count when the others are judged.
            if (const std::optional<QByteArray>& bytes = bytesOf(f, i); bytes && bytes->size() == npc::FileSize)
                at->second.add(*bytes, n);
        }
    }
    // The node of record `record` (0..49) of file `file`, when the graph has one.
    const auto nodeAt = [this](int file, int record) -> FlowNode* {
        // `record` counts from 0 here and the key from 1, hence the + 1. The pointer returned is
        // good only while no node is added, which holds throughout this method.
        const auto at = recordNodes_.constFind((static_cast<qint64>(file) << 8) | (record + 1));
        return at == recordNodes_.cend() ? nullptr : &graph.nodes[*at];
    };
    // The nodes some record of the graph hands over to.
    QList<bool> reached(graph.nodes.size(), false);
    // Needs the finished edges, so linkShownFiles must have run.
    for (const FlowEdge& e : graph.edges)
        reached[e.to] = true;
    for (const Shown& s : shown_) {
        if (!graph.files[s.file].shown)
            continue;
        const std::optional<int> npc = graph.files[s.file].npc;
        const reach::Script script = reach::scriptOf(s.bytes, npc.value_or(-1));
        const QList<reach::Finding> found = reach::scriptFindings(script, scripts[s.folder], folder::engineCalls());
        for (const reach::Finding& f : found) {
            if (!f.neverFires)
                continue;
            // The findings count records from 0, as nodeAt expects. Only the first never-fires
            // finding of a record reaches its tooltip.
            FlowNode* node = nodeAt(s.file, f.record);
            if (!node || node->unreachable)
                continue; // one reason is enough
            node->unreachable = true;
            node->toolTip += u'\n' + f.text;
        }
        if (!npc)
            continue;
        // A hand-over-only record that no record of the graph hands over to but the game fires.
        for (int r = 0; r < npc::RecordCount; ++r) {
            const auto calls = GameCodes::engineTriggersOf(*npc, r);
            FlowNode* node = calls.empty() ? nullptr : nodeAt(s.file, r);
            if (!node)
                continue;
            // The index is the distance from the start of the list, which works because nodeAt
            // points into that same list.
            const auto index = static_cast<int>(node - graph.nodes.data());
            // The note says that no record hands over here, so it is kept to records of approach
            // 10 without an incoming edge.
            if (reached[index] || approaches_.value(index) != TriggerApproach)
                continue;
            QStringList places;
            for (const GameCodes::EngineTrigger& call : calls)
                places.append(GameCodes::enginePlace(call));
            node->toolTip += u'\n' + engineFiresText(places.join(u", "_s));
        }
    }
}

} // namespace

int FlowGraph::nodeOf(int file, int record) const
{
    // The kind has to be tested, as other nodes use `record` too: the closest-merc node for phrase
    // 5 holds 5 there.
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes[i].kind == NodeKind::Record && nodes[i].file == file && nodes[i].record == record)
            return i;
    return -1;
}

// Compares absolute forms, so a file added by a relative path is also found by its absolute one,
// given the same working directory.
int FlowGraph::fileOf(const QString& path) const
{
    const QString key = identity(path);
    for (int i = 0; i < files.size(); ++i)
        if (identity(files[i].path) == key)
            return i;
    return -1;
}

// The order of the three steps is fixed: linking walks the files that showPaths collected, and the
// marking reads the edges that linking drew.
FlowGraph buildFlowGraph(const QStringList& paths, const std::optional<DocumentBytes>& document,
                         language::Reader reader)
{
    Builder builder(document, reader);
    builder.showPaths(paths);
    builder.linkShownFiles();
    builder.markUnreachable();
    // The graph is a member, not a local variable, so without std::move it would be copied.
    return std::move(builder.graph);
}

// Three lines, each text cut by itself, so a long approach does not push out the phrase. Message
// 255 gives the wording for no phrase, and 0 is a phrase like others.
QString recordLabel(int record, const QString& approach, int message, language::Reader)
{
    // The approach is in the language in use, and so is the phrase beside it.
    const QString phrase = message == NoPhrase ? language::translate("Flow", "без фразы")
                                               : language::translate("Flow", "фраза %1").arg(message);
    return u'#' + QString::number(record) + u'\n' + shortLine(approach) + u'\n' + shortLine(phrase);
}

QString closestMercText(int phrase, language::Reader)
{
    // The line breaks shape the label in its node; specialNode turns them into spaces for the
    // tooltip.
    return language::translate("Flow", "случайный наёмник,\nкоторый видит НПЦ,\nфраза %1").arg(phrase);
}

QString unreachableText(language::Reader)
{
    return reach::unreachedHandOverText();
}

// `places` goes in as one text: markUnreachable has already joined several places with commas.
QString engineFiresText(const QString& places)
{
    return language::translate("Flow", "Ни одна запись не передаёт сюда управление, но игра запускает эту запись сама: %1")
        .arg(places);
}

} // namespace flow
