// The hand-over graph of records: nodes, edges, missing and unreachable records, the closest
// merc and the character itself, a cluster per file; its dot text; its layout by Graphviz.

#include "flow/flow_dot.h"
#include "flow/flow_graph.h"
#include "speech/phrase_file.h"
#ifdef CORVANE_WITH_GRAPHVIZ
#include "flow/flow_layout.h"
#endif
#include "folder/folder_queries.h"
#include "folder/folder_scan.h"
#include "support/language_scope.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace flow;

namespace {

// A record that fires and hands over nowhere; a script sets its approach, phrase and
// hand-over (bytes 12, 14, 18, 19).
const int Quiet[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x01, 0x00, 0x0C, 0x01, 0xFF,
                       0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The two numbers count differently: record runs from 1, as the game's files are shown, while next
// holds the raw byte and counts from 0. So {1, 1, Itself, 2} is record #1 handing over to #3. Left
// out, npc and next describe a record that hands over to nobody.
struct Rec {
    int record;
    int approach;
    int npc = Nobody;
    int next = 0xFF;
};

// Builds the bytes of a whole file with only the listed records filled. Each record must lie
// between 1 and the last one that fits in npc::FileSize, since the write goes through a bare
// pointer with no range check. Record 3, for example, starts at offset 64, so its approach lands
// at 75, its character at 81 and its next record at 82.
QByteArray script(std::initializer_list<Rec> records)
{
    // Records that are not listed stay all zero, which is what makes them count as empty. The
    // tests of hand-overs to empty records depend on this fill.
    QByteArray bytes(npc::FileSize, '\0');
    for (const Rec& r : records) {
        char* at = bytes.data() + 32 * (r.record - 1);
        for (int b = 0; b < 32; ++b)
            at[b] = static_cast<char>(Quiet[b]);
        // These three bytes go in after the quiet pattern has been copied, because the copy covers
        // all 32 bytes and would wipe them out.
        at[11] = static_cast<char>(r.approach);
        at[17] = static_cast<char>(r.npc);
        at[18] = static_cast<char>(r.next);
    }
    return bytes;
}

// Each test gets its own folder, removed again with the fixture. That matters because the graph
// looks for other characters' files beside the file it is given, so leftovers from another test
// would change the edges.
class FlowGraphTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString put(const QString& name, const QByteArray& bytes)
    {
        // EXPECT rather than ASSERT, since a fatal assertion can only return from a void function
        // and this one returns a path.
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The bytes may still be buffered here; the QFile closes and flushes as it goes out of
        // scope, so the file is complete once the caller has the path.
        return file.fileName();
    }
};

// "057.npc#3" for a record node, "missing: TEXT", "merc: 5".
QString nameOf(const FlowGraph& g, int n)
{
    const FlowNode& node = g.nodes[n];
    switch (node.kind) {
    case NodeKind::Record:
        return g.files[node.file].name + u'#' + QString::number(node.record);
    case NodeKind::ClosestMerc:
        // For a merc node the record field holds the phrase number, not a record of a file, so no
        // file is looked up for it.
        return u"merc: "_s + QString::number(node.record);
    case NodeKind::Missing:
        return u"missing: "_s + node.label;
    }
    // Reached only by a value outside the three kinds. The switch has no default, so compilers
    // that check enum switches can point out a kind added later.
    return {};
}

// Sets make the comparisons independent of node order, but two nodes of the same name fall
// together, so a duplicate node does not show up here.
QSet<QString> nodeNames(const FlowGraph& g)
{
    QSet<QString> names;
    for (int n = 0; n < g.nodes.size(); ++n)
        names.insert(nameOf(g, n));
    return names;
}

// Repeated edges collapse here just as repeated nodes do; a test that cares about them must also
// look at g.edges.size().
QSet<QString> edgeNames(const FlowGraph& g)
{
    QSet<QString> names;
    for (const FlowEdge& e : g.edges)
        names.insert(nameOf(g, e.from) + u" -> "_s + nameOf(g, e.to));
    return names;
}

QSet<QString> unreachable(const FlowGraph& g)
{
    QSet<QString> names;
    for (int n = 0; n < g.nodes.size(); ++n)
        if (g.nodes[n].unreachable)
            names.insert(nameOf(g, n));
    return names;
}

// Both ways of pointing at the own file are tried: Itself, and the file's own number 57. Records
// 1, 6 and 9 are fired by no other record either, but only a trigger is marked for that, which
// leaves #5.
TEST_F(FlowGraphTest, OneFileHandsOverToItselfAndMarksTheTriggersNobodyFires)
{
    const QString file = put(u"057.npc"_s, script({
                                               {1, 1, Itself, 2},         // -> #3
                                               {3, TriggerApproach},      // fired by #1
                                               {5, TriggerApproach},      // fired by nobody
                                               {6, 2, 57, 6},             // its own number: -> #7
                                               {7, TriggerApproach},      // fired by #6
                                               {9, 4},                    // not a trigger: never unreachable
                                           }));
    const FlowGraph g = buildFlowGraph({file});
    ASSERT_EQ(g.files.size(), 1);
    EXPECT_TRUE(g.files[0].shown);
    EXPECT_EQ(g.files[0].npc, 57);
    EXPECT_EQ(nodeNames(g), (QSet<QString>{u"057.npc#1"_s, u"057.npc#3"_s, u"057.npc#5"_s, u"057.npc#6"_s,
                                           u"057.npc#7"_s, u"057.npc#9"_s}));
    EXPECT_EQ(edgeNames(g), (QSet<QString>{u"057.npc#1 -> 057.npc#3"_s, u"057.npc#6 -> 057.npc#7"_s}));
    EXPECT_EQ(unreachable(g), QSet<QString>{u"057.npc#5"_s});
    const int five = g.nodeOf(0, 5);
    EXPECT_TRUE(g.nodes[five].toolTip.contains(unreachableText()));
    // The line break after the number keeps the check exact: a label for #50 would not pass as #5.
    EXPECT_TRUE(g.nodes[five].label.startsWith(u"#5\n"_s));
    EXPECT_TRUE(g.failures.isEmpty());
}

// The game fires some trigger records from its own code: TriggerNPCRecord(MARIA, 8) in
// HandleNPCDoAction (Interface_Dialogue.cc) fires Maria's (#088) record 9; none fires her record 3.
TEST_F(FlowGraphTest, ATriggerRecordTheGameFiresItselfIsNotUnreachable)
{
    const QString file = put(u"088.npc"_s, script({
                                               {3, TriggerApproach}, // nobody fires it
                                               {9, TriggerApproach}, // the engine's MARIA, 8
                                           }));
    const FlowGraph g = buildFlowGraph({file});
    EXPECT_EQ(unreachable(g), QSet<QString>{u"088.npc#3"_s});
    const FlowNode& nine = g.nodes[g.nodeOf(0, 9)];
    EXPECT_FALSE(nine.toolTip.contains(unreachableText()));
    EXPECT_TRUE(nine.toolTip.contains(u"Interface_Dialogue.cc:2506 HandleNPCDoAction"_s)) << nine.toolTip;
    // The same record in another character's file is not the game's.
    const QString other = put(u"087.npc"_s, script({{9, TriggerApproach}}));
    EXPECT_EQ(unreachable(buildFlowGraph({other})), QSet<QString>{u"087.npc#9"_s});
}

// The dot text's words follow the language in use, as the approach beside them does.
TEST_F(FlowGraphTest, TheNodesTextsAreInTheLanguageInUse)
{
    const QString file = put(u"057.npc"_s, script({{5, TriggerApproach}, {6, 1, ClosestMerc, 7}}));
    const auto texts = [&] {
        const FlowGraph g = buildFlowGraph({file});
        QString all;
        for (const FlowNode& n : g.nodes)
            all += n.label + u'\n' + n.toolTip + u'\n';
        return all;
    };
    const QString russian = texts();
    EXPECT_TRUE(russian.contains(u"фраза 12"_s)) << russian;
    EXPECT_TRUE(russian.contains(u"Запись не сработает никогда"_s)) << russian;
    EXPECT_FALSE(russian.contains(u"phrase"_s)) << russian;
    EXPECT_FALSE(russian.contains(u"never fires"_s)) << russian;
    const LanguageScope english(u"en"_s);
    const QString inEnglish = texts();
    EXPECT_TRUE(inEnglish.contains(u"phrase 12"_s)) << inEnglish;
    EXPECT_TRUE(inEnglish.contains(u"Never fires"_s)) << inEnglish;
    EXPECT_FALSE(hasCyrillic(inEnglish)) << inEnglish;
}

// The two extra files are decoys. Record 4 hands over to Itself with next 0; read as character
// one, it would land on the trigger in 001.npc instead of 057.npc#1.
TEST_F(FlowGraphTest, ClosestMercAndItselfAreNotTheFilesOfCharactersZeroAndOne)
{
    // 000.npc and 001.npc exist, but bytes 18 = 00 and 01 never land there.
    put(u"000.npc"_s, script({{1, TriggerApproach}}));
    put(u"001.npc"_s, script({{1, TriggerApproach}}));
    const QString file = put(u"057.npc"_s, script({
                                               {1, 1, ClosestMerc, 5},
                                               {2, 1, ClosestMerc, 5}, // the same phrase: the same node
                                               {3, 1, ClosestMerc, 9},
                                               {4, 1, Itself, 0},      // -> #1
                                           }));
    const FlowGraph g = buildFlowGraph({file});
    // One file in the graph shows that neither decoy was drawn in.
    EXPECT_EQ(g.files.size(), 1);
    EXPECT_EQ(edgeNames(g), (QSet<QString>{u"057.npc#1 -> merc: 5"_s, u"057.npc#2 -> merc: 5"_s,
                                           u"057.npc#3 -> merc: 9"_s, u"057.npc#4 -> 057.npc#1"_s}));
    for (const FlowNode& node : g.nodes)
        if (node.kind == NodeKind::ClosestMerc) {
            // The byte is kept as it stands for a merc: 5 gives phrase 5, whereas for a file it
            // would be counted from 0 and give record #6.
            EXPECT_EQ(node.label, closestMercText(node.record));
        }
}

// The grey "never fires" of a record is check's: a record passed over for an earlier one with
// the same approach is marked with that reason; a hand-over to it from another file of the
// folder makes the same record reachable again.
TEST_F(FlowGraphTest, NeverFiresIsWhatCheckFindsInTheFolder)
{
    // Approach 0 twice: #2 is passed over for #1 on every approach it is chosen on.
    const QString file = put(u"061.npc"_s, script({{1, 0}, {2, 0}, {3, 3}}));
    const FlowGraph alone = buildFlowGraph({file});
    EXPECT_EQ(unreachable(alone), QSet<QString>{u"061.npc#2"_s});
    const FlowNode& two = alone.nodes[alone.nodeOf(alone.fileOf(file), 2)];
    EXPECT_TRUE(two.toolTip.contains(u"Record #1"_s)) << two.toolTip.toStdString();

    // Another file of the folder hands over to it (record 1 of the game's): it fires then.
    put(u"062.npc"_s, script({{1, 1, 61, 1}}));
    EXPECT_TRUE(unreachable(buildFlowGraph({file})).isEmpty());
}

// A record's node quotes the phrases it says when the character's phrase file is beside its
// script; without one the tooltip has the rule alone.
TEST_F(FlowGraphTest, TheTooltipsQuoteThePhrasesBesideTheScript)
{
    const QString file = put(u"063.npc"_s, script({{1, 1}})); // says phrase 12 (byte 14 = 0C)
    const auto tooltip = [&] {
        const FlowGraph g = buildFlowGraph({file});
        return g.nodes[g.nodeOf(g.fileOf(file), 1)].toolTip;
    };
    EXPECT_FALSE(tooltip().contains(u"«"_s)) << tooltip().toStdString();
    PhraseFile phrases(PhraseEncoding::Russian, 480);
    for (int m = 0; m <= 12; ++m)
        phrases.append(m == 12 ? u"Привет, наёмник"_s : u"-"_s);
    QFile edt(dir.filePath(u"063.edt"_s));
    ASSERT_TRUE(edt.open(QIODevice::WriteOnly));
    ASSERT_EQ(edt.write(phrases.edtBytes()), phrases.edtBytes().size());
    edt.close();
    EXPECT_TRUE(tooltip().contains(u"Фраза 12: «Привет, наёмник»"_s)) << tooltip().toStdString();
}

TEST_F(FlowGraphTest, OtherCharactersRecordsAreNodesOfTheirOwnFile)
{
    put(u"060.npc"_s, script({{1, TriggerApproach}, {2, TriggerApproach}, {3, 1, 57, 1}}));
    put(u"070.NPC"_s, script({{4, TriggerApproach}}));
    const QString file = put(u"057.npc"_s, script({
                                               {1, 1, 60, 0},  // -> 060.npc#1
                                               {2, TriggerApproach}, // fired by 060.npc#3
                                               {3, 2, 70, 3},  // -> 070.NPC#4 (any letter case)
                                           }));
    const FlowGraph g = buildFlowGraph({file});
    EXPECT_EQ(nodeNames(g), (QSet<QString>{u"057.npc#1"_s, u"057.npc#2"_s, u"057.npc#3"_s, u"060.npc#1"_s,
                                           u"060.npc#3"_s, u"070.NPC#4"_s}));
    EXPECT_EQ(edgeNames(g), (QSet<QString>{u"057.npc#1 -> 060.npc#1"_s, u"057.npc#3 -> 070.NPC#4"_s,
                                           u"060.npc#3 -> 057.npc#2"_s}));
    // Only the asked-for file is shown whole and judged for unreachable records.
    EXPECT_TRUE(unreachable(g).isEmpty());
    for (const FlowFile& f : g.files)
        EXPECT_EQ(f.shown, f.name == u"057.npc"_s) << f.name;
    // Each file's nodes are its own.
    for (const FlowNode& node : g.nodes)
        if (node.kind == NodeKind::Record) {
            EXPECT_LT(node.file, g.files.size());
        }
}

TEST_F(FlowGraphTest, HandOversThatLandNowhereAreTheMissingFindingsOfLinksAndCheck)
{
    put(u"060.npc"_s, script({{1, TriggerApproach}}));
    const QString file = put(u"057.npc"_s, script({
                                               {1, 1, 61, 0},        // no 061.npc
                                               {2, 1, 61, 3},        // the same finding: the same node
                                               {3, 1, 60, 4},        // record 5 of 060.npc is empty
                                               {4, 1, Itself, 11},   // record 12 of its own is empty
                                               {5, 1, 60, 0},        // lands
                                               {6, 1, 60, 49},       // record 50 of 060.npc is empty
                                               {7, 1, 60, 50},       // no record 51 in any file
                                               {8, 1, Itself, 0xC8}, // nor a record 201
                                               {9, 1, 61, 50},       // no 061.npc comes first
                                               {10, 1, 60, 0xFF},    // names no record: no edge
                                           }));
    const FlowGraph g = buildFlowGraph({file});
    QSet<QString> missing;
    for (const FlowNode& node : g.nodes)
        if (node.kind == NodeKind::Missing)
            missing.insert(node.label);
    // Byte 19 past the 50 records is check's finding (links leaves it to check).
    const folder::ScanReport check = folder::FolderScan::check({file}).run();
    std::map<int, QString> checked; // by record
    for (const folder::FolderResult& r : check.results)
        if (r.heading() == Fields[14].headingText())
            checked[r.record] = r.text;
    ASSERT_TRUE(checked.contains(7) && checked.contains(8));
    EXPECT_NE(checked[7], checked[8]);
    const QSet<QString> pastTheEnd{checked[7], checked[8]};
    EXPECT_EQ(missing, (QSet<QString>{folder::missingTargetText(61), folder::emptyTargetText(60, 4),
                                      folder::emptyTargetText(57, 11), folder::emptyTargetText(60, 49)})
                           + pastTheEnd);
    // Every finding of links for the hand-overs to other characters is a missing node (links
    // takes byte 18 = 01 for character 1, where the game means the character itself).
    const folder::ScanReport links = folder::FolderScan::links({file}).run();
    QSet<QString> found;
    for (const folder::FolderResult& r : links.results)
        if (r.record != 4 && r.record != 8)
            found.insert(r.text);
    EXPECT_EQ(found, (QSet<QString>{folder::missingTargetText(61), folder::emptyTargetText(60, 4),
                                    folder::emptyTargetText(60, 49)}));
    EXPECT_TRUE(missing.contains(found));
    EXPECT_EQ(edgeNames(g),
              (QSet<QString>{u"057.npc#1 -> missing: "_s + folder::missingTargetText(61),
                             u"057.npc#2 -> missing: "_s + folder::missingTargetText(61),
                             u"057.npc#3 -> missing: "_s + folder::emptyTargetText(60, 4),
                             u"057.npc#4 -> missing: "_s + folder::emptyTargetText(57, 11),
                             u"057.npc#5 -> 060.npc#1"_s,
                             u"057.npc#6 -> missing: "_s + folder::emptyTargetText(60, 49),
                             u"057.npc#7 -> missing: "_s + checked[7],
                             u"057.npc#8 -> missing: "_s + checked[8],
                             u"057.npc#9 -> missing: "_s + folder::missingTargetText(61)}));
    EXPECT_EQ(g.edges.size(), 9);
}

TEST_F(FlowGraphTest, AWholeFolderIsACLusterPerFileWithEveryHandOverOnce)
{
    put(u"057.npc"_s, script({{1, 1, 60, 0}, {2, TriggerApproach}}));
    // Record 1 is a trigger that is fired by 057.npc#1 and itself fires 057.npc#2, so the two
    // files point at each other. Record 3 is fired by nobody.
    put(u"060.npc"_s, script({{1, TriggerApproach, 57, 1}, {3, TriggerApproach}}));
    put(u"notes.npc"_s, script({{1, 1, 57, 0}})); // a file of no character can hand over too
    const FlowGraph g = buildFlowGraph({dir.path()});
    QStringList files;
    for (const FlowFile& f : g.files) {
        files.append(f.name);
        EXPECT_TRUE(f.shown);
    }
    // Compared as a list, so the order of the files, by name, is part of what is checked.
    EXPECT_EQ(files, (QStringList{u"057.npc"_s, u"060.npc"_s, u"notes.npc"_s}));
    EXPECT_EQ(edgeNames(g), (QSet<QString>{u"057.npc#1 -> 060.npc#1"_s, u"060.npc#1 -> 057.npc#2"_s,
                                           u"notes.npc#1 -> 057.npc#1"_s}));
    // The set above would hide an edge entered twice, for instance once from each of the two files
    // it joins; the plain count does not.
    EXPECT_EQ(g.edges.size(), 3);
    // Every file is shown in a folder graph, so triggers are judged in all of them, unlike in the
    // graph of a single file.
    EXPECT_EQ(unreachable(g), QSet<QString>{u"060.npc#3"_s});
    // The dot text: one cluster per file, each record node inside its own.
    const QByteArray dot = dotText(g);
    // The space and brace after the name keep a longer cluster name that begins with the same
    // characters from being counted too.
    for (int f = 0; f < g.files.size(); ++f)
        EXPECT_EQ(dot.count(QByteArray("subgraph " + clusterName(f) + " {")), 1);
}

// The dot text handed on in pieces, as the tool writes it: whatever the piece size, the
// pieces make the whole text, each ends a line, and each but the last is at least that size.
TEST_F(FlowGraphTest, TheDotTextInPiecesIsTheWholeText)
{
    for (int f = 0; f < 12; ++f) {
        QByteArray bytes = script({});
        for (int r = 1; r <= 10; ++r) {
            const Rec rec = r % 3 == 0 ? Rec{r, 1, 100 + (f + r) % 12, r % 5} : Rec{r, r % 2 ? TriggerApproach : 2};
            bytes.replace(32 * (r - 1), 32, script({rec}).mid(32 * (r - 1), 32));
        }
        put(u"%1.npc"_s.arg(100 + f), bytes);
    }
    const FlowGraph g = buildFlowGraph({dir.path()});
    const QByteArray whole = dotText(g);
    ASSERT_GT(whole.size(), 4000);
    for (const qsizetype pieceSize : {qsizetype(1), qsizetype(700), qsizetype(64 * 1024), qsizetype(1) << 30}) {
        QList<QByteArray> pieces;
        writeDotText(g, pieceSize, [&](QByteArrayView piece) { pieces.append(piece.toByteArray()); });
        EXPECT_EQ(pieces.join(), whole) << pieceSize;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(pieces[i].endsWith('\n')) << pieceSize << " piece " << i;
            if (i + 1 < pieces.size()) {
                EXPECT_GE(pieces[i].size(), pieceSize) << pieceSize << " piece " << i;
            }
        }
        if (pieceSize == 1) { // a piece a node or an edge
            EXPECT_GE(pieces.size(), g.nodes.size() + g.edges.size());
        }
        if (pieceSize >= whole.size()) {
            EXPECT_EQ(pieces.size(), 1);
        }
    }
}

TEST_F(FlowGraphTest, TheDocumentsOwnBytesStandForItsFile)
{
    const QString file = put(u"057.npc"_s, script({{1, 1, Itself, 1}, {2, TriggerApproach}}));
    // Unsaved: record 1 hands over to record 3 instead, which fires nothing.
    const QByteArray edited = script({{1, 1, Itself, 2}, {2, TriggerApproach}, {3, TriggerApproach}});
    const FlowGraph g = buildFlowGraph({dir.path()}, DocumentBytes{file, edited});
    // The document's bytes replace those read from the folder; they must not add a second cluster
    // for the same path.
    EXPECT_EQ(g.files.size(), 1);
    EXPECT_EQ(edgeNames(g), QSet<QString>{u"057.npc#1 -> 057.npc#3"_s});
    // On disk #2 is fired by #1, so this result can only come from the unsaved bytes.
    EXPECT_EQ(unreachable(g), QSet<QString>{u"057.npc#2"_s});

    // An untitled document has no folder: every other character is missing.
    const FlowGraph untitled = buildFlowGraph({}, DocumentBytes{QString(), script({{1, 1, 60, 0}})});
    // With an empty path the file has no name, which is why the tail is plain "#1".
    EXPECT_EQ(edgeNames(untitled), QSet<QString>{u"#1 -> missing: "_s + folder::missingTargetText(60)});
}

TEST_F(FlowGraphTest, FilesThatCannotBeReadAreReportedOnceAndLeftOut)
{
    put(u"060.npc"_s, QByteArray(100, '\0')); // not 1600 bytes: a target that cannot be read
    // Two hand-overs to the same unreadable file, to show that it is reported once and not once
    // per link.
    const QString file = put(u"057.npc"_s, script({{1, 1, 60, 0}, {2, 1, 60, 1}}));
#ifdef Q_OS_WIN
    put(u"fifo.npc"_s, QByteArray(3, '\0')); // no FIFOs there: a file of the wrong size
#else
    // Opening a FIFO for reading normally waits until someone writes to it, so code that simply
    // opened this entry would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(u"fifo.npc"_s)).constData(), 0600), 0);
#endif
    const FlowGraph g = buildFlowGraph({file, dir.filePath(u"fifo.npc"_s), dir.filePath(u"gone.npc"_s)});
    QStringList failed;
    for (const folder::ReadFailure& f : g.failures)
        failed.append(QFileInfo(f.path).fileName());
    // The order is checked as well: the paths asked for come first, as given, then the target
    // 060.npc found through the records.
    EXPECT_EQ(failed, (QStringList{u"fifo.npc"_s, u"gone.npc"_s, u"060.npc"_s}));
    EXPECT_EQ(g.files.size(), 1);
    // A target that exists but cannot be read gives neither a landing nor a missing node, because
    // nothing is known about its records.
    EXPECT_TRUE(g.edges.isEmpty());
}

TEST(FlowDotTest, TheDotTextOfAFixtureFileIsItsGoldenFile)
{
    const QString folder = QStringLiteral(CORVANE_FIXTURES_DIR "/flow");
    QFile golden(folder + u"/057.dot"_s);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray dot = dotText(buildFlowGraph({folder + u"/057.npc"_s}));
    // An exact comparison, line ends included, so any intended change to the dot text needs the
    // golden file changed with it. Converted to std::string, a mismatch is printed as readable
    // text.
    EXPECT_EQ(dot.toStdString(), golden.readAll().toStdString());
}

TEST(FlowDotTest, QuotedTextsKeepQuotesBackslashesAndLineBreaks)
{
    EXPECT_EQ(quoted(u"a\"b\\c\nd"_s), QByteArray("\"a\\\"b\\\\c\\nd\""));
    EXPECT_EQ(quoted(u"Фраза"_s), "\"" + u"Фраза"_s.toUtf8() + "\"");
}

// What Graphviz would read as something else, or what no picture can show as it is, is
// escaped: "&#65;" would be drawn "A", a control character would make an SVG ill-formed.
TEST(FlowDotTest, QuotedTextsEscapeEntitiesAndControlCharacters)
{
    struct Case {
        QString text;
        QByteArray dot;
    };
    const Case cases[] = {
        {u"&#65;&#x42;.npc"_s, "\"&amp;#65;&amp;#x42;.npc\""},
        {u"a&b"_s, "\"a&amp;b\""},
        {u"a\x01" u"b"_s, "\"a\xe2\x90\x81" "b\""},
        {u"tab\there"_s, "\"tab\xe2\x90\x89here\""},
        {u"del\x7f"_s, "\"del\xe2\x90\xa1\""},
        {u"line\r\nbreak"_s, "\"line\\nbreak\""},
        {u"<b>"_s, "\"<b>\""},
        {u"Фраза №1 \U0001F600"_s, "\"" + u"Фраза №1 \U0001F600"_s.toUtf8() + "\""},
        {QString(QChar(0xD800)) + u"x"_s, "\"\xef\xbf\xbdx\""}, // a lone surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(quoted(c.text), c.dot) << c.text;
    // A file's caption shows a line break in its name as its picture, on one line.
    EXPECT_EQ(shownName(u"a\nb\x1f.npc"_s), u"a\u240Ab\u241F.npc"_s);
    EXPECT_EQ(shownName(u"Фраза 057.npc"_s), u"Фраза 057.npc"_s);
}

#ifdef CORVANE_WITH_GRAPHVIZ
// Every node placed, inside its file's cluster, overlapping no other; every edge routed from
// its tail's box to its head's.
void expectLaidOut(const FlowGraph& g, const FlowLayout& layout)
{
    ASSERT_TRUE(layout.ok) << layout.error;
    ASSERT_EQ(layout.nodes.size(), g.nodes.size());
    EXPECT_EQ(layout.edges.size(), g.edges.size());
    EXPECT_EQ(layout.clusters.size(), g.files.size());
    std::map<int, QRectF> clusters;
    for (const ClusterBox& c : layout.clusters)
        clusters[c.file] = c.rect;
    for (int n = 0; n < g.nodes.size(); ++n) {
        const QRectF& r = layout.nodes[n];
        EXPECT_FALSE(r.isEmpty());
        EXPECT_TRUE(layout.bounds.adjusted(-1, -1, 1, 1).contains(r)) << n;
        if (g.nodes[n].kind == NodeKind::Record) {
            EXPECT_TRUE(clusters[g.nodes[n].file].adjusted(-1, -1, 1, 1).contains(r)) << n;
        }
        for (int m = n + 1; m < g.nodes.size(); ++m)
            EXPECT_FALSE(r.intersects(layout.nodes[m])) << n << " " << m;
    }
    // An edge starts at its tail's box and ends (with its arrow) at its head's.
    for (const EdgeRoute& e : layout.edges) {
        ASSERT_GE(e.bezier.size(), 4);
        EXPECT_TRUE(layout.nodes[e.from].adjusted(-2, -2, 2, 2).contains(e.bezier.first()));
        const QPointF end = e.arrow ? e.tip : e.bezier.last();
        EXPECT_TRUE(layout.nodes[e.to].adjusted(-2, -2, 2, 2).contains(end));
    }
}

TEST(FlowLayoutTest, GraphvizPlacesEveryNodeInsideItsClusterAndRoutesEveryEdge)
{
    const QString folder = QStringLiteral(CORVANE_FIXTURES_DIR "/flow");
    const FlowGraph g = buildFlowGraph({folder});
    const FlowLayout layout = layoutFlow(g);
    expectLaidOut(g, layout);
    for (const EdgeRoute& e : layout.edges)
        EXPECT_FALSE(e.betweenBlocks);
}

// A folder too large for one run of dot: its files are laid out one by one and set out in
// rows, not side by side in one strip, with no file's cluster over another's.
TEST_F(FlowGraphTest, ALargeFolderIsLaidOutAFileAtATimeInRows)
{
    constexpr int Files = 30;
    for (int f = 0; f < Files; ++f) {
        QByteArray bytes = script({});
        for (int r = 1; r <= 16; ++r) {
            const Rec rec = r % 5 == 0   ? Rec{r, 1, 100 + (f + r) % Files, r % 7} // another file
                            : r % 7 == 0 ? Rec{r, 1, 100 + (f + 1) % Files, 40}    // its empty record
                            : r % 4 == 0 ? Rec{r, 1, Itself, r}                    // the next one
                                         : Rec{r, r % 3 == 0 ? TriggerApproach : 2};
            bytes.replace(32 * (r - 1), 32, script({rec}).mid(32 * (r - 1), 32));
        }
        put(u"%1.npc"_s.arg(100 + f), bytes);
    }
    const FlowGraph g = buildFlowGraph({dir.path()});
    ASSERT_GT(g.nodes.size(), LargeGraph);
    const FlowLayout layout = layoutFlow(g);
    expectLaidOut(g, layout);
    for (const ClusterBox& a : layout.clusters)
        for (const ClusterBox& b : layout.clusters)
            if (a.file != b.file) {
                EXPECT_FALSE(a.rect.intersects(b.rect)) << a.file << " " << b.file;
            }
    EXPECT_LT(layout.bounds.width(), 4 * layout.bounds.height());
    EXPECT_LT(layout.bounds.height(), 2 * layout.bounds.width());
    // The SVG draws the same picture, not one run of dot over the whole.
    const QByteArray svg = renderFlow(g, u"svg"_s);
    const qsizetype at = svg.indexOf("<svg width=\"");
    ASSERT_GE(at, 0) << svg.left(300).toStdString();
    const QList<QByteArray> size = svg.mid(at).split('"');
    ASSERT_GE(size.size(), 4);
    // (Its box is the layout's with a small margin.)
    EXPECT_NEAR(size[1].chopped(2).toDouble(), layout.bounds.width(), 20) << size[1].toStdString();
    EXPECT_NEAR(size[3].chopped(2).toDouble(), layout.bounds.height(), 20) << size[3].toStdString();
    // The hand-overs between files are routed between the blocks; those within one by dot.
    for (const EdgeRoute& e : layout.edges) {
        const FlowNode& from = g.nodes[e.from];
        const FlowNode& to = g.nodes[e.to];
        if (to.kind == NodeKind::Record) {
            EXPECT_EQ(e.betweenBlocks, from.file != to.file) << nameOf(g, e.from) << " -> " << nameOf(g, e.to);
        }
    }
}

// The texts of an SVG's <text> elements, or a failure when it is not well-formed XML.
::testing::AssertionResult svgTexts(const QByteArray& svg, QStringList& texts)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text"_s)
            texts.append(xml.readElementText());
    if (xml.hasError())
        return ::testing::AssertionFailure() << "line " << xml.lineNumber() << ": " << xml.errorString().toStdString();
    return ::testing::AssertionSuccess();
}

// The width and height of a PNG, from its header.
QSize pngSize(const QByteArray& png)
{
    if (png.size() < 24 || !png.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    const auto word = [&](int at) {
        return (static_cast<uchar>(png[at]) << 24) | (static_cast<uchar>(png[at + 1]) << 16)
               | (static_cast<uchar>(png[at + 2]) << 8) | static_cast<uchar>(png[at + 3]);
    };
    return QSize(word(16), word(20));
}

// A file's name with a control character, or with what looks like XML's references, is drawn
// as itself, and the SVG stays well-formed.
TEST_F(FlowGraphTest, FileNamesAreDrawnAsThemselvesInAWellFormedPicture)
{
    const QByteArray bytes = script({{1, 2}, {2, TriggerApproach}, {3, 2, Itself, 2}});
    put(u"&#65;&#x42;.npc"_s, bytes);
#ifdef Q_OS_WIN
    // Windows' file names hold no control character, nor < > "
    const QString odd = u"a & b.npc"_s;
    const QString oddDrawn = odd;
#else
    const QString odd = u"a\x01" u"b <\"&\">.npc"_s;
    const QString oddDrawn = u"a\u2401b <\"&\">.npc"_s;
#endif
    put(odd, bytes);
    const FlowGraph g = buildFlowGraph({dir.path()});
    ASSERT_EQ(g.files.size(), 2);
    QStringList texts;
    ASSERT_TRUE(svgTexts(renderFlow(g, u"svg"_s), texts));
    EXPECT_TRUE(texts.contains(u"&#65;&#x42;.npc"_s)) << texts.join(u" | "_s);
    EXPECT_TRUE(texts.contains(oddDrawn)) << texts.join(u" | "_s);
    EXPECT_FALSE(texts.contains(u"AB.npc"_s));
    QString why;
    EXPECT_TRUE(renderFlow(g, u"png"_s, &why).startsWith("\x89PNG")) << why;
}

// A folder of a few files whose records hand over to no one: dot alone would set every
// record side by side in one strip; the files are packed in rows instead.
TEST_F(FlowGraphTest, ASmallFolderIsPackedInRowsNotOneStrip)
{
    for (int f = 0; f < 10; ++f) {
        QByteArray bytes(npc::FileSize, '\0');
        for (int r = 1; r <= 21; ++r)
            bytes.replace(32 * (r - 1), 32, script({{r, r % 3 == 0 ? 1 : 2}}).mid(32 * (r - 1), 32));
        put(u"%1.npc"_s.arg(100 + f), bytes);
    }
    const FlowGraph g = buildFlowGraph({dir.path()});
    ASSERT_EQ(g.nodes.size(), 210);
    ASSERT_LE(g.nodes.size(), LargeGraph);
    const FlowLayout layout = layoutFlow(g);
    expectLaidOut(g, layout);
    EXPECT_LT(layout.bounds.width(), 4 * layout.bounds.height()) << layout.bounds.width() << "x" << layout.bounds.height();
    for (const ClusterBox& a : layout.clusters)
        for (const ClusterBox& b : layout.clusters)
            if (a.file != b.file) {
                EXPECT_FALSE(a.rect.intersects(b.rect)) << a.file << " " << b.file;
            }
}

// A graph over LargeGraph nodes: the same SVG every time, and a PNG larger than image viewers
// open scaled down to MaxPictureSide, with a note saying so.
TEST_F(FlowGraphTest, ALargePictureIsTheSameEveryTimeAndItsPngIsScaledToFit)
{
    constexpr int Files = 100;
    for (int f = 0; f < Files; ++f) {
        QByteArray bytes(npc::FileSize, '\0');
        for (int r = 1; r <= 20; ++r) {
            const Rec rec = r % 5 == 0 ? Rec{r, 1, 100 + (f + r) % Files, r % 7} : Rec{r, r % 3 == 0 ? TriggerApproach : 2};
            bytes.replace(32 * (r - 1), 32, script({rec}).mid(32 * (r - 1), 32));
        }
        put(u"%1.npc"_s.arg(100 + f), bytes);
    }
    const FlowGraph g = buildFlowGraph({dir.path()});
    ASSERT_GT(g.nodes.size(), LargeGraph);
    const QByteArray svg = renderFlow(g, u"svg"_s);
    QStringList texts;
    ASSERT_TRUE(svgTexts(svg, texts));
    EXPECT_EQ(renderFlow(buildFlowGraph({dir.path()}), u"svg"_s), svg);

    const FlowLayout layout = layoutFlow(g);
    ASSERT_GT(std::max(layout.bounds.width(), layout.bounds.height()) * 96 / 72, MaxPictureSide);
    QString why;
    QString note = u"not set"_s;
#ifdef Q_OS_WIN
    // Graphviz's GDI+ plugin draws no bitmap at fewer dots an inch: a picture over the limit is
    // refused with its size, SVG suggested.
    EXPECT_TRUE(renderFlow(g, u"png"_s, &why, &note).isEmpty());
    EXPECT_TRUE(why.contains(u"SVG"_s)) << why.toStdString();
    EXPECT_TRUE(why.contains(u"8000"_s)) << why.toStdString();
    return;
#endif
    const QByteArray png = renderFlow(g, u"png"_s, &why, &note);
    const QSize size = pngSize(png);
    ASSERT_TRUE(size.isValid()) << why;
    EXPECT_LE(std::max(size.width(), size.height()), MaxPictureSide);
    EXPECT_GE(std::max(size.width(), size.height()), MaxPictureSide * 95 / 100);
    EXPECT_TRUE(note.contains(u"%1x%2"_s.arg(size.width()).arg(size.height()))) << note;
    // A picture within the limit says nothing.
    const FlowGraph small = buildFlowGraph({QStringLiteral(CORVANE_FIXTURES_DIR "/flow/057.npc")});
    EXPECT_TRUE(pngSize(renderFlow(small, u"png"_s, &why, &note)).isValid());
    EXPECT_TRUE(note.isEmpty()) << note;
}

TEST(FlowLayoutTest, GraphvizRendersSvgAndPng)
{
    const FlowGraph g = buildFlowGraph({QStringLiteral(CORVANE_FIXTURES_DIR "/flow/057.npc")});
    const QByteArray svg = renderFlow(g, u"svg"_s);
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains("057.npc"));
    const QByteArray png = renderFlow(g, u"png"_s);
    // These are the eight bytes that open every PNG file. They include both kinds of line end, so
    // a conversion of the output as text would break the match.
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    QString why;
    // An unknown format must fail by returning empty bytes, with the reason handed back through
    // the optional last argument.
    EXPECT_TRUE(renderFlow(g, u"no-such-format"_s, &why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
}
#endif

} // namespace
