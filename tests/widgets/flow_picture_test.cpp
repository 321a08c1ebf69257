// The one item that draws a large flow picture: it draws what the picture's own items draw,
// pixel for pixel, finds the node and the tooltip under a point as they would, shows a
// zoomed-out view from its overview, and the window drawn that way still reports clicks,
// highlights the record shown and gives the pointer and the tooltips as before.

#ifdef CORVANE_WITH_GRAPHVIZ

#include "flow/flow_graph.h"
#include "flow/flow_layout.h"
#include "widgets/corvane_window.h"
#include "widgets/flow_window.h"
#include "support/fake_platform.h"
#include "support/window_fixture.h"
#include "support/npc_bytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(CORVANE_FIXTURES_DIR "/flow/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The three fixture scripts' folder, its whole graph and layout.
class FlowPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const QString& name : {u"057.npc"_s, u"060.npc"_s, u"070.npc"_s})
            ASSERT_TRUE(writeFile(dir.filePath(name), fixture(name)));
        graph = flow::buildFlowGraph({dir.path()});
        layout = flow::layoutFlow(graph);
        ASSERT_TRUE(layout.ok) << layout.error.toStdString();
        ASSERT_GT(graph.nodes.size(), 10);
        drawFlow(items, graph, layout);
        picture = drawFlowPicture(one, makeFlowPicture(graph, layout, 0));
    }

    // The scene drawn at `scale` into an image, as an export renders it.
    QImage rendered(QGraphicsScene& scene, double scale) const
    {
        const QRectF area = layout.bounds.adjusted(-10, -10, 10, 10);
        QImage image((area.size() * scale).toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), image.size()), area);
        return image;
    }

    QTemporaryDir dir;
    flow::FlowGraph graph;
    flow::FlowLayout layout;
    QGraphicsScene items;
    QGraphicsScene one;
    FlowPictureItem* picture = nullptr;
};

// The pixels of `image` within `rect` of this colour.
int pixelsOf(const QImage& image, const QRect& rect, QColor color)
{
    int n = 0;
    for (int y = std::max(0, rect.top()); y <= std::min(image.height() - 1, rect.bottom()); ++y)
        for (int x = std::max(0, rect.left()); x <= std::min(image.width() - 1, rect.right()); ++x)
            n += image.pixelColor(x, y) == color ? 1 : 0;
    return n;
}

const QColor HighlightPen(0x1f, 0x5f, 0xd0);
const QColor HighlightFill(0xff, 0xf4, 0xb0);

int inked(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return n;
}

// At full size (text and antialiased curves), below the curves' antialiasing and the
// arrowheads, and so small that the boxes are plain and the captions left out.
TEST_F(FlowPicture, DrawsWhatTheItemsDrawPixelForPixel)
{
    EXPECT_EQ(one.items().size(), 1);
    for (const double scale : {1.5, 1.0, 0.25, 0.05}) {
        const QImage expected = rendered(items, scale);
        const QImage drawn = rendered(one, scale);
        ASSERT_EQ(drawn.size(), expected.size()) << scale;
        EXPECT_GT(inked(expected), expected.width() * expected.height() / 50) << scale;
        EXPECT_TRUE(drawn == expected) << "scale " << scale << ": " << inked(drawn) << " against " << inked(expected)
                                       << " inked pixels";
    }
}

// Over a grid of points across the picture, at two zooms (a pixel of 1 and of 12 points):
// the node a click would choose and the tooltip shown are the items' own.
TEST_F(FlowPicture, FindsTheNodeAndTheTooltipTheItemsWouldShow)
{
    int nodes = 0;
    int captions = 0;
    int empty = 0;
    const QRectF all = layout.bounds.adjusted(-10, -10, 10, 10);
    for (const double pixel : {1.0, 12.0}) {
        for (int i = 0; i <= 80; ++i) {
            for (int j = 0; j <= 60; ++j) {
                const QRectF area(all.left() + all.width() * i / 80, all.top() + all.height() * j / 60, pixel, pixel);
                int node = -1;
                QString tip;
                for (QGraphicsItem* item : items.items(area, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
                    if (node < 0 && item->data(0).isValid())
                        node = item->data(0).toInt();
                    if (tip.isEmpty())
                        tip = item->toolTip();
                }
                ASSERT_EQ(picture->nodeAt(area), node) << area.x() << "," << area.y() << " at " << pixel;
                ASSERT_EQ(picture->toolTipAt(area), tip) << area.x() << "," << area.y() << " at " << pixel;
                nodes += node >= 0 ? 1 : 0;
                captions += node < 0 && !tip.isEmpty() ? 1 : 0;
                empty += tip.isEmpty() ? 1 : 0;
            }
        }
    }
    // Every node's middle.
    for (int n = 0; n < graph.nodes.size(); ++n)
        EXPECT_EQ(picture->nodeAt(QRectF(layout.nodes[n].center(), QSizeF(1, 1))), n);
    EXPECT_GT(nodes, 50);
    EXPECT_GT(captions, 0);
    EXPECT_GT(empty, 50);
}

// A view zoomed out beyond the overview's scale is drawn from it: it shows what the boxes
// themselves would, in the same place, and the highlighted node on top.
TEST_F(FlowPicture, AZoomedOutViewIsDrawnFromTheOverview)
{
    QGraphicsScene scene;
    FlowPictureItem* item = drawFlowPicture(scene, makeFlowPicture(graph, layout, 80));
    ASSERT_TRUE(item->hasOverview());
    FlowGraphView view;
    view.setScene(&scene);
    view.resize(80, 56);
    view.show();
    view.fitAll();
    ASSERT_LT(view.zoom(), 80 / std::max(layout.bounds.width(), layout.bounds.height()));
    QCoreApplication::processEvents();
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The same area drawn from the boxes.
    QImage direct(shown.size(), QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter painter(&direct);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(direct.rect()), view.mapToScene(view.viewport()->rect()).boundingRect());
    }
    ASSERT_GT(inked(direct), direct.width() * direct.height() / 20);
    // Alike on the whole, pixel by pixel in grey levels, and far from a picture moved by a
    // few pixels.
    const auto difference = [&](int dx) {
        double sum = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 4; x + 4 < shown.width(); ++x) // the shifted pixels within the image
                sum += std::abs(qGray(shown.pixel(x, y)) - qGray(direct.pixel(x + dx, y)));
        return sum / (shown.height() * (shown.width() - 8));
    };
    EXPECT_LT(difference(0), 12);
    EXPECT_LT(difference(0) * 1.5, difference(2));
    EXPECT_LT(difference(0) * 1.5, difference(-2));

    // The highlighted node drawn over it, in the highlight's colours.
    const int node = graph.nodeOf(0, 3);
    ASSERT_GE(node, 0);
    item->setHighlighted(node);
    QCoreApplication::processEvents();
    const QImage highlighted = view.viewport()->grab().toImage();
    const QRect box = view.mapFromScene(layout.nodes[node]).boundingRect();
    EXPECT_GT(pixelsOf(highlighted, box, HighlightPen) + pixelsOf(highlighted, box, HighlightFill), 0);
    EXPECT_EQ(pixelsOf(shown, box, HighlightPen) + pixelsOf(shown, box, HighlightFill), 0);
}

class FlowWindowOnePicture : public ShownWindowTest {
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
};

// Drawn by one item, the whole folder's window behaves as with its items: a click on a node
// shows its record, the record shown is highlighted, a record's node takes the pointing
// hand and gives its tooltip, and the background gives neither.
TEST_F(FlowWindowOnePicture, ClicksHighlightPointerAndTooltipsWorkAsWithItems)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    FlowWindow* flow = window.flowWindow();
    ASSERT_TRUE(flow);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->isCurrent(); }, 10000));
    EXPECT_FALSE(flow->pictureItem()); // one file: its items
    flow->setOnePictureFrom(0);
    flow->wholeFolderBox()->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([flow] { return flow->isCurrent(); }, 10000));
    FlowPictureItem* item = flow->pictureItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(flow->view()->scene()->items().size(), 1);

    const flow::FlowGraph& graph = flow->logic().graph();
    const int node = graph.nodeOf(graph.fileOf(dir.filePath(u"057.npc"_s)), 3);
    ASSERT_GE(node, 0);
    const QRectF rect = flow->nodeRect(node);
    flow->view()->setTransform(QTransform());
    flow->view()->centerOn(rect.center());
    QWidget* viewport = flow->view()->viewport();
    const QPoint at = flow->view()->mapFromScene(rect.center());
    EXPECT_EQ(flow->view()->nodeAt(at), node);

    QTest::mouseMove(viewport, at);
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(item->toolTip(), graph.nodes[node].toolTip);
    // A pixel over nothing: the pointer and the tooltip as they were.
    QPoint away(-1, -1);
    for (int y = 0; y < viewport->height() && away.x() < 0; y += 3)
        for (int x = 0; x < viewport->width() && away.x() < 0; x += 3) {
            const QRectF pixel = flow->view()->mapToScene(QRect(x, y, 1, 1)).boundingRect();
            if (item->toolTipAt(pixel).isEmpty())
                away = QPoint(x, y);
        }
    ASSERT_GE(away.x(), 0);
    QTest::mouseMove(viewport, away);
    EXPECT_NE(viewport->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(item->toolTip().isEmpty());

    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    EXPECT_EQ(window.logic().Slider, 3);
    EXPECT_EQ(flow->highlightedNode(), node);
    // Drawn highlighted where the view shows it.
    QCoreApplication::processEvents();
    const QImage image = viewport->grab().toImage();
    const QRect box = flow->view()->mapFromScene(rect).boundingRect();
    EXPECT_GT(pixelsOf(image, box, HighlightFill), box.width() * box.height() / 4);
}

} // namespace

#endif
