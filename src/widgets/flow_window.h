#pragma once

#include "flow/flow_layout.h"
#include "flow_window/flow_view_logic.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class CorvaneWindow;
class QCheckBox;
class QLabel;
class QPushButton;
class QGraphicsScene;
class FlowNodeItem;
class QGraphicsSceneHoverEvent;
struct FlowPicture;

// Puts the laid-out graph into `scene` as the flow window draws it: clusters, edges with
// their arrowheads, then the nodes, whose items are returned by node index.
QList<FlowNodeItem*> drawFlow(QGraphicsScene& scene, const flow::FlowGraph& graph, const flow::FlowLayout& layout);

// A large graph is drawn by one item instead, which draws what those items draw and finds
// what is under the pointer itself: a scene of a whole folder's hundreds of thousands of
// items took a second to fill and as long to paint zoomed out. The picture is made on any
// thread. A picture whose overview of `overviewSide` pixels a side (0 for none) would be at
// most a tenth of its natural size gets one: the whole drawn at that scale and halved again
// and again, which the views on screen zoomed out that far are drawn from.
inline constexpr int OverviewSide = 4096;
std::shared_ptr<const FlowPicture> makeFlowPicture(const flow::FlowGraph& graph, const flow::FlowLayout& layout,
                                                   int overviewSide = OverviewSide);

class FlowPictureItem final : public QGraphicsItem {
public:
    explicit FlowPictureItem(std::shared_ptr<const FlowPicture> picture);
    ~FlowPictureItem() override;

    enum { Type = UserType + 1 };
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The topmost node whose item would be under `area` (in the picture), or -1.
    int nodeAt(const QRectF& area) const;
    // The tooltip that the items under `area` would show: a node's, or a file's caption's.
    QString toolTipAt(const QRectF& area) const;
    void setHighlighted(int node); // -1 for none
    // A node's item's area, as the view scrolls to it; a null rect when there is no such node.
    QRectF nodeBounds(int node) const;
    bool hasOverview() const;
    const std::shared_ptr<const FlowPicture>& picture() const { return picture_; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    static QRectF pixelUnder(const QGraphicsSceneHoverEvent* event);
    void pointerAt(const QRectF& area);

    std::shared_ptr<const FlowPicture> picture_;
    int highlighted_ = -1;
};

FlowPictureItem* drawFlowPicture(QGraphicsScene& scene, std::shared_ptr<const FlowPicture> picture);

// The picture of the flow: zoom with the wheel (around the pointer), pan by dragging, a
// click on a node reports it.
class FlowGraphView final : public QGraphicsView {
    Q_OBJECT
public:
    explicit FlowGraphView(QWidget* parent = nullptr);

    // The whole picture in view (not larger than its natural size).
    void fitAll();
    double zoom() const;
    // The node under the pixel at `pos` (in the viewport) that a click would choose, or -1.
    int nodeAt(QPoint pos) const;

signals:
    void nodeClicked(int node);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr double MinZoom = 0.05;
    static constexpr double MaxZoom = 8;

    QPoint pressedAt_;
    int pressedNode_ = -1;
};

// View > Flow: the hand-over graph of the main window's document, or of its whole folder,
// beside the main window, which owns it. It follows the main window whenever that renders:
// a changed graph is laid out again off the GUI thread (a whole folder is also read and its
// graph built there), and the record shown is highlighted.
class FlowWindow final : public QWidget {
    Q_OBJECT
public:
    explicit FlowWindow(CorvaneWindow& main);
    ~FlowWindow() override;

    // From the main window's state: the graph (laid out again when it changed), the title
    // and the highlighted node. `reread` reads the folder's files again.
    void refresh(bool reread = false);
    // The editor wrote the file at `path`: the graph is made again when it is one of the
    // folder's.
    void fileWritten(const QString& path);

    FlowViewLogic& logic() { return logic_; }
    FlowGraphView* view() const { return view_; }
    QCheckBox* wholeFolderBox() const { return whole_; }
    QPushButton* fitButton() const { return fit_; }
    QPushButton* exportButton() const { return export_; }
    // Whether the picture shows the graph as it is now (no graph being built or laid out).
    bool isCurrent() const { return shownRevision_ == logic_.revision() && !logic_.building(); }
    // The scene position of node `node` in the picture, for clicks; a null rect when not drawn.
    QRectF nodeRect(int node) const;
    // The node drawn highlighted, or -1.
    int highlightedNode() const { return highlighted_; }

    // "Export...": the picture as SVG or PNG, drawn as shown here. A PNG is drawn at twice the
    // picture's size, scaled down to flow::MaxPictureSide a side where that is larger, which
    // the status line then says.
    void exportPicture();
    // The pixels of a PNG export of a picture of `area` (in points).
    static QSize exportSize(QSizeF area);
    // The status line: the counts, or that a layout is under way.
    QString statusText() const;

    // Graphs of more nodes than this are drawn by one FlowPictureItem (5,000 nodes: about
    // 200 files, a twentieth of a second to fill and to paint as items).
    static constexpr qsizetype OnePictureNodes = 5000;
    void setOnePictureFrom(qsizetype nodes) { onePictureNodes_ = nodes; }
    // The one item of the picture shown, or none.
    FlowPictureItem* pictureItem() const { return picture_; }

signals:
    // A layout has been put on screen.
    void pictureShown();

protected:
    void changeEvent(QEvent* event) override; // the language
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Esc closes

private:
    void startLayout();
    void startBuild(FlowViewLogic::Inputs inputs);
    void showLayout(quint64 revision, const flow::FlowLayout& layout, const std::shared_ptr<const FlowPicture>& picture);
    void applyHighlight();
    void setCaptions();
    void showStatus();

    // A PNG picture's pixels against the picture's points.
    static constexpr double ExportScale = 2;
    struct ScaledExport {
        QSize scaled;
        int percent = 100;
    };

    CorvaneWindow& main_;
    FlowViewLogic logic_;
    FlowGraphView* view_ = nullptr;
    QGraphicsScene* scene_ = nullptr;
    QCheckBox* whole_ = nullptr;
    QPushButton* fit_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* status_ = nullptr;
    QList<FlowNodeItem*> items_; // by node index, as last drawn
    FlowPictureItem* picture_ = nullptr; // or the one item of a large picture
    qsizetype onePictureNodes_ = OnePictureNodes;
    flow::FlowLayout layout_;
    quint64 shownRevision_ = 0;
    quint64 runningRevision_ = 0; // the layout under way, 0 for none
    int highlighted_ = -1;
    bool fitPending_ = true;
    std::optional<ScaledExport> scaledExport_; // the last PNG export, when it was scaled down
};
