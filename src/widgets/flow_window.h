#pragma once

#include "flow/flow_layout.h"
#include "flow_window/flow_view_logic.h"

#include <QGraphicsView>
#include <QPointer>
#include <QWidget>

#include <optional>

class CorvaneWindow;
class QCheckBox;
class QLabel;
class QPushButton;
class QGraphicsScene;
class FlowNodeItem;

// Puts the laid-out graph into `scene` as the flow window draws it: clusters, edges with
// their arrowheads, then the nodes, whose items are returned by node index.
QList<FlowNodeItem*> drawFlow(QGraphicsScene& scene, const flow::FlowGraph& graph, const flow::FlowLayout& layout);

// The picture of the flow: zoom with the wheel (around the pointer), pan by dragging, a
// click on a node reports it.
class FlowGraphView final : public QGraphicsView {
    Q_OBJECT
public:
    explicit FlowGraphView(QWidget* parent = nullptr);

    // The whole picture in view (not larger than its natural size).
    void fitAll();
    double zoom() const;

signals:
    void nodeClicked(int node);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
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
    void showLayout(quint64 revision, const flow::FlowLayout& layout);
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
    flow::FlowLayout layout_;
    quint64 shownRevision_ = 0;
    quint64 runningRevision_ = 0; // the layout under way, 0 for none
    int highlighted_ = -1;
    bool fitPending_ = true;
    std::optional<ScaledExport> scaledExport_; // the last PNG export, when it was scaled down
};
