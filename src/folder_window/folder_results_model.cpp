/*
 * Keeps what a folder scan found and what it could not read as one list of rows, and shows that
 * list to Qt views as a table of four columns. A scan step enters through append(), which turns
 * failures into finished text and takes over results as they are. data() later builds a cell from
 * the stored row, with the static text functions for the first three columns. The count of results
 * is kept beside the rows, so append() and clear() change both together.
 */
#include "folder_window/folder_results_model.h"

#include "formats/printable_line.h"

#include "document/error_text.h"
#include "language/language.h"
#include "semantics/field_table.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

// A valid parent is a cell of this table, and cells have no children, so only the invisible root
// has rows.
int FolderResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FolderResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FolderResultsModel::fileText(const Row& row)
{
    // The window's title names the folder; the rows name its files.
    return printableLine(QFileInfo(row.path).fileName());
}

QString FolderResultsModel::recordText(const Row& row)
{
    return row.isResult() ? language::translate("Corvane", "Record #%1").arg(row.record) : QString();
}

QString FolderResultsModel::headingText(const Row& row)
{
    // Rows of failures carry field -1, which must not reach the Fields array; the bounds check
    // turns it into an empty cell.
    return row.field >= 0 && row.field < FieldCount ? Fields[static_cast<size_t>(row.field)].headingText() : QString();
}

QString FolderResultsModel::failureText(const folder::ReadFailure& failure)
{
    // The order of the tests matters: an old copy that is also a leftover must be caught before
    // the plain leftover test, which would match it too.
    if (failure.isFolder)
        return language::translate("FolderResultsModel", "папку не прочитать");
    if (failure.isLeftover && failure.isOldCopy)
        return language::translate("FolderResultsModel", "копия прежнего содержимого %1 от незавершённого сохранения")
            .arg(printableLine(failure.errorString));
    if (failure.isLeftover)
        return language::translate("FolderResultsModel", "временный файл незавершённого сохранения %1")
            .arg(printableLine(failure.errorString));
    // Something that is no file at all (a FIFO, a device) has a wrong size and a reason: the reason.
    if (failure.status == ReadStatus::WrongSize && failure.errorString.isEmpty())
        return Position::errorText(Position::ErrorCode::WrongSize);
    return failure.errorString.isEmpty() ? Position::errorText(Position::ErrorCode::ReadFailed)
                                         : Position::reasonText(failure.errorString);
}

QVariant FolderResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row& r = rows_[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case FileColumn: return fileText(r);
        case RecordColumn: return recordText(r);
        case HeadingColumn: return headingText(r);
        case ReadingColumn: return r.text;
        default: return {};
        }
    }
    // The file column shows only the name, so its tooltip gives the whole path. Record and heading
    // have no tooltip.
    if (role == Qt::ToolTipRole) {
        if (index.column() == FileColumn)
            return printableLine(r.path);
        if (index.column() == ReadingColumn)
            return r.text;
    }
    return {};
}

QVariant FolderResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A heading cut by a narrow column is whole in its tooltip.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case FileColumn: return language::translate("FolderResultsModel", "Файл");
    case RecordColumn: return language::translate("FolderResultsModel", "Запись");
    case HeadingColumn: return language::translate("FolderResultsModel", "Поле");
    case ReadingColumn: return language::translate("FolderResultsModel", "Значение");
    default: return {};
    }
}

void FolderResultsModel::clear()
{
    if (rows_.isEmpty())
        return;
    // Views may read the model again as soon as endResetModel() runs, so the rows and the count
    // are both cleared before it.
    beginResetModel();
    rows_.clear();
    results_ = 0;
    endResetModel();
}

void FolderResultsModel::append(const folder::ScanStep& step)
{
    const qsizetype added = step.failures.size() + step.results.size();
    if (added == 0)
        return;
    const int first = static_cast<int>(rows_.size());
    // Qt wants the last new row inclusive: with 3 rows present and 2 added, the range is 3 to 4. A
    // step with nothing to add has returned above, as its range would end before it begins.
    beginInsertRows({}, first, first + static_cast<int>(added) - 1);
    // Record 0 and field -1 mark the row as no result and leave its two middle columns blank. The
    // reason is translated here, once, and stored.
    for (const folder::ReadFailure& failure : step.failures)
        rows_.append({failure.path, 0, -1, failureText(failure)});
    for (const folder::FolderResult& result : step.results)
        rows_.append({result.file, result.record, result.field, result.text});
    results_ += step.results.size();
    endInsertRows();
}
