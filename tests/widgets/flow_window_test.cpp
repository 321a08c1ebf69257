// The flow window: Ctrl+G opens it on the document, the layout arrives from its worker, a
// click on a node shows the record in the main window, an edit brings a new picture, and
// Export writes SVG and PNG.

#ifdef CORVANE_WITH_GRAPHVIZ

#include "language/language.h"
#include "widgets/corvane_window.h"
#include "widgets/flow_window.h"
#include "support/fake_platform.h"
#include "support/window_fixture.h"
#include "support/npc_bytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(CORVANE_FIXTURES_DIR "/flow/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FlowWindowWiring : public ShownWindowTest {
protected:
    void SetUp() override
    {
        ShownWindowTest::SetUp();
        for (const QString& name : {u"057.npc"_s, u"060.npc"_s, u"070.npc"_s})
            ASSERT_TRUE(writeFile(dir.filePath(name), fixture(name)));
        platform.openAnswers.push_back(FakePlatform::chosen(dir.filePath(u"057.npc"_s)));
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(dir.filePath(u"057.npc"_s)));
    }

    FlowWindow* openFlow()
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
        QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
        FlowWindow* flow = window.flowWindow();
        EXPECT_TRUE(flow && flow->isVisible());
        if (flow) {
            EXPECT_TRUE(QTest::qWaitFor([flow] { return flow->isCurrent(); }, 10000));
        }
        return flow;
    }

    // A left click on node `node` where the view shows it.
    static void clickNode(FlowWindow& flow, int node)
    {
        const QRectF rect = flow.nodeRect(node);
        ASSERT_FALSE(rect.isNull());
        flow.view()->centerOn(rect.center());
        const QPoint at = flow.view()->mapFromScene(rect.center());
        QTest::mouseClick(flow.view()->viewport(), Qt::LeftButton, {}, at);
    }
};

TEST_F(FlowWindowWiring, ClickShowsTheRecordAndAnEditRedrawsThePicture)
{
    FlowWindow* flow = openFlow();
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->windowTitle(), u"Схема переходов - 057.npc"_s);
    const flow::FlowGraph& graph = flow->logic().graph();
    EXPECT_EQ(flow->highlightedNode(), -1); // Record #0 shows nothing

    clickNode(*flow, graph.nodeOf(0, 3));
    EXPECT_EQ(window.logic().Slider, 3);
    EXPECT_EQ(flow->highlightedNode(), graph.nodeOf(0, 3));

    // Record 4 is a trigger nobody fires; record 3 now hands over to it.
    const int four = graph.nodeOf(0, 4);
    EXPECT_TRUE(graph.nodes[four].unreachable);
    const quint64 before = flow->logic().revision();
    window.runStep([](Corvane& c) {
        c.grid.cell(18).text = u"01"_s;
        c.grid.cell(19).text = u"03"_s;
        c.setSlider(1); // the cells go into the document
    });
    EXPECT_GT(flow->logic().revision(), before);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->isCurrent(); }, 10000));
    EXPECT_FALSE(flow->logic().graph().nodes[flow->logic().graph().nodeOf(0, 4)].unreachable);
    EXPECT_EQ(flow->highlightedNode(), flow->logic().graph().nodeOf(0, 1));

    // A record of another file opens it: 060.npc's record 2 hands over to record 1.
    const int other = flow->logic().graph().nodeOf(flow->logic().graph().fileOf(dir.filePath(u"060.npc"_s)), 2);
    ASSERT_GE(other, 0);
    platform.messageAnswers.push_back(MessageAnswer::No); // the edit is not saved
    clickNode(*flow, other);
    EXPECT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(dir.filePath(u"060.npc"_s)));
    EXPECT_EQ(window.logic().Slider, 2);
    EXPECT_EQ(flow->windowTitle(), u"Схема переходов - 060.npc"_s);
}

TEST_F(FlowWindowWiring, ExportWritesSvgOrPngAndWholeFolderShowsEveryFile)
{
    FlowWindow* flow = openFlow();
    ASSERT_TRUE(flow);
    flow->wholeFolderBox()->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->isCurrent(); }, 10000));
    int shown = 0;
    for (const flow::FlowFile& f : flow->logic().graph().files)
        shown += f.shown ? 1 : 0;
    EXPECT_EQ(shown, 3);

    struct Case {
        QString name;
        int entry;
        QByteArray start;
    };
    for (const Case& c : {Case{u"flow.svg"_s, 1, "<?xml"}, Case{u"flow.png"_s, 2, "\x89PNG"}}) {
        FileDialogResult chosen = FakePlatform::chosen(dir.filePath(c.name));
        chosen.entry = c.entry;
        platform.saveAnswers.push_back(chosen);
        flow->exportPicture();
        QFile file(dir.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name.toStdString();
        EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.name.toStdString();
    }
    EXPECT_TRUE(platform.messages.isEmpty());
}

// View > Language: the window's own captions follow at once, as its title does.
TEST_F(FlowWindowWiring, TheCaptionsFollowTheLanguage)
{
    FlowWindow* flow = openFlow();
    ASSERT_TRUE(flow);
    const auto captions = [flow] {
        return QStringList{flow->wholeFolderBox()->text(), flow->fitButton()->text(),
                           flow->exportButton()->text(), flow->statusText()};
    };
    const QStringList russian = captions();
    EXPECT_EQ(russian.first(), u"Вся папка"_s);
    // The graph's texts change with the language: it is laid out again.
    window.chooseLanguage(u"en"_s);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->isCurrent(); }, 10000));
    const QStringList english = captions();
    window.chooseLanguage(language::SourceLanguage);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->isCurrent(); }, 10000));
    EXPECT_EQ(english.value(0), u"Whole folder"_s);
    EXPECT_EQ(english.value(1), u"Fit"_s);
    EXPECT_EQ(english.value(2), u"Export..."_s);
    EXPECT_TRUE(english.value(3).contains(u"nodes"_s)) << english.value(3).toStdString();
    EXPECT_EQ(captions(), russian);
}

// A PNG export is drawn at twice the picture's size, and one that would be larger than
// image viewers open is scaled down to the limit, its shape kept.
TEST(FlowWindowExport, APngLargerThanViewersOpenIsScaledToTheLimit)
{
    struct Case {
        QSizeF area;
        QSize pixels;
    };
    const int side = flow::MaxPictureSide;
    for (const Case& c : {Case{{300, 200}, {600, 400}}, Case{{side / 2.0, 100}, {side, 200}},
                          Case{{side * 2.0, 100}, {side, 50}}, Case{{13148, 350}, {side, 212}},
                          Case{{200, side * 4.0}, {50, side}}, Case{{side * 10.0, 1}, {side, 1}}})
        EXPECT_EQ(FlowWindow::exportSize(c.area), c.pixels) << c.area.width() << "x" << c.area.height();
}

} // namespace

#endif
