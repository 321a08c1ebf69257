// The flow window's logic over the main window's logic: a click on a node shows its record,
// the graph follows edits, undo and the record shown.

#include "flow_window/flow_view_logic.h"

#include "folder/folder_queries.h"
#include "support/corvane_fixture.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;
using namespace flow;
using namespace testing_npc;

namespace {

// A record that fires and hands over nowhere, with bytes 12, 18 and 19 set.
QByteArray withRecord(QByteArray bytes, int record, int approach, int npc, int next)
{
    const int quiet[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                           0x01, 0x00, 0x0C, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                           0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int b = 0; b < 32; ++b)
        bytes[32 * (record - 1) + b] = static_cast<char>(quiet[b]);
    bytes[32 * (record - 1) + 11] = static_cast<char>(approach);
    bytes[32 * (record - 1) + 17] = static_cast<char>(npc);
    bytes[32 * (record - 1) + 18] = static_cast<char>(next);
    return bytes;
}

class FlowWindowStory : public CorvaneFixture {
protected:
    FlowViewLogic flow{corvane};
    QByteArray file057;

    void SetUp() override
    {
        const QByteArray empty(npc::FileSize, '\0');
        // 057: #1 -> its own #3; #3 (a trigger) -> 060.npc #1.
        file057 = withRecord(withRecord(empty, 1, 1, Itself, 2), 3, TriggerApproach, 60, 0);
        writeNpc(u"057.npc"_s, file057);
        writeNpc(u"060.npc"_s, withRecord(withRecord(empty, 1, TriggerApproach, Nobody, 0xFF), 2, TriggerApproach, Nobody, 0xFF));
    }

    int node(const QString& file, int record) const
    {
        const FlowGraph& g = flow.graph();
        for (int f = 0; f < g.files.size(); ++f)
            if (g.files[f].name == file)
                return g.nodeOf(f, record);
        return -1;
    }

    QSet<QString> edges() const
    {
        const FlowGraph& g = flow.graph();
        const auto name = [&](int n) {
            const FlowNode& node = g.nodes[n];
            return node.kind == NodeKind::Record ? g.files[node.file].name + u'#' + QString::number(node.record)
                                                 : node.label;
        };
        QSet<QString> out;
        for (const FlowEdge& e : g.edges)
            out.insert(name(e.from) + u" -> "_s + name(e.to));
        return out;
    }

    // Byte 19 of the shown record as the user types it into its cell; moving on commits it.
    void setByte19(int record, const QString& hex)
    {
        corvane.setSlider(record);
        corvane.grid.cell(19).text = hex;
        corvane.setSlider(record == 1 ? 2 : 1);
    }
};

TEST_F(FlowWindowStory, AClickShowsTheRecordAndTheGraphFollowsEditsAndUndo)
{
    EXPECT_EQ(flow.title(), u"Схема переходов"_s);
    EXPECT_TRUE(flow.refresh());
    EXPECT_TRUE(flow.graph().nodes.isEmpty()); // no document yet

    open(path(u"057.npc"_s));
    EXPECT_EQ(flow.title(), u"Схема переходов - 057.npc"_s);
    ASSERT_TRUE(flow.refresh());
    EXPECT_EQ(edges(), (QSet<QString>{u"057.npc#1 -> 057.npc#3"_s, u"057.npc#3 -> 060.npc#1"_s}));
    const quint64 first = flow.revision();
    EXPECT_FALSE(flow.refresh()); // nothing changed: no new layout

    // The record shown is the node singled out; a click on a node of the file shows its record.
    corvane.setSlider(3);
    EXPECT_EQ(flow.shownNode(), node(u"057.npc"_s, 3));
    ASSERT_TRUE(flow.clickNode(node(u"057.npc"_s, 1)));
    EXPECT_EQ(corvane.Slider, 1);
    EXPECT_EQ(flow.shownNode(), node(u"057.npc"_s, 1));
    EXPECT_FALSE(flow.refresh());

    // An edit: #1 now hands over to #5, which is empty.
    setByte19(1, u"04"_s);
    ASSERT_TRUE(corvane.Document.hasUnsavedChanges());
    ASSERT_TRUE(flow.refresh());
    EXPECT_GT(flow.revision(), first);
    EXPECT_EQ(edges(), (QSet<QString>{u"057.npc#1 -> "_s + folder::emptyTargetText(57, 4, language::Reader::Window),
                                      u"057.npc#3 -> 060.npc#1"_s}));
    // #3 is a trigger that nobody fires now.
    EXPECT_TRUE(flow.graph().nodes[node(u"057.npc"_s, 3)].unreachable);

    // Undo puts the hand-over back.
    ASSERT_TRUE(corvane.nUndo_Enabled());
    corvane.nUndo_Click();
    ASSERT_TRUE(flow.refresh());
    EXPECT_EQ(edges(), (QSet<QString>{u"057.npc#1 -> 057.npc#3"_s, u"057.npc#3 -> 060.npc#1"_s}));
    EXPECT_FALSE(flow.graph().nodes[node(u"057.npc"_s, 3)].unreachable);

    // Empty nodes, missing ones and the merc are no records to show.
    EXPECT_FALSE(flow.clickNode(-1));
    EXPECT_FALSE(flow.clickNode(static_cast<int>(flow.graph().nodes.size())));
}

TEST_F(FlowWindowStory, ANodeOfAnotherFileOpensItAfterTheSaveStep)
{
    open(path(u"057.npc"_s));
    setByte19(1, u"00"_s); // unsaved: the save step asks
    flow.refresh();
    const int target = node(u"060.npc"_s, 1);
    ASSERT_GE(target, 0);

    // Cancel: the document stays, with its changes.
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(flow.clickNode(target));
    EXPECT_TRUE(platform.allAnswersUsed());
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(path(u"057.npc"_s)));
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    EXPECT_FALSE(flow.refresh());

    // No: 060.npc opens at record 1, and the graph becomes 060's.
    platform.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_TRUE(flow.clickNode(target));
    EXPECT_TRUE(platform.allAnswersUsed());
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(path(u"060.npc"_s)));
    EXPECT_EQ(corvane.Slider, 1);
    ASSERT_TRUE(flow.refresh());
    EXPECT_EQ(flow.title(), u"Схема переходов - 060.npc"_s);
    EXPECT_EQ(flow.graph().files[0].name, u"060.npc"_s);
    EXPECT_EQ(flow.shownNode(), node(u"060.npc"_s, 1));
    EXPECT_EQ(readFile(path(u"057.npc"_s)), file057); // nothing was saved
}

TEST_F(FlowWindowStory, TheWholeFolderShowsEveryFileAndKeepsTheDocumentsBytes)
{
    open(path(u"057.npc"_s));
    setByte19(3, u"01"_s); // unsaved: #3 -> 060.npc #2
    flow.setWholeFolder(true);
    ASSERT_TRUE(flow.refresh());
    QStringList shown;
    for (const FlowFile& f : flow.graph().files)
        if (f.shown)
            shown.append(f.name);
    EXPECT_EQ(shown, (QStringList{u"057.npc"_s, u"060.npc"_s}));
    EXPECT_TRUE(edges().contains(u"057.npc#3 -> 060.npc#2"_s));
    // 060 #1 is fired by nobody now.
    EXPECT_TRUE(flow.graph().nodes[node(u"060.npc"_s, 1)].unreachable);
    flow.setWholeFolder(false);
    ASSERT_TRUE(flow.refresh());
    EXPECT_EQ(flow.graph().files.size(), 2); // 057 and the target in 060
}

// Files of the folder written by the editor, here by Tools > Type > Change, which writes
// the converted file wherever the user says: the graph is made again from the folder.
TEST_F(FlowWindowStory, AFileOfTheFolderWrittenByTheEditorRebuildsTheGraph)
{
    corvane.fileWritten.add([this](const QString& p) { flow.fileWritten(p); });
    // 057 #5 hands over to 061.npc, which is not there yet.
    writeNpc(u"057.npc"_s, withRecord(file057, 5, 2, 61, 0));
    open(path(u"057.npc"_s));
    ASSERT_TRUE(flow.refresh());
    const QString nowhere = u"057.npc#5 -> "_s + folder::missingTargetText(61, language::Reader::Window);
    EXPECT_TRUE(edges().contains(nowhere));

    // 060.npc converted into a new 061.npc of the folder: #5 lands on its record 1.
    platform.openAnswers.push_back(FakePlatform::chosen(path(u"060.npc"_s)));
    platform.saveAnswers.push_back(FakePlatform::chosen(path(u"061.npc"_s), 1));
    corvane.nChaing_Click();
    ASSERT_TRUE(QFileInfo::exists(path(u"061.npc"_s)));
    ASSERT_EQ(corvane.SBar_2, QDir::toNativeSeparators(path(u"057.npc"_s))); // the document is still 057
    ASSERT_TRUE(flow.refresh());
    EXPECT_FALSE(edges().contains(nowhere));
    EXPECT_TRUE(edges().contains(u"057.npc#5 -> 061.npc#1"_s));

    // A file written outside the folder is none of the graph's.
    QDir(dir.path()).mkdir(u"elsewhere"_s);
    EXPECT_FALSE(flow.fileWritten(path(u"elsewhere/061.npc"_s)));
    EXPECT_TRUE(flow.fileWritten(path(u"062.npc"_s)));
}

// The graph built in two steps, as the window builds a whole folder's off its GUI thread:
// a graph built from inputs that newer ones have replaced meanwhile is refused, and the
// graph is in line only once the newest inputs' graph is back.
TEST_F(FlowWindowStory, AGraphBuiltFromReplacedInputsIsRefused)
{
    open(path(u"057.npc"_s));
    flow.setWholeFolder(true);
    const std::optional<FlowViewLogic::Inputs> first = flow.takeInputs();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->paths, QStringList{QFileInfo(path(u"057.npc"_s)).absolutePath()});
    EXPECT_TRUE(flow.building());
    EXPECT_FALSE(flow.takeInputs()) << "nothing changed since";

    setByte19(3, u"01"_s); // an edit while the first graph is being built
    const std::optional<FlowViewLogic::Inputs> second = flow.takeInputs();
    ASSERT_TRUE(second);
    const quint64 revision = flow.revision();
    EXPECT_FALSE(flow.accept(*first, FlowViewLogic::build(*first)));
    EXPECT_EQ(flow.revision(), revision);
    EXPECT_TRUE(flow.building());
    EXPECT_TRUE(flow.accept(*second, FlowViewLogic::build(*second)));
    EXPECT_FALSE(flow.building());
    EXPECT_TRUE(edges().contains(u"057.npc#3 -> 060.npc#2"_s));
    // The one-step refresh agrees: nothing to do.
    EXPECT_FALSE(flow.refresh());
}

} // namespace
