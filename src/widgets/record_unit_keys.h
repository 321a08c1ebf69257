#pragma once

#include <QObject>

class CorvaneWindow;
class QTableView;

// The keys of whole records in the records table (record_units.h): Ctrl+C on whole rows copies
// them as rows of the CSV dump, Ctrl+V pastes such rows from the current row on, Ctrl+Shift+D
// duplicates the current record, Delete on whole rows clears them, Alt+Up and Alt+Down move the
// current record. Other keys go on to the table.
class RecordUnitKeys final : public QObject {
    Q_OBJECT
public:
    RecordUnitKeys(QTableView& table, CorvaneWindow& main);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QList<int> selectedRecords() const;
    int currentRecord() const;
    void tell(const QString& refusal);

    QTableView& table_;
    CorvaneWindow& main_;
};
