#pragma once

#include "editor/zoom.h"
#include "records_table/record_findings.h"
#include "records_table/records_table_model.h"

#include <QTableView>
#include <QWidget>

#include <vector>

class CorvaneWindow;
class QAction;
class QCheckBox;
class RecordsShownTexts;
class QPushButton;

// The table of the records window: Enter or Return on a cell chooses it, as a double-click
// does; the copy keys copy the whole selection (the view alone copies only the current cell).
class RecordsTableView final : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

signals:
    void cellChosen(const QModelIndex& index);
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// View > All records: the whole document as one table beside the main window, which owns it.
// It is brought in line with the main window's logic whenever the main window renders; the
// table's current row and the main window's record follow each other, and every change it
// asks for runs as a step of the main window.
class RecordsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit RecordsWindow(CorvaneWindow& main);

    // The table, the title, the hidden rows and the current row from the logic's state.
    void refresh();
    // The first size and place: all columns at their contents' width up to a limit, as many
    // as the screen takes, and at least 12 rows, across the bottom of the screen.
    void placeAndSize();
    // The fonts and the rows' height at a step of the zoom.
    void applyZoom(const Zoom& zoom);
    // Ctrl+C: the selected cells as tab-separated text with a header row.
    void copySelection();
    // The editor wrote the file at `path`: the marks are made again from its folder's files.
    void fileWritten(const QString& path);

    RecordsTableModel& model() { return model_; }
    RecordsTableView* tableView() const { return table_; }
    QCheckBox* hideEmptyBox() const { return hideEmpty_; }
    QPushButton* exportButton() const { return export_; }
    // View > "Show bytes": the cells with their bytes before the short value.
    QAction* showBytesAction() const { return showBytes_; }
    // The header's context menu: one entry per column, ticked while it shows.
    void hideColumn(int column, bool hidden);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Esc closes
    void changeEvent(QEvent* event) override;      // a new language: every text again
    void resizeEvent(QResizeEvent* event) override; // the columns share the new room

private:
    void setCaptions();
    void applyHiddenRows();
    // Measures the columns' texts for the first document, then shares the room out.
    void fitColumns();
    // The room of the table shared out among the shown columns (ColumnWidths::fit): each
    // readable, the rule's given room first; wider than the room, the table scrolls sideways.
    void shareWidths();
    // The rows two lines high while a column whose texts wrap shows, else one.
    void setRowHeight(const Zoom& zoom);
    void chooseCell(const QModelIndex& index);
    void columnMenu(const QPoint& at);

    CorvaneWindow& main_;
    RecordsTableModel model_;
    RecordFindings findings_; // the marks of the rows, from the document within its folder
    RecordsTableView* table_ = nullptr;
    QCheckBox* hideEmpty_ = nullptr;
    QPushButton* export_ = nullptr;
    RecordsShownTexts* shown_ = nullptr; // the model's texts as the table shows them
    QAction* showBytes_ = nullptr;
    QAction* viewMenu_ = nullptr;
    bool syncing_ = false; // the current row is being set from the logic
    bool fitted_ = false;  // the columns have been fitted to a document's texts
    std::vector<int> naturals_; // each column's widest text, measured when fitted
    bool settingWidths_ = false; // the widths are being shared out, not dragged
    bool widthsByUser_ = false;  // the user has dragged a column's width
    Zoom zoom_;
    int rowLines_ = 1; // the lines of a row: 2 while a column whose texts wrap shows
};
