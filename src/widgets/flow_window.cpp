#include "widgets/flow_window.h"

#include "document/file_access.h"
#include "editor/corvane.h"
#include "flow/flow_dot.h"
#include "language/language.h"
#include "widgets/background_work.h"
#include "widgets/corvane_window.h"
#include "widgets/window_zoom.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QColor color(const char* name)
{
    return QColor(QString::fromLatin1(name));
}

QFont nodeFont(double size)
{
    QFont font(QString::fromLatin1(flow::FontName));
    font.setPixelSize(static_cast<int>(std::lround(size)));
    return font;
}

// Only node items carry this data, so a valid value also tells a node from the boxes, captions and
// edges under the mouse.
constexpr int NodeRole = 0; // the item's data: its node index

// Lets go of `value` on a worker: freeing a whole folder's graph, layout and picture took
// a tenth of a second on the GUI thread.
template <class T>
void dropElsewhere(T value)
{
    QThreadPool::globalInstance()->start([value = std::move(value)]() mutable { const T gone = std::move(value); });
}

// A node as Graphviz placed it: its box and its lines, or, too small on screen to be read (a
// whole folder fitted in the window), a plain box, which is a fraction of the cost of
// antialiased outlines and text.
void paintFlowNode(QPainter* painter, const flow::FlowNode& node, const QRectF& rect, bool highlighted)
{
    // The height in pixels below which a node's lines are not drawn.
    constexpr double MinReadableHeight = 8;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 1);
    QColor fill = color(flow::RecordFill);
    QColor text = Qt::black;
    switch (node.kind) {
    case flow::NodeKind::Record:
        if (node.unreachable) {
            fill = color(flow::UnreachableFill);
            pen.setStyle(Qt::DashLine);
        }
        break;
    case flow::NodeKind::ClosestMerc:
        fill = color(flow::MercFill);
        break;
    case flow::NodeKind::Missing:
        fill = color(flow::MissingFill);
        pen.setColor(color(flow::MissingColor));
        text = color(flow::MissingColor);
        break;
    }
    if (highlighted) {
        pen = QPen(QColor(0x1f, 0x5f, 0xd0), 3);
        fill = QColor(0xff, 0xf4, 0xb0);
    }
    const double scale = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    if (scale * rect.height() < MinReadableHeight) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        // At that size the outline is most of what shows: the box in its outline's colour
        // (an unreachable one's in its grey).
        painter->fillRect(rect, pen.style() == Qt::DashLine && !highlighted ? fill : pen.color());
        return;
    }
    painter->setPen(pen);
    painter->setBrush(fill);
    if (node.kind == flow::NodeKind::ClosestMerc)
        painter->drawEllipse(rect);
    else
        painter->drawRoundedRect(rect, 4, 4);
    painter->setPen(text);
    painter->setFont(nodeFont(flow::NodeFontSize));
    painter->drawText(rect, Qt::AlignCenter, node.label);
}

} // namespace

// A node as Graphviz placed it: its box and its lines.
class FlowNodeItem final : public QGraphicsItem {
public:
    FlowNodeItem(const flow::FlowNode& node, int index, const QRectF& rect) : node_(node), rect_(rect)
    {
        setData(NodeRole, index);
        setToolTip(node.toolTip);
        if (node.kind == flow::NodeKind::Record)
            setCursor(Qt::PointingHandCursor);
    }

    void setHighlighted(bool on)
    {
        if (on != highlighted_) {
            highlighted_ = on;
            update();
        }
    }

    // The margin of 3 leaves room for the highlight's pen, which is 3 wide and so reaches 1.5
    // beyond the box. Without it, traces of the outline would stay behind when the highlight goes.
    QRectF boundingRect() const override { return rect_.adjusted(-3, -3, 3, 3); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        paintFlowNode(painter, node_, rect_, highlighted_);
    }

private:
    // A copy, so the item can still be painted when the logic's graph has moved on and the new
    // layout is not there yet.
    flow::FlowNode node_;
    QRectF rect_;
    bool highlighted_ = false;
};

namespace {

QPen clusterPen()
{
    return QPen(QColor(0xa0, 0xa0, 0x90));
}

// A hand-over's curve and arrowhead as they are drawn.
struct LineShape {
    QPainterPath path;
    QPen pen;
    bool arrow = false;
    QPolygonF head;
    QPen headPen;
    QBrush headBrush;
};

LineShape lineShape(const flow::FlowGraph& graph, const flow::EdgeRoute& route)
{
    LineShape line;
    const bool missing = graph.nodes[route.to].kind == flow::NodeKind::Missing;
    QColor ink = missing ? color(flow::MissingColor) : QColor(Qt::black);
    // The long hand-overs between files' blocks are see-through, so that the records
    // they pass over can still be read.
    if (route.betweenBlocks)
        ink.setAlphaF(0.35);
    line.path = QPainterPath(route.bezier[0]);
    for (qsizetype i = 1; i + 2 < route.bezier.size(); i += 3)
        line.path.cubicTo(route.bezier[i], route.bezier[i + 1], route.bezier[i + 2]);
    // A cosmetic pen: one pixel at any zoom, and the raster engine's fast way for lines.
    line.pen = QPen(ink, 1);
    line.pen.setCosmetic(true);
    if (route.arrow) {
        line.arrow = true;
        const QPointF from = route.bezier.constLast();
        const QLineF along(from, route.tip);
        const QLineF normal = along.normalVector();
        const QPointF side(normal.dx() * 0.4, normal.dy() * 0.4);
        line.head = QPolygonF({route.tip, from + side, from - side});
        line.headPen = QPen(ink, 1);
        line.headBrush = ink;
    }
    return line;
}

// Below this scale curves are drawn without antialiasing and arrowheads not at all.
constexpr double SmallLineScale = 0.3;

double levelOfDetail(const QPainter* painter)
{
    return QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
}

} // namespace

// A file's box: a plain rectangle, filled without antialiasing, which would cost the most
// of a picture's paint for nothing on its straight edges.
class FlowClusterItem final : public QGraphicsRectItem {
public:
    using QGraphicsRectItem::QGraphicsRectItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        QGraphicsRectItem::paint(painter, option, widget);
        painter->restore();
    }
};

// A hand-over's curve, or its arrowhead: without antialiasing where the picture is shown
// small, and an arrowhead not at all where it would be a dot.
template <class Item>
class FlowLineItem final : public Item {
public:
    using Item::Item;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        if (levelOfDetail(painter) < SmallLineScale) {
            if (std::is_same_v<Item, QGraphicsPolygonItem>)
                return;
            painter->setRenderHint(QPainter::Antialiasing, false);
        }
        Item::paint(painter, option, widget);
    }
};

// A file's name over its box; not drawn where it is too small to be read.
class FlowCaptionItem final : public QGraphicsSimpleTextItem {
public:
    using QGraphicsSimpleTextItem::QGraphicsSimpleTextItem;

    static bool readable(const QPainter* painter) { return levelOfDetail(painter) * flow::ClusterFontSize >= 4; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        if (readable(painter))
            QGraphicsSimpleTextItem::paint(painter, option, widget);
    }
};

QList<FlowNodeItem*> drawFlow(QGraphicsScene& scene, const flow::FlowGraph& graph, const flow::FlowLayout& layout)
{
    // Qt's BSP index of a large picture takes longer to build than hundreds of paints
    // without it: 2.4 s at 2,720 files, where the items under a point are found in 20 ms
    // by looking at each.
    scene.setItemIndexMethod(graph.nodes.size() > flow::LargeGraph ? QGraphicsScene::NoIndex
                                                                   : QGraphicsScene::BspTreeIndex);
    QList<FlowNodeItem*> items;
    for (const flow::ClusterBox& box : layout.clusters) {
        auto* rect = new FlowClusterItem(box.rect);
        rect->setPen(clusterPen());
        rect->setBrush(color(flow::ClusterFill));
        rect->setZValue(-2);
        scene.addItem(rect);
        auto* caption = new FlowCaptionItem(flow::shownName(graph.files[box.file].name));
        caption->setFont(nodeFont(flow::ClusterFontSize));
        scene.addItem(caption);
        caption->setPos(box.labelCenter - caption->boundingRect().center());
        caption->setZValue(-1);
        caption->setToolTip(graph.files[box.file].path);
    }
    for (const flow::EdgeRoute& route : layout.edges) {
        if (route.bezier.isEmpty())
            continue;
        const LineShape shape = lineShape(graph, route);
        auto* line = new FlowLineItem<QGraphicsPathItem>(shape.path);
        line->setPen(shape.pen);
        scene.addItem(line);
        if (shape.arrow) {
            auto* head = new FlowLineItem<QGraphicsPolygonItem>(shape.head);
            head->setPen(shape.headPen);
            head->setBrush(shape.headBrush);
            scene.addItem(head);
        }
    }
    for (int n = 0; n < graph.nodes.size(); ++n) {
        auto* item = new FlowNodeItem(graph.nodes[n], n, layout.nodes.value(n));
        scene.addItem(item);
        items.append(item);
    }
    return items;
}

// ---- one item for the whole picture

// Everything the item draws, in the order the items above are stacked (the files' boxes,
// their captions, the curves each with its arrowhead, the nodes), each with the rectangle
// it draws in, and the picture of the whole at a small scale, for the zoomed-out views.
struct FlowPicture {
    struct Cluster {
        QRectF rect;
        QString caption;
        QPointF captionAt;     // the caption's top left
        QRectF captionBounds;  // in the picture
        QString toolTip;
    };
    struct Line {
        LineShape shape;       // its path unused: the curve is drawn from `bezier`
        QList<QPointF> bezier; // cubic pieces, a long one cut into shorter ones
        QRectF bounds;
    };
    QList<flow::FlowNode> nodes;
    QList<QRectF> nodeRects;
    QList<Cluster> clusters;
    QList<Line> lines;
    QRectF bounds; // of all of it

    // The whole drawn at `overviewScale` and again at each half size below it, down to
    // OverviewSmallest pixels a side: a view at most that scale is drawn from the level
    // just larger than it.
    QList<QImage> overview;
    double overviewScale = 0;
};

namespace {

// The overview's smallest level, in pixels a side.
constexpr int OverviewSmallest = 256;
// An overview is made at this scale or below, where the boxes are drawn plain, without
// captions and arrowheads, as the views it stands for are drawn; a picture that would have
// a larger one is drawn from its boxes.
constexpr double OverviewLargestScale = 0.1;

// Hands `draw` the index of each of `rects` (or of the elements with these `bounds`) that
// meets `area` widened by `margin`, in their order.
template <class Rect>
void eachMeeting(const QList<Rect>& rects, const QRectF& area, double margin, const auto& draw)
{
    const QRectF wider = area.adjusted(-margin, -margin, margin, margin);
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if constexpr (std::is_same_v<Rect, QRectF>) {
            if (rects[i].intersects(wider))
                draw(i);
        } else if (rects[i].bounds.intersects(wider)) {
            draw(i);
        }
    }
}

// Whether the control points of the cubic piece starting at bezier[p - 1] reach into
// `area` (a straight piece's rectangle may have no width or height).
bool pieceMeets(const QList<QPointF>& bezier, qsizetype p, const QRectF& area)
{
    const QPointF& a = bezier[p - 1];
    double left = a.x(), right = a.x(), top = a.y(), bottom = a.y();
    for (qsizetype k = p; k < p + 3; ++k) {
        left = std::min(left, bezier[k].x());
        right = std::max(right, bezier[k].x());
        top = std::min(top, bezier[k].y());
        bottom = std::max(bottom, bezier[k].y());
    }
    return left <= area.right() && right >= area.left() && top <= area.bottom() && bottom >= area.top();
}

// A cubic piece longer than this (its control points' rectangle, in points) is cut in
// halves, the same curve, until each is shorter.
constexpr double LongestPiece = 500;

void appendPieces(QList<QPointF>& out, QPointF a, QPointF b, QPointF c, QPointF d)
{
    const QRectF box = QRectF(a, d).normalized() | QRectF(b, c).normalized();
    if (std::max(box.width(), box.height()) <= LongestPiece) {
        out.append({b, c, d});
        return;
    }
    // de Casteljau at the middle.
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2, cd = (c + d) / 2;
    const QPointF abc = (ab + bc) / 2, bcd = (bc + cd) / 2, middle = (abc + bcd) / 2;
    appendPieces(out, a, ab, abc, middle);
    appendPieces(out, middle, bcd, cd, d);
}

// Draws the parts of the picture that meet `area` as the items above draw them, each with
// the painter's state kept apart as the scene does for its items; `highlighted` is the
// node drawn highlighted.
void paintPicture(QPainter* painter, const FlowPicture& picture, const QRectF& area, int highlighted)
{
    const double scale = levelOfDetail(painter);
    // A pixel, and a highlighted box's outline, beyond an element's own area.
    const double margin = 3 + (scale > 0 ? 2 / scale : 0);
    QGraphicsSimpleTextItem caption;
    caption.setFont(nodeFont(flow::ClusterFontSize));
    const QBrush clusterFill(color(flow::ClusterFill));
    QStyleOptionGraphicsItem option;
    for (const FlowPicture::Cluster& cluster : picture.clusters)
        if (cluster.rect.adjusted(-margin, -margin, margin, margin).intersects(area)) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(clusterPen());
            painter->setBrush(clusterFill);
            painter->drawRect(cluster.rect);
            painter->restore();
        }
    if (FlowCaptionItem::readable(painter))
        for (const FlowPicture::Cluster& cluster : picture.clusters)
            if (cluster.captionBounds.adjusted(-margin, -margin, margin, margin).intersects(area)) {
                painter->save();
                painter->translate(cluster.captionAt);
                caption.setText(cluster.caption);
                caption.paint(painter, &option, nullptr);
                painter->restore();
            }
    const bool small = scale < SmallLineScale;
    const QRectF wider = area.adjusted(-margin, -margin, margin, margin);
    eachMeeting(picture.lines, area, margin, [&](qsizetype i) {
        const LineShape& line = picture.lines[i].shape;
        // Only the pieces of the curve that meet the area: the raster engine follows a
        // curve along its whole length, which for the long ones between files' blocks
        // cost most of a paint.
        const QList<QPointF>& bezier = picture.lines[i].bezier;
        QPainterPath path(bezier[0]);
        bool joined = true;
        for (qsizetype p = 1; p + 2 < bezier.size(); p += 3) {
            if (!pieceMeets(bezier, p, wider)) {
                joined = false;
                continue;
            }
            if (!joined)
                path.moveTo(bezier[p - 1]);
            path.cubicTo(bezier[p], bezier[p + 1], bezier[p + 2]);
            joined = true;
        }
        painter->save();
        if (small)
            painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(line.pen);
        painter->setBrush(QBrush());
        painter->drawPath(path);
        painter->restore();
        if (line.arrow && !small) {
            painter->save();
            painter->setPen(line.headPen);
            painter->setBrush(line.headBrush);
            painter->drawPolygon(line.head, Qt::OddEvenFill);
            painter->restore();
        }
    });
    eachMeeting(picture.nodeRects, area, margin, [&](qsizetype i) {
        painter->save();
        paintFlowNode(painter, picture.nodes[i], picture.nodeRects[i], i == highlighted);
        painter->restore();
    });
}

} // namespace

std::shared_ptr<const FlowPicture> makeFlowPicture(const flow::FlowGraph& graph, const flow::FlowLayout& layout,
                                                   int overviewSide)
{
    auto picture = std::make_shared<FlowPicture>();
    picture->nodes = graph.nodes;
    QRectF bounds;
    QGraphicsSimpleTextItem caption;
    caption.setFont(nodeFont(flow::ClusterFontSize));
    for (const flow::ClusterBox& box : layout.clusters) {
        FlowPicture::Cluster cluster;
        cluster.rect = box.rect;
        cluster.caption = flow::shownName(graph.files[box.file].name);
        caption.setText(cluster.caption);
        const QRectF captionRect = caption.boundingRect();
        cluster.captionAt = box.labelCenter - captionRect.center();
        cluster.captionBounds = captionRect.translated(cluster.captionAt);
        cluster.toolTip = graph.files[box.file].path;
        bounds |= box.rect.adjusted(-0.5, -0.5, 0.5, 0.5);
        bounds |= cluster.captionBounds;
        picture->clusters.append(std::move(cluster));
    }
    for (const flow::EdgeRoute& route : layout.edges) {
        if (route.bezier.isEmpty())
            continue;
        FlowPicture::Line line{lineShape(graph, route), {route.bezier[0]}, {}};
        line.bounds = line.shape.path.controlPointRect();
        line.shape.path = QPainterPath();
        for (qsizetype i = 1; i + 2 < route.bezier.size(); i += 3)
            appendPieces(line.bezier, route.bezier[i - 1], route.bezier[i], route.bezier[i + 1], route.bezier[i + 2]);
        if (line.shape.arrow)
            line.bounds |= line.shape.head.boundingRect();
        line.bounds.adjust(-0.5, -0.5, 0.5, 0.5);
        bounds |= line.bounds;
        picture->lines.append(std::move(line));
    }
    picture->nodeRects.reserve(graph.nodes.size());
    for (int n = 0; n < graph.nodes.size(); ++n) {
        picture->nodeRects.append(layout.nodes.value(n));
        bounds |= picture->nodeRects.constLast().adjusted(-3, -3, 3, 3);
    }
    picture->bounds = bounds;

    const double side = std::max(bounds.width(), bounds.height());
    if (overviewSide > 0 && side > 0 && overviewSide / side <= OverviewLargestScale) {
        picture->overviewScale = overviewSide / side;
        const QSize size(static_cast<int>(std::ceil(bounds.width() * picture->overviewScale)),
                         static_cast<int>(std::ceil(bounds.height() * picture->overviewScale)));
        QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.scale(picture->overviewScale, picture->overviewScale);
            painter.translate(-bounds.topLeft());
            paintPicture(&painter, *picture, bounds, -1);
        }
        picture->overview.append(image);
        while (std::max(image.width(), image.height()) > OverviewSmallest) {
            image = image.scaled(std::max(1, image.width() / 2), std::max(1, image.height() / 2), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
            picture->overview.append(image);
        }
    }
    return picture;
}

FlowPictureItem::FlowPictureItem(std::shared_ptr<const FlowPicture> picture) : picture_(std::move(picture))
{
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    setAcceptHoverEvents(true);
}

FlowPictureItem::~FlowPictureItem() = default;

QRectF FlowPictureItem::boundingRect() const
{
    return picture_->bounds;
}

void FlowPictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const FlowPicture& picture = *picture_;
    const QRectF area = option->exposedRect.isValid() ? option->exposedRect : picture.bounds;
    const double scale = levelOfDetail(painter);
    // On screen, zoomed out: from the overview. A picture rendered elsewhere (an export) is
    // drawn from its boxes at any scale.
    if (widget && !picture.overview.isEmpty() && scale <= picture.overviewScale) {
        qsizetype level = 0;
        while (level + 1 < picture.overview.size()
               && picture.overview[level + 1].width() >= scale * picture.bounds.width())
            ++level;
        const QImage& image = picture.overview[level];
        const QRectF shown = area & picture.bounds;
        const double sx = image.width() / picture.bounds.width();
        const double sy = image.height() / picture.bounds.height();
        const QRectF source((shown.left() - picture.bounds.left()) * sx, (shown.top() - picture.bounds.top()) * sy,
                            shown.width() * sx, shown.height() * sy);
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(shown, image, source);
        painter->restore();
        if (highlighted_ >= 0) {
            painter->save();
            paintFlowNode(painter, picture.nodes[highlighted_], picture.nodeRects[highlighted_], true);
            painter->restore();
        }
        return;
    }
    paintPicture(painter, picture, area, highlighted_);
}

int FlowPictureItem::nodeAt(const QRectF& area) const
{
    const FlowPicture& picture = *picture_;
    for (qsizetype i = picture.nodeRects.size() - 1; i >= 0; --i)
        if (picture.nodeRects[i].adjusted(-3, -3, 3, 3).intersects(area))
            return static_cast<int>(i);
    return -1;
}

QString FlowPictureItem::toolTipAt(const QRectF& area) const
{
    const FlowPicture& picture = *picture_;
    const int node = nodeAt(area);
    if (node >= 0)
        return picture.nodes[node].toolTip;
    for (qsizetype i = picture.clusters.size() - 1; i >= 0; --i)
        if (picture.clusters[i].captionBounds.intersects(area))
            return picture.clusters[i].toolTip;
    return {};
}

void FlowPictureItem::setHighlighted(int node)
{
    if (node == highlighted_)
        return;
    for (const int n : {highlighted_, node})
        if (n >= 0 && n < picture_->nodeRects.size())
            update(picture_->nodeRects[n].adjusted(-3, -3, 3, 3));
    highlighted_ = node >= 0 && node < picture_->nodeRects.size() ? node : -1;
}

QRectF FlowPictureItem::nodeBounds(int node) const
{
    return node >= 0 && node < picture_->nodeRects.size() ? picture_->nodeRects[node].adjusted(-3, -3, 3, 3) : QRectF();
}

bool FlowPictureItem::hasOverview() const
{
    return !picture_->overview.isEmpty();
}

QRectF FlowPictureItem::pixelUnder(const QGraphicsSceneHoverEvent* event)
{
    QWidget* viewport = event->widget();
    auto* view = viewport ? qobject_cast<QGraphicsView*>(viewport->parentWidget()) : nullptr;
    if (!view)
        return QRectF(event->scenePos(), QSizeF(1e-6, 1e-6));
    return view->viewportTransform().inverted().mapRect(QRectF(viewport->mapFromGlobal(event->screenPos()), QSizeF(1, 1)));
}

void FlowPictureItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    pointerAt(pixelUnder(event));
}

void FlowPictureItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    pointerAt(pixelUnder(event));
}

void FlowPictureItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    unsetCursor();
    setToolTip(QString());
}

void FlowPictureItem::pointerAt(const QRectF& area)
{
    // As the picture's own items show it: the tooltip of the topmost node, or of a file's
    // caption, and a record's node takes the pointing hand.
    const int node = nodeAt(area);
    if (node >= 0 && picture_->nodes[node].kind == flow::NodeKind::Record)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    const QString tip = toolTipAt(area);
    if (tip != toolTip())
        setToolTip(tip);
}

FlowPictureItem* drawFlowPicture(QGraphicsScene& scene, std::shared_ptr<const FlowPicture> picture)
{
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* item = new FlowPictureItem(std::move(picture));
    scene.addItem(item);
    // The scene looks at the items' cursors once one has had one.
    item->setCursor(Qt::PointingHandCursor);
    item->unsetCursor();
    return item;
}

// ---- the view

FlowGraphView::FlowGraphView(QWidget* parent) : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setBackgroundBrush(Qt::white);
}

double FlowGraphView::zoom() const
{
    // The view is only scaled evenly, never rotated or sheared, so the horizontal factor is the
    // zoom.
    return transform().m11();
}

void FlowGraphView::fitAll()
{
    if (!scene())
        return;
    const QRectF all = scene()->itemsBoundingRect().adjusted(-8, -8, 8, 8);
    fitInView(all, Qt::KeepAspectRatio);
    // A small graph is not blown up to fill the window: above 1.5 the fitted scale is replaced by
    // exactly 1.5, and the picture centred again.
    if (zoom() > 1.5)
        setTransform(QTransform::fromScale(1.5, 1.5));
    centerOn(all.center());
}

void FlowGraphView::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double factor = std::pow(1.2, steps);
    const double next = zoom() * factor;
    // Not beyond the range; a whole folder fitted below it may still be zoomed in.
    if ((next < MinZoom && factor < 1) || (next > MaxZoom && factor > 1))
        return;
    scale(factor, factor);
    event->accept();
}

int FlowGraphView::nodeAt(QPoint pos) const
{
    for (QGraphicsItem* item : items(pos)) {
        if (item->data(NodeRole).isValid())
            return item->data(NodeRole).toInt();
        if (item->type() == FlowPictureItem::Type) {
            const QRectF pixel = viewportTransform().inverted().mapRect(QRectF(pos, QSizeF(1, 1)));
            if (const int node = static_cast<const FlowPictureItem*>(item)->nodeAt(pixel); node >= 0)
                return node;
        }
    }
    return -1;
}

void FlowGraphView::mousePressEvent(QMouseEvent* event)
{
    pressedAt_ = event->position().toPoint();
    pressedNode_ = event->button() == Qt::LeftButton ? nodeAt(pressedAt_) : -1;
    QGraphicsView::mousePressEvent(event);
}

void FlowGraphView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    // A click, not the end of a drag.
    if (event->button() == Qt::LeftButton && pressedNode_ >= 0
        && (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        emit nodeClicked(pressedNode_);
    pressedNode_ = -1;
}

// ---- the window

FlowWindow::FlowWindow(CorvaneWindow& main)
    : QWidget(&main, Qt::Window), main_(main), logic_(main.logic())
{
    scene_ = new QGraphicsScene(this);
    view_ = new FlowGraphView(this);
    view_->setScene(scene_);

    whole_ = new QCheckBox(this);
    fit_ = new QPushButton(this);
    export_ = new QPushButton(this);
    status_ = new QLabel(this);
    setCaptions();

    auto* bar = new QHBoxLayout;
    bar->addWidget(whole_);
    bar->addWidget(status_, 1);
    bar->addWidget(fit_);
    bar->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);

    connect(whole_, &QCheckBox::toggled, this, [this](bool on) {
        logic_.setWholeFolder(on);
        fitPending_ = true;
        refresh();
    });
    connect(fit_, &QPushButton::clicked, view_, &FlowGraphView::fitAll);
    connect(export_, &QPushButton::clicked, this, &FlowWindow::exportPicture);
    connect(view_, &FlowGraphView::nodeClicked, this, [this](int node) {
        main_.runStep([this, node](Corvane&) {
            if (!logic_.clickNode(node))
                main_.platform().beep();
        });
    });
    resize(900, 640);
}

FlowWindow::~FlowWindow() = default;

void FlowWindow::setCaptions()
{
    whole_->setText(language::translate("FlowWindow", "Вся папка"));
    fit_->setText(language::translate("FlowWindow", "По размеру окна"));
    fit_->setToolTip(language::translate("FlowWindow", "Вся схема в окне"));
    export_->setText(language::translate("FlowWindow", "Экспорт..."));
}

void FlowWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && export_) {
        setCaptions();
        showStatus();
    }
}

void FlowWindow::showStatus()
{
    if (runningRevision_ != 0 || logic_.building()) {
        status_->setText(language::translate("FlowWindow", "Построение..."));
        return;
    }
    if (!isCurrent() || shownRevision_ == 0)
        return;
    if (!layout_.ok) {
        status_->setText(language::translate("FlowWindow", "Graphviz: %1").arg(layout_.error));
        return;
    }
    const flow::FlowGraph& graph = logic_.graph();
    int missing = 0;
    for (const flow::FlowNode& node : graph.nodes)
        missing += node.kind == flow::NodeKind::Missing ? 1 : 0;
    const auto count = [](const char* source, qsizetype n) { return language::translateCount("FlowWindow", source, n); };
    QString text = count(QT_TRANSLATE_N_NOOP("FlowWindow", "%n узел|%n узла|%n узлов"), graph.nodes.size()) + u", "_s
                   + count(QT_TRANSLATE_N_NOOP("FlowWindow", "%n переход|%n перехода|%n переходов"), graph.edges.size())
                   + u", "_s + count(QT_TRANSLATE_N_NOOP("FlowWindow", "%n обрыв|%n обрыва|%n обрывов"), missing);
    if (scaledExport_)
        text += u"; "_s
                + language::translate("FlowWindow", "рисунок PNG уменьшен до %1×%2 точек (%3 %), чтобы его открывали программы просмотра")
                      .arg(scaledExport_->scaled.width())
                      .arg(scaledExport_->scaled.height())
                      .arg(scaledExport_->percent);
    status_->setText(text);
}

void FlowWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh(true);
}

void FlowWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FlowWindow::fileWritten(const QString& path)
{
    if (logic_.fileWritten(path) && isVisible())
        refresh();
}

void FlowWindow::refresh(bool reread)
{
    setWindowTitle(logic_.title());
    if (std::optional<FlowViewLogic::Inputs> inputs = logic_.takeInputs(reread)) {
        if (inputs->paths.isEmpty()) { // the document alone: quick, built here
            flow::FlowGraph old = logic_.graph();
            const bool changed = logic_.accept(*inputs, FlowViewLogic::build(*inputs));
            dropElsewhere(std::move(old));
            if (changed)
                startLayout();
        } else {
            startBuild(std::move(*inputs));
        }
    }
    applyHighlight();
}

void FlowWindow::startBuild(FlowViewLogic::Inputs inputs)
{
    // A whole folder is read and its graph built off the GUI thread (0.6 s at 10,000 files).
    showStatus();
    QPointer<FlowWindow> self(this);
    BackgroundWork::started();
    QThreadPool::globalInstance()->start([self, inputs = std::move(inputs)] {
        flow::FlowGraph graph = FlowViewLogic::build(inputs);
        BackgroundWork::finished();
        QMetaObject::invokeMethod(
            qApp,
            [self, inputs, graph = std::move(graph)]() mutable {
                if (!self)
                    return;
                flow::FlowGraph old = self->logic_.graph();
                const bool changed = self->logic_.accept(inputs, std::move(graph));
                dropElsewhere(std::move(old));
                if (changed)
                    self->startLayout();
                else
                    self->showStatus();
                self->applyHighlight();
            },
            Qt::QueuedConnection);
    });
}

void FlowWindow::startLayout()
{
    if (runningRevision_ != 0)
        return; // the next starts when this one is done
    const quint64 revision = logic_.revision();
    runningRevision_ = revision;
    showStatus();
    QPointer<FlowWindow> self(this);
    BackgroundWork::started();
    QThreadPool::globalInstance()->start([self, revision, graph = logic_.graph(), onePicture = onePictureNodes_] {
        flow::FlowLayout layout = flow::layoutFlow(graph);
        // A large picture is made ready here too, its overview drawn: on the GUI thread
        // it only goes into the scene.
        std::shared_ptr<const FlowPicture> picture;
        if (layout.ok && graph.nodes.size() > onePicture)
            picture = makeFlowPicture(graph, layout);
        BackgroundWork::finished();
        QMetaObject::invokeMethod(
            qApp,
            [self, revision, layout = std::move(layout), picture = std::move(picture)] {
                if (self)
                    self->showLayout(revision, layout, picture);
            },
            Qt::QueuedConnection);
    });
}

void FlowWindow::showLayout(quint64 revision, const flow::FlowLayout& layout,
                            const std::shared_ptr<const FlowPicture>& picture)
{
    runningRevision_ = 0;
    if (revision != logic_.revision()) { // the graph changed meanwhile
        startLayout();
        return;
    }
    const flow::FlowGraph& graph = logic_.graph();
    dropElsewhere(std::exchange(layout_, layout));
    if (picture_)
        dropElsewhere(picture_->picture());
    shownRevision_ = revision;
    scene_->clear();
    items_.clear();
    picture_ = nullptr;
    scaledExport_.reset();
    showStatus();
    if (!layout.ok) {
        emit pictureShown();
        return;
    }

    if (picture)
        picture_ = drawFlowPicture(*scene_, picture);
    else
        items_ = drawFlow(*scene_, graph, layout);
    scene_->setSceneRect(layout.bounds.adjusted(-20, -20, 20, 20));
    highlighted_ = -1;
    applyHighlight();
    if (fitPending_) {
        fitPending_ = false;
        view_->fitAll();
    }
    emit pictureShown();
}

void FlowWindow::applyHighlight()
{
    if (!isCurrent())
        return;
    const int shown = logic_.shownNode();
    if (shown == highlighted_)
        return;
    if (highlighted_ >= 0 && highlighted_ < items_.size())
        items_[highlighted_]->setHighlighted(false);
    highlighted_ = shown;
    if (picture_) {
        picture_->setHighlighted(shown);
        if (const QRectF at = picture_->nodeBounds(shown); !at.isNull())
            view_->ensureVisible(at, 30, 30);
        return;
    }
    if (shown >= 0 && shown < items_.size()) {
        items_[shown]->setHighlighted(true);
        view_->ensureVisible(items_[shown], 30, 30);
    }
}

QString FlowWindow::statusText() const
{
    return status_->text();
}

// Gives an empty rectangle for an index out of range or while the picture is not current.
QRectF FlowWindow::nodeRect(int node) const
{
    return isCurrent() && node >= 0 && node < layout_.nodes.size() ? layout_.nodes[node] : QRectF();
}

void FlowWindow::exportPicture()
{
    Platform& platform = main_.platform();
    FileDialogRequest request;
    request.title = language::translate("FlowWindow", "Экспорт");
    request.filter = language::translate("FlowWindow", "Рисунок SVG (*.svg)|*.svg|Рисунок PNG (*.png)|*.png");
    request.fileName = QFileInfo(main_.logic().Document.fileName()).completeBaseName() + u".svg"_s;
    request.confirmReplace = true;
    const FileDialogResult chosen = platform.saveFileDialog(request);
    if (!chosen.accepted)
        return;
    const bool png = chosen.entry == 2 || chosen.path.endsWith(u".png"_s, Qt::CaseInsensitive);
    QByteArray bytes;
    QString why;
    std::optional<ScaledExport> scaled;
    if (png) {
        const QRectF area = scene_->itemsBoundingRect().adjusted(-10, -10, 10, 10);
        const QSize natural = (area.size() * ExportScale).toSize();
        const QSize size = exportSize(area.size());
        if (size != natural)
            scaled = ScaledExport{size, static_cast<int>(std::lround(100.0 * size.width() / natural.width()))};
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            scene_->render(&painter, QRectF(QPointF(0, 0), image.size()), area);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            why = language::translate("FlowWindow", "рисунок не удалось построить");
    } else {
        bytes = flow::renderFlow(logic_.graph(), u"svg"_s, &why);
    }
    if (!bytes.isEmpty()) {
        const WriteResult written = writeFileSafely(chosen.path, bytes);
        if (written.ok()) {
            scaledExport_ = scaled;
            showStatus();
            return;
        }
        why = written.errorString;
    }
    platform.message(MessageIcon::Critical, Corvane::ErrorTitle(),
                     QDir::toNativeSeparators(chosen.path) + u": "_s + why);
}

QSize FlowWindow::exportSize(QSizeF area)
{
    const double side = std::max(area.width(), area.height()) * ExportScale;
    const double scale = side > flow::MaxPictureSide ? ExportScale * flow::MaxPictureSide / side : ExportScale;
    const QSize size(static_cast<int>(area.width() * scale), static_cast<int>(area.height() * scale));
    return size.boundedTo(QSize(flow::MaxPictureSide, flow::MaxPictureSide)).expandedTo(QSize(1, 1));
}

// ---- opened from the main window

void CorvaneWindow::showFlowWindow()
{
    if (!flow_) {
        flow_ = new FlowWindow(*this);
        corvane_.fileWritten.add([this](const QString& path) { flow_->fileWritten(path); });
        WindowZoom::placeBesideMain(*flow_, flow_->size(), flow_->minimumSizeHint().boundedTo(flow_->size()));
    }
    const bool shown = flow_->isVisible(); // else showing it reads the folder
    flow_->show();
    flow_->raise();
    flow_->activateWindow();
    if (shown)
        flow_->refresh(true);
}
