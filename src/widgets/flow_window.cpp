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

#include <cmath>
#include <type_traits>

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

constexpr int NodeRole = 0; // the item's data: its node index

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

    QRectF boundingRect() const override { return rect_.adjusted(-3, -3, 3, 3); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black, 1);
        QColor fill = color(flow::RecordFill);
        QColor text = Qt::black;
        switch (node_.kind) {
        case flow::NodeKind::Record:
            if (node_.unreachable) {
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
        if (highlighted_) {
            pen = QPen(QColor(0x1f, 0x5f, 0xd0), 3);
            fill = QColor(0xff, 0xf4, 0xb0);
        }
        // Too small on screen to be read (a whole folder fitted in the window): a plain box,
        // which is a fraction of the cost of antialiased outlines and text.
        const double scale = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
        if (scale * rect_.height() < MinReadableHeight) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            // At that size the outline is most of what shows: the box in its outline's colour
            // (an unreachable one's in its grey).
            painter->fillRect(rect_, pen.style() == Qt::DashLine && !highlighted_ ? fill : pen.color());
            return;
        }
        painter->setPen(pen);
        painter->setBrush(fill);
        if (node_.kind == flow::NodeKind::ClosestMerc)
            painter->drawEllipse(rect_);
        else
            painter->drawRoundedRect(rect_, 4, 4);
        painter->setPen(text);
        painter->setFont(nodeFont(flow::NodeFontSize));
        painter->drawText(rect_, Qt::AlignCenter, node_.label);
    }

private:
    // The height in pixels below which a node's lines are not drawn.
    static constexpr double MinReadableHeight = 8;

    flow::FlowNode node_;
    QRectF rect_;
    bool highlighted_ = false;
};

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
        const double scale = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
        if (scale < SmallScale) {
            if (std::is_same_v<Item, QGraphicsPolygonItem>)
                return;
            painter->setRenderHint(QPainter::Antialiasing, false);
        }
        Item::paint(painter, option, widget);
    }

private:
    static constexpr double SmallScale = 0.3;
};

// A file's name over its box; not drawn where it is too small to be read.
class FlowCaptionItem final : public QGraphicsSimpleTextItem {
public:
    using QGraphicsSimpleTextItem::QGraphicsSimpleTextItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        const double scale = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
        if (scale * flow::ClusterFontSize >= 4)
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
        rect->setPen(QPen(QColor(0xa0, 0xa0, 0x90)));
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
        const bool missing = graph.nodes[route.to].kind == flow::NodeKind::Missing;
        QColor ink = missing ? color(flow::MissingColor) : QColor(Qt::black);
        // The long hand-overs between files' blocks are see-through, so that the records
        // they pass over can still be read.
        if (route.betweenBlocks)
            ink.setAlphaF(0.35);
        QPainterPath path(route.bezier[0]);
        for (qsizetype i = 1; i + 2 < route.bezier.size(); i += 3)
            path.cubicTo(route.bezier[i], route.bezier[i + 1], route.bezier[i + 2]);
        // A cosmetic pen: one pixel at any zoom, and the raster engine's fast way for lines.
        QPen pen(ink, 1);
        pen.setCosmetic(true);
        auto* line = new FlowLineItem<QGraphicsPathItem>(path);
        line->setPen(pen);
        scene.addItem(line);
        if (route.arrow) {
            const QPointF from = route.bezier.constLast();
            const QLineF line(from, route.tip);
            const QLineF normal = line.normalVector();
            const QPointF side(normal.dx() * 0.4, normal.dy() * 0.4);
            auto* head = new FlowLineItem<QGraphicsPolygonItem>(QPolygonF({route.tip, from + side, from - side}));
            head->setPen(QPen(ink, 1));
            head->setBrush(ink);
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
    return transform().m11();
}

void FlowGraphView::fitAll()
{
    if (!scene())
        return;
    const QRectF all = scene()->itemsBoundingRect().adjusted(-8, -8, 8, 8);
    fitInView(all, Qt::KeepAspectRatio);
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
    if (next < 0.05 || next > 8)
        return;
    scale(factor, factor);
    event->accept();
}

void FlowGraphView::mousePressEvent(QMouseEvent* event)
{
    pressedAt_ = event->position().toPoint();
    pressedNode_ = -1;
    if (event->button() == Qt::LeftButton)
        for (QGraphicsItem* item : items(pressedAt_))
            if (item->data(NodeRole).isValid()) {
                pressedNode_ = item->data(NodeRole).toInt();
                break;
            }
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
            if (logic_.accept(*inputs, FlowViewLogic::build(*inputs)))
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
                if (self->logic_.accept(inputs, std::move(graph)))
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
    QThreadPool::globalInstance()->start([self, revision, graph = logic_.graph()] {
        flow::FlowLayout layout = flow::layoutFlow(graph);
        BackgroundWork::finished();
        QMetaObject::invokeMethod(
            qApp,
            [self, revision, layout = std::move(layout)] {
                if (self)
                    self->showLayout(revision, layout);
            },
            Qt::QueuedConnection);
    });
}

void FlowWindow::showLayout(quint64 revision, const flow::FlowLayout& layout)
{
    runningRevision_ = 0;
    if (revision != logic_.revision()) { // the graph changed meanwhile
        startLayout();
        return;
    }
    const flow::FlowGraph& graph = logic_.graph();
    layout_ = layout;
    shownRevision_ = revision;
    scene_->clear();
    items_.clear();
    scaledExport_.reset();
    showStatus();
    if (!layout.ok) {
        emit pictureShown();
        return;
    }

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
    if (shown >= 0 && shown < items_.size()) {
        items_[shown]->setHighlighted(true);
        view_->ensureVisible(items_[shown], 30, 30);
    }
}

QString FlowWindow::statusText() const
{
    return status_->text();
}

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
