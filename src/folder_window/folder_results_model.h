#pragma once

#include "folder/folder_queries.h"
#include "folder/folder_scan.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// One result list of the folder window as a table: file, record, heading and reading (or
// what links found wrong). A file that could not be read has a row of its own, with the
// reason in the last column and no record.
class FolderResultsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { FileColumn, RecordColumn, HeadingColumn, ReadingColumn, ColumnCount };

    struct Row {
        QString path;    // the file as the scan names it (the folder joined with its name)
        int record = 0;  // 1..50; 0 for a file that could not be read
        int field = -1;  // 0..20; -1 for a file that could not be read
        QString text;

        bool isResult() const { return record > 0; }
    };

    explicit FolderResultsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const Row& row(int r) const { return rows_[r]; }
    const QList<Row>& rows() const { return rows_; }
    // Results and failures that the rows count apart.
    qsizetype resultCount() const { return results_; }

    void clear();
    // A step's failures and results, at the end.
    void append(const folder::ScanStep& step);

    // The texts of a row as the window shows them.
    static QString fileText(const Row& row);
    static QString recordText(const Row& row);
    static QString headingText(const Row& row);
    // The line of a file that could not be used.
    static QString failureText(const folder::ReadFailure& failure);

private:
    QList<Row> rows_;
    qsizetype results_ = 0;
};
