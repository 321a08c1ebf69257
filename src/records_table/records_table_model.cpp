/*
 * Presents the document's records as table rows, one column per field plus a rule column and a
 * phrase column. refresh compares each record's hex with the row kept and rereads only those that
 * differ, while a change of kind, language or loaded state resets the whole model. Field texts are
 * made when a row is read, but the rule is made when first asked for and kept until the cells, the
 * character or the phrases change. Findings and phrases are set from outside and stored beside the
 * rows. Cells are read through data and headerData, which cellsAsTsv also uses for copying.
 */
#include "records_table/records_table_model.h"

#include "folder/folder_files.h"

#include <QFileInfo>

#include "language/language.h"
#include "records_table/rule_phrases.h"
#include "semantics/readings.h"
#include "semantics/record_rule.h"
#include "semantics/record_text.h"
#include "semantics/short_values.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Only marked for translation here; headerData translates it when asked, so the help follows a
// change of language.
const char* const RuleHelp =
    QT_TRANSLATE_NOOP("RecordsTable", "Запись как одно правило: когда она срабатывает и что тогда делает игра, по порядку");

const char* const PhraseHelp = QT_TRANSLATE_NOOP(
    "RecordsTable", "Первая фраза записи (байт 14) из файла фраз рядом с файлом НПЦ; все её фразы (байты 14 и 15) - в подсказке ячейки");

} // namespace

RecordsTableModel::RecordsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

QString RecordsTableModel::columnHeading(int fieldIndex)
{
    if (fieldIndex < 0 || fieldIndex >= FieldCount)
        return {};
    const Field& field = Fields[static_cast<size_t>(fieldIndex)];
    QString heading = field.headingText();
    // "Bytes 03-04" becomes "03-04"; a single byte keeps its word: "Byte 18".
    if (field.cellCount > 1)
        heading.remove(0, qsizetype(sizeof("Bytes ") - 1));
    return heading + u' ' + QString::fromUtf16(FieldNames[static_cast<size_t>(fieldIndex)]);
}

// Reads everything a row shows at once except its rule, which is left for ruleOf. The hex is kept
// so that refresh can tell whether the record has changed.
RecordsTableModel::Row RecordsTableModel::rowOf(const NpcDocument& document, int record)
{
    Row row;
    row.hex = document.slot(record);
    row.cells = document.cellsOfRecord(record);
    row.shortRecord = isShortRecord(document.Kind, record);
    // Only the bytes the record really has are tested, so a short record can count as empty too.
    row.empty = isAllZero(row.cells, recordByteCount(document.Kind, record));
    for (int f = 0; f < FieldCount; ++f) {
        const Field& field = Fields[static_cast<size_t>(f)];
        QString& text = row.text[static_cast<size_t>(f)];
        // The short record has no bytes 29-32: they do not exist.
        if (row.shortRecord && field.lastCell() > npc::ShortRecordBytes) {
            text = noRecordText();
            continue;
        }
        text = fieldBytesText(field, row.cells);
        if (row.empty)
            continue; // the bytes alone: an empty record has no values to read
        if (const QString value = shortFieldValue(f, row.cells); !value.isEmpty())
            text += u" = "_s + value;
    }
    return row;
}

void RecordsTableModel::refresh(const OpenDocument& document)
{
    // The same revision: the document is as the table shows it.
    if (revision_ == document.revision() && language_ == language::currentLanguage())
        return;
    // The rules end in the engine's cases of the file's character.
    const int profile = folder::npcNumberOfFileName(QFileInfo(document.path()).fileName()).value_or(-1);
    // The character comes from the file name, -1 when it tells none. A save under another name can
    // change it while no byte of the records does, so the rules are dropped here and not by the
    // comparison of records.
    if (profile != profile_) {
        profile_ = profile;
        for (Row& r : rows_)
            r.ruleMade = false;
        // The signal is sent after the flags are cleared, because a view may ask for the cells at
        // once and would get the old rule.
        if (!rows_.empty())
            emit dataChanged(index(0, RuleColumn), index(static_cast<int>(rows_.size()) - 1, RuleColumn));
    }
    refresh(document.content());
    // Set last, because the call above clears it.
    revision_ = document.revision();
}

void RecordsTableModel::refresh(const NpcDocument& document)
{
    // A plain document carries no revision. Were the old one kept, a later refresh from an
    // OpenDocument at that revision would be skipped although the rows show something else.
    revision_.reset();
    const bool loaded = document.isLoaded();
    const bool sameLanguage = language_ == language::currentLanguage();

    // Another language: every text is read again.
    if (loaded != loaded_ || (loaded && document.Kind != kind_) || !sameLanguage) {
        language_ = language::currentLanguage();
        // Another layout: every row means something else now.
        beginResetModel();
        // Rows are removed and filled between the begin and end of the reset, so views drop their
        // indexes and never see a half-filled table. An unloaded document leaves no rows.
        rows_.clear();
        if (loaded)
            for (int r = 1; r <= npc::RecordCount; ++r)
                rows_.push_back(rowOf(document, r));
        kind_ = document.Kind;
        loaded_ = loaded;
        endResetModel();
        return;
    }

    if (!loaded)
        return; // no rows to bring in line
    kind_ = document.Kind;
    for (int r = 1; r <= npc::RecordCount; ++r) {
        // The rows exist here: the document is loaded and was loaded at the last reset, which made
        // one for each record.
        Row& old = rows_[static_cast<size_t>(rowOfRecord(r))];
        // Only a record whose bytes changed is read again.
        if (old.hex == document.slot(r))
            continue;
        old = rowOf(document, r);
        emit dataChanged(index(rowOfRecord(r), 0), index(rowOfRecord(r), ColumnCount - 1));
    }
}

// A valid parent is a cell, and the cells of a table have no children, so it gets 0.
int RecordsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Makes the rule on first use and keeps it in the row, although the method is const. Whatever
// feeds the rule must clear ruleMade when it changes, as refresh and setPhrases do. The row is not
// checked here, so callers check it first, and the reference lasts only as long as the row is
// unchanged.
const QString& RecordsTableModel::ruleOf(int row) const
{
    Row& r = rows_[static_cast<size_t>(row)];
    if (!r.ruleMade) {
        // The record is passed counted from 0, as the game counts: the row of record 1 gives 0.
        r.rule = recordRule(recordOfCells(r.cells), profile_, recordOfRow(row) - 1);
        if (phrases_)
            r.rule = ruleQuotingPhrases(r.rule, recordOfCells(r.cells), *phrases_);
        r.ruleMade = true;
    }
    return r.rule;
}

void RecordsTableModel::setPhrases(const std::optional<QStringList>& texts)
{
    if (texts == phrases_)
        return;
    phrases_ = texts;
    // The rules quote the phrases: each is made again when next shown.
    for (Row& r : rows_)
        r.ruleMade = false;
    // An empty table has no last row to name in the signal.
    if (rowCount() > 0) {
        emit dataChanged(index(0, RuleColumn), index(rowCount() - 1, RuleColumn));
        emit dataChanged(index(0, PhraseColumn), index(rowCount() - 1, PhraseColumn));
    }
}

void RecordsTableModel::setFindings(const QList<reach::Finding>& findings)
{
    std::array<QList<reach::Finding>, npc::RecordCount> byRow;
    // A finding's record counts from 0 and so matches the row. One outside 0..49 is dropped, and
    // those of one row keep the order they came in.
    for (const reach::Finding& f : findings)
        if (f.record >= 0 && f.record < npc::RecordCount)
            byRow[static_cast<size_t>(f.record)].append(f);
    for (int row = 0; row < npc::RecordCount; ++row) {
        auto& now = findings_[static_cast<size_t>(row)];
        auto& next = byRow[static_cast<size_t>(row)];
        const auto same = [](const reach::Finding& a, const reach::Finding& b) {
            return a.field == b.field && a.severity == b.severity && a.text == b.text;
        };
        // Only rows whose findings differ are signalled, so setting the same list again causes no
        // repaint. The record needs no comparing, since both lists belong to the same row.
        if (std::equal(now.cbegin(), now.cend(), next.cbegin(), next.cend(), same))
            continue;
        now = std::move(next);
        // The findings are stored for all 50 records even while the table has no rows, but a
        // signal may name only a row that exists. The mark shows both in the rule cell and in the
        // row's heading, hence two signals.
        if (row < rowCount()) {
            emit dataChanged(index(row, RuleColumn), index(row, RuleColumn));
            emit headerDataChanged(Qt::Vertical, row, row);
        }
    }
}

RecordsTableModel::Finding RecordsTableModel::findingOfRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return NoFinding;
    Finding most = NoFinding;
    // Picks the gravest finding of the row. This relies on the values rising from NoFinding over
    // WarningFinding to ErrorFinding.
    for (const reach::Finding& f : findings_[static_cast<size_t>(row)])
        most = std::max(most, f.severity == reach::Severity::Error ? ErrorFinding : WarningFinding);
    return most;
}

QString RecordsTableModel::findingsText(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    QStringList lines;
    // The field number is used as an index unchecked, so each finding must name one of the table's
    // fields.
    for (const reach::Finding& f : findings_[static_cast<size_t>(row)])
        lines.append(Fields[static_cast<size_t>(f.field)].headingText() + u": "_s + f.text);
    return lines.join(u'\n');
}

QList<int> RecordsTableModel::phrasesOfRow(int row) const
{
    if (row < 0 || row >= rowCount() || rows_[static_cast<size_t>(row)].empty)
        return {};
    const NpcRecord record = recordOfCells(rows_[static_cast<size_t>(row)].cells);
    const int first = byteAt(record, 14);
    // FF in byte 14 means no phrase.
    if (first == 255)
        return {};
    QList<int> messages;
    // Byte 14 is the first phrase and byte 15 the count: 0A and 03 give 10, 11 and 12. A count of
    // 00 still gives the first number, which phraseText needs for its note. The numbers may run
    // past the end of the phrase file.
    for (int m = first; m < first + qMax(1, byteAt(record, 15)); ++m)
        messages.append(m);
    return messages;
}

QString RecordsTableModel::phraseText(int row, bool all) const
{
    // No phrase file at all leaves the column blank, which differs from a file too short to hold
    // the phrase.
    if (!phrases_)
        return {};
    const QList<int> messages = phrasesOfRow(row);
    // ConverseFull says byte 15's count of phrases: none at 00, though byte 14 names one.
    if (!messages.isEmpty() && byteAt(recordOfCells(rows_[static_cast<size_t>(row)].cells), 15) == 0)
        return language::translate("RecordsTable", "(байт 15 = 00: фразу %1 игра не говорит)").arg(messages.first());
    QStringList lines;
    for (const int m : messages) {
        // A number past the end gets a note in place of its text: with 12 phrases, numbers 0 to 11
        // exist and 12 is reported as missing.
        const QString text = m < phrases_->size() ? phrases_->at(m)
                                                  : language::translate("RecordsTable", "(нет фразы %1 в файле)").arg(m);
        // The cell shows the first phrase alone, without its number; the tooltip goes on to list
        // them all as "number: text".
        if (!all)
            return text;
        lines.append(QString::number(m) + u": "_s + text);
    }
    return lines.join(u'\n');
}

QString RecordsTableModel::cellText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
        return {};
    // The rule and phrase columns stand for no field, so both are answered before fieldOfColumn is
    // used.
    if (column == RuleColumn)
        return ruleOf(row);
    if (column == PhraseColumn)
        return phraseText(row, false);
    return rows_[static_cast<size_t>(row)].text[static_cast<size_t>(fieldOfColumn(column))];
}

QString RecordsTableModel::cellToolTip(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
        return {};
    if (column == RuleColumn) {
        const QString findings = findingsText(row);
        // A blank line parts the rule from the findings about it.
        return findings.isEmpty() ? ruleOf(row) : ruleOf(row) + u"\n\n"_s + findings;
    }
    if (column == PhraseColumn)
        return phraseText(row, true);
    column = fieldOfColumn(column);
    const Row& r = rows_[static_cast<size_t>(row)];
    // The short record is read from its 28 bytes; its bytes 29-32 do not exist.
    if (r.shortRecord && Fields[static_cast<size_t>(column)].lastCell() > npc::ShortRecordBytes)
        return noRecordText();
    // The full reading is made anew at each request from the kept cells, unlike the short text,
    // which the row stores.
    return fieldReading(column, r.cells);
}

bool RecordsTableModel::isEmptyRecord(int row) const
{
    return row >= 0 && row < rowCount() && rows_[static_cast<size_t>(row)].empty;
}

QVariant RecordsTableModel::data(const QModelIndex& index, int role) const
{
    // Rejects an invalid index, one of another model and one outside the table, so the row and
    // column used below exist.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), index.column());
    case Qt::ToolTipRole: return cellToolTip(index.row(), index.column());
    case EmptyRecordRole: return isEmptyRecord(index.row());
    // Tells cellsAsTsv which columns hold derived text and not the bytes of a field.
    case LeftOutOfCopyRole: return index.column() == RuleColumn || index.column() == PhraseColumn;
    case FindingRole: return index.column() == RuleColumn ? findingOfRow(index.row()) : NoFinding;
    default: return {};
    }
}

QVariant RecordsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= ColumnCount)
            return {};
        // Answered ahead of the column branches below, which return nothing for roles they do not
        // know.
        if (role == WrapsRole)
            return section == RuleColumn;
        if (section == RuleColumn) {
            if (role == Qt::DisplayRole)
                return language::translate("RecordsTable", "Правило");
            if (role == Qt::ToolTipRole)
                return language::translate("RecordsTable", RuleHelp);
            return {};
        }
        if (section == PhraseColumn) {
            if (role == Qt::DisplayRole)
                return language::translate("RecordsTable", "Фраза");
            if (role == Qt::ToolTipRole)
                return language::translate("RecordsTable", PhraseHelp);
            return {};
        }
        const int field = fieldOfColumn(section);
        if (role == Qt::DisplayRole)
            return columnHeading(field);
        // The help text has its CR LF line ends turned into plain LF for the tooltip.
        if (role == Qt::ToolTipRole)
            return Position::fieldHelpText(Fields[static_cast<size_t>(field)].headingText())
                .replace(u"\r\n"_s, u"\n"_s);
        return {};
    }
    if (section < 0 || section >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return recordOfRow(section);
    if (role == Qt::ToolTipRole) {
        const QString record = language::translate("Corvane", "Record #%1").arg(recordOfRow(section));
        const QString findings = findingsText(section);
        return findings.isEmpty() ? record : record + u'\n' + findings;
    }
    if (role == FindingRole)
        return findingOfRow(section);
    return {};
}

Qt::ItemFlags RecordsTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The rule and phrase cells can be selected but not edited, as they have no bytes of their own
    // to type into.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // A field's cell is edited in place (record_edits.h), never through setData.
    return index.column() == RuleColumn || index.column() == PhraseColumn ? flags : flags | Qt::ItemIsEditable;
}

// Turns selected cells into tab-separated text with a heading line, rows and columns in table
// order whatever the order of selection. The sets sort the numbers and drop repeats.
QString cellsAsTsv(const QAbstractItemModel& model, const QModelIndexList& cells)
{
    std::set<int> rows;
    std::set<int> columns;
    std::map<std::pair<int, int>, QString> texts;
    const auto clean = [](QString text) {
        // A tab or line break inside a text would start a new cell or row where it is pasted, so
        // each becomes a space.
        for (QChar& c : text)
            if (c == u'\t' || c == u'\n' || c == u'\r')
                c = u' ';
        return text;
    };
    for (const QModelIndex& cell : cells) {
        // Cells of another model are skipped, since their row and column numbers would mean
        // something else here.
        if (!cell.isValid() || cell.model() != &model || cell.data(RecordsTableModel::LeftOutOfCopyRole).toBool())
            continue;
        rows.insert(cell.row());
        columns.insert(cell.column());
        texts[{cell.row(), cell.column()}] = clean(cell.data(Qt::DisplayRole).toString());
    }
    // With no cell left to copy, the result is empty and not a lone heading line.
    if (texts.empty())
        return {};

    QString tsv;
    const auto line = [&](auto textOf) {
        bool first = true;
        for (int c : columns) {
            if (!first)
                tsv += u'\t';
            first = false;
            tsv += textOf(c);
        }
        tsv += u'\n';
    };
    line([&](int c) { return clean(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()); });
    for (int r : rows)
        line([&](int c) {
            // The selection need not be a rectangle. With row 2 chosen in column 1 and row 4 in
            // column 3, both lines get two columns, and the place not chosen stays blank so the
            // others keep under their headings.
            const auto it = texts.find({r, c});
            return it == texts.end() ? QString() : it->second;
        });
    return tsv;
}
