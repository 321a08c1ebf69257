#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QTableView;

// The in-place editors of the records table's cells: a searchable choice box for the fields
// whose codes have names, a number line for the others, a hex line for byte 20 and bytes
// 29-32 (record_edits.h). Enter commits through `commit`; a text that it refuses keeps the
// editor open and shows the reason beside it; Esc or leaving the cell drops the edit.
class CellEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The editor's first text for record 1..50, field 0..20.
    using StartText = std::function<QString(int record, int field)>;
    // Takes the text into the document: "" when taken, else the reason it was refused.
    using Commit = std::function<QString(int record, int field, const QString& text)>;

    explicit CellEditDelegate(QObject* parent = nullptr);
    void setEditing(StartText startText, Commit commit);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool tryCommit(QWidget* editor);

    StartText startText_;
    Commit commit_;
};
