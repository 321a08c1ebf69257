#pragma once

#include "document/npc_file.h"
#include "document/open_document.h"
#include "semantics/field_table.h"
#include "semantics/never_fires.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The whole document as one table: a row per record (1..50); a first column "Rule" with the
// record read as one rule (record_rule.h: its whole text in the tooltip, nothing for an empty
// record), then a column per field of the field table. A field's cell shows the field's bytes as the byte cells show them and the field's short
// value ("5E 01 = 350 Имячко"); its tooltip is the reading that the main window shows for it.
// The model takes no edits itself: an edit in place goes into the document (record_edits.h), and
// refresh() rebuilds the table from it; only the rows whose bytes changed are reported as changed.
// A last column "Phrase" shows the record's first phrase (byte 14) from the character's phrase
// file when one is known (setPhrases); its tooltip lists all the record's phrases (bytes 14, 15),
// and the rule then quotes the phrases it says.
// A row whose record has findings (setFindings: a record that can never fire, a code that stops
// the game) is marked: FindingRole on its row heading and its rule's cell, the findings' texts
// in their tooltips.
class RecordsTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // true for a record whose bytes are all 00 (the short record: its 28 bytes).
        EmptyRecordRole = Qt::UserRole + 1,
        // true for the cells that a copy of the table leaves out: the rule's.
        LeftOutOfCopyRole,
        // Of a column's heading: true for a column whose long texts may take two lines (the
        // rule's); the view gives it room first.
        WrapsRole,
        // Of a row's heading and its rule's cell: the weightiest finding of the row's record
        // (a Finding value), none for a record without findings.
        FindingRole,
    };
    enum Finding { NoFinding = 0, WarningFinding = 1, ErrorFinding = 2 };

    // The rule's column; field f is in column f + 1.
    static constexpr int RuleColumn = 0;
    static constexpr int PhraseColumn = FieldCount + 1;
    static constexpr int ColumnCount = FieldCount + 2;
    // The field (0..20) of a column, -1 for the rule's and the phrase's.
    static constexpr int fieldOfColumn(int column) { return column >= 1 && column <= FieldCount ? column - 1 : -1; }
    static constexpr int columnOfField(int fieldIndex) { return fieldIndex + 1; }

    explicit RecordsTableModel(QObject* parent = nullptr);

    // Brings the table in line with the document: no rows while none is open, 50 rows after.
    // Only the records whose bytes changed are read again.
    void refresh(const NpcDocument& document);
    // The same for the open document, and nothing at all while its revision is the one last
    // shown (and the language the same).
    void refresh(const OpenDocument& document);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Row 0..49 shows record row + 1.
    static int recordOfRow(int row) { return row + 1; }
    static int rowOfRecord(int record) { return record - 1; }

    // The column heading of field 0..20: "01-02 FireMode", "Byte 18 NextNpc", "29-32 Reserved".
    static QString columnHeading(int fieldIndex);

    // The phrases of the character (message n is texts[n]); none when no phrase file is known.
    void setPhrases(const std::optional<QStringList>& texts);
    // The messages that the record of row 0..49 says (bytes 14 and 15), first to last; none
    // for an empty record or byte 14 FF.
    QList<int> phrasesOfRow(int row) const;

    // What the records' logic finds in the document's records (record_findings.h), in any
    // order; the rows whose findings change are reported as changed.
    void setFindings(const QList<reach::Finding>& findings);
    // The weightiest finding of row 0..49, and the findings' lines ("Byte 12: ...").
    Finding findingOfRow(int row) const;
    QString findingsText(int row) const;

    // The texts of row 0..49, column 0..22 (the rule's, the fields', the phrase's).
    QString cellText(int row, int column) const;
    QString cellToolTip(int row, int column) const;
    bool isEmptyRecord(int row) const;

private:
    struct Row {
        QString hex; // the record's slot as read
        Cells cells; // for the readings, made when a tooltip is asked for
        std::array<QString, FieldCount> text;
        QString rule; // made when the rule's cell is first asked for
        bool ruleMade = false;
        bool shortRecord = false;
        bool empty = false;
    };
    static Row rowOf(const NpcDocument& document, int record);
    const QString& ruleOf(int row) const;

    QString phraseText(int row, bool all) const;

    std::optional<QStringList> phrases_;
    std::optional<quint64> revision_; // of the open document last shown; none after a plain one
    int profile_ = -1; // the character of the open document's file name, for the engine's cases
    std::array<QList<reach::Finding>, npc::RecordCount> findings_; // by row
    QString language_ = QStringLiteral("ru"); // the language of the texts
    FileKind kind_ = FileKind::Ja2Ub;
    bool loaded_ = false;
    mutable std::vector<Row> rows_;
};

// The cells of `cells` (any order, any model) as tab-separated text for the clipboard: a
// header row with the headings of the columns in use, then one line per row in use; a cell
// of that rectangle that is not in `cells` stays empty; the cells of a column whose
// LeftOutOfCopyRole is true are left out. Tabs and line breaks inside a text
// become spaces. Lines end in "\n"; no cells give "".
QString cellsAsTsv(const QAbstractItemModel& model, const QModelIndexList& cells);
