/*
 * Sees the table's key presses before the table does and turns some of them into commands on whole
 * records. Copy, cut and clear take the fully selected rows, while paste, duplicate and move start
 * from the current row. Commands that change the document run as a step of the main window, and
 * the text they return, if any, is shown as a refusal. Returning true consumes the key; false
 * leaves it to the table.
 */
#include "widgets/record_unit_keys.h"

#include "language/language.h"
#include "records_table/record_units.h"
#include "records_table/records_table_model.h"
#include "widgets/corvane_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>

#include <algorithm>

RecordUnitKeys::RecordUnitKeys(QTableView& table, CorvaneWindow& main) : QObject(&table), table_(table), main_(main)
{
    table_.installEventFilter(this);
}

QList<int> RecordUnitKeys::selectedRecords() const
{
    QList<int> records;
    if (!table_.selectionModel())
        return records;
    // selectedRows() lists only rows selected in every column, so a few marked cells give an empty
    // list. Hidden rows are left out, so that no command touches a record the user cannot see.
    for (const QModelIndex& row : table_.selectionModel()->selectedRows())
        if (!table_.isRowHidden(row.row()))
            records << RecordsTableModel::recordOfRow(row.row());
    // The selection comes in no promised order; the commands get the records ascending.
    std::sort(records.begin(), records.end());
    return records;
}

int RecordUnitKeys::currentRecord() const
{
    const QModelIndex current = table_.currentIndex();
    // 0 means no current row, which the `record > 0` tests below rely on.
    return current.isValid() ? RecordsTableModel::recordOfRow(current.row()) : 0;
}

void RecordUnitKeys::tell(const QString& refusal)
{
    if (!refusal.isEmpty())
        main_.platform().message(MessageIcon::Exclamation, language::translate("RecordsWindow", "Записи"), refusal);
}

bool RecordUnitKeys::eventFilter(QObject* object, QEvent* event)
{
    // While a cell is edited its editor has the keys.
    if (object != &table_ || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys on the numeric keypad carry an extra modifier; without it they compare equal to the
    // main ones.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const int record = currentRecord();
    QString why;
    // Returns true even after a refusal: the key was meant for this command and must not reach the
    // table as well.
    const auto run = [&](auto command) {
        main_.runStep([&](Corvane& c) { why = command(c); });
        tell(why);
        return true;
    };

    if (key == QKeySequence::Copy) {
        const QList<int> records = selectedRecords();
        if (records.isEmpty())
            return false; // cells: the table copies them as text
        QGuiApplication::clipboard()->setText(recordRowsCsv(main_.logic().Document.content(), records));
        return true;
    }
    if (key == QKeySequence::Paste && record > 0) {
        const QString text = QGuiApplication::clipboard()->text();
        return run([&](Corvane& c) { return pasteRecordRows(c, main_.platform(), record, text); });
    }
    if (key->key() == Qt::Key_D && mods == (Qt::ControlModifier | Qt::ShiftModifier) && record > 0)
        return run([&](Corvane& c) { return duplicateRecord(c, record); });
    if (key->key() == Qt::Key_Delete && mods == Qt::ShiftModifier) {
        // Cut: Ctrl+X is the main window's Exit, so the other common cut key.
        const QList<int> records = selectedRecords();
        if (records.isEmpty())
            return false;
        QString rows;
        run([&](Corvane& c) { return cutRecords(c, records, rows); });
        // The clipboard is replaced only when the cut yielded rows, so a cut without any keeps its
        // old contents.
        if (!rows.isEmpty())
            QGuiApplication::clipboard()->setText(rows);
        return true;
    }
    if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
        const QList<int> records = selectedRecords();
        if (records.isEmpty())
            return false;
        return run([&](Corvane& c) { return clearRecords(c, records); });
    }
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && mods == Qt::AltModifier && record > 0) {
        const int step = key->key() == Qt::Key_Up ? -1 : 1;
        return run([&](Corvane& c) { return moveRecord(c, main_.platform(), record, step); });
    }
    return false;
}
