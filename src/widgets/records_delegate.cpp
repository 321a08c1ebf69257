/*
 * Makes the editors of the records table's cells and passes what is typed to a commit callback
 * instead of the model. createEditor() builds a line or a choice box and marks it with its record
 * and field, setEditorData() fills it once, and tryCommit() hands its text over. The editor closes
 * when the callback returns no reason against the text and stays open otherwise. setEditing() must
 * come first, since no editor opens without a commit callback.
 */
#include "widgets/records_delegate.h"

#include "records_table/record_edits.h"
#include "records_table/records_table_model.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The lines of a choice box that the typed text picks out, by name or by number.
class ChoiceFilter final : public QSortFilterProxyModel {
public:
    ChoiceFilter(const std::vector<CodeChoice>& choices, QObject* parent)
        : QSortFilterProxyModel(parent), choices_(choices)
    {
    }
    void setTyped(const QString& typed)
    {
        // Invalidating makes the proxy put each line through filterAcceptsRow() again with the new
        // text.
        typed_ = typed;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        return row >= 0 && static_cast<size_t>(row) < choices_.size()
            && choiceMatches(choices_[static_cast<size_t>(row)], typed_);
    }

private:
    // Held by reference, so the list must outlive the filter. Its order must also be that of the
    // source model's rows, because one row number indexes both.
    const std::vector<CodeChoice>& choices_;
    QString typed_;
};

// Gives the text line of either kind of editor, or null for any other widget.
QLineEdit* lineOf(QWidget* editor)
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

} // namespace

CellEditDelegate::CellEditDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CellEditDelegate::setEditing(StartText startText, Commit commit)
{
    startText_ = std::move(startText);
    commit_ = std::move(commit);
}

QWidget* CellEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A column that maps to no valid field gets no editor and so cannot be edited.
    const int field = RecordsTableModel::fieldOfColumn(index.column());
    if (field < 0 || field >= FieldCount || !commit_)
        return nullptr;
    QWidget* editor = nullptr;
    QLineEdit* line = nullptr;
    if (cellEditorKind(field) == CellEditorKind::Choice) {
        const std::vector<CodeChoice>& choices = codeChoices(field);
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(choices.size()));
        for (const CodeChoice& c : choices)
            lines << c.line;
        auto* combo = new QComboBox(parent);
        combo->setObjectName(u"cellChoice"_s);
        combo->setEditable(true);
        // Keeps Enter from adding the typed text to the box as a new line.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(16);
        auto* all = new QStringListModel(lines, combo);
        combo->setModel(all);
        // The typed text filters the lines by name or number, wherever it stands in them.
        auto* filter = new ChoiceFilter(choices, combo);
        filter->setSourceModel(all);
        auto* completer = new QCompleter(filter, combo);
        // The filter has already picked the lines, so the popup shows all it lets through. The
        // completer's own matching by prefix would drop lines found by number or by a word in the
        // middle.
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setMaxVisibleItems(16);
        combo->setCompleter(completer);
        line = combo->lineEdit();
        // textEdited fires for the user's typing but not for setText(), so the start text does not
        // open the popup. The filter is updated before the popup is shown.
        connect(line, &QLineEdit::textEdited, combo, [filter, completer](const QString& typed) {
            filter->setTyped(typed);
            completer->complete();
        });
        editor = combo;
    } else {
        line = new QLineEdit(parent);
        line->setObjectName(cellEditorKind(field) == CellEditorKind::Hex ? u"cellHex"_s : u"cellNumber"_s);
        if (cellEditorKind(field) == CellEditorKind::Number)
            line->setPlaceholderText(u"0-"_s + QString::number(fieldLimit(field)));
        editor = line;
    }
    // tryCommit() receives only the widget, so the cell it belongs to travels with it as
    // properties.
    editor->setProperty("record", RecordsTableModel::recordOfRow(index.row()));
    editor->setProperty("field", field);
    // The line inside a choice box is a widget of its own and needs the filter as well;
    // eventFilter() maps it back to its box.
    if (line != editor)
        line->installEventFilter(const_cast<CellEditDelegate*>(this));
    // Enter on a completion popup reaches the line as its return key, past the filters.
    connect(line, &QLineEdit::returnPressed, editor, [this, editor] { const_cast<CellEditDelegate*>(this)->tryCommit(editor); });
    return editor;
}

void CellEditDelegate::setEditorData(QWidget* editor, const QModelIndex&) const
{
    if (editor->property("started").toBool() || !startText_)
        return; // the document's refresh while editing leaves the typed text alone
    editor->setProperty("started", true);
    const QString text = startText_(editor->property("record").toInt(), editor->property("field").toInt());
    if (QLineEdit* line = lineOf(editor)) {
        line->setText(text);
        line->selectAll();
    }
}

void CellEditDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // Nothing is written on leaving the cell: only Enter commits.
}

void CellEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QRect r = option.rect;
    // A choice line is longer than its cell: the box takes the room of a readable line.
    if (qobject_cast<QComboBox*>(editor))
        r.setWidth(std::max(r.width(), 320));
    editor->setGeometry(r);
}

// Returns true only when the text was accepted and the editor told to close; an empty answer from
// the callback means accepted.
bool CellEditDelegate::tryCommit(QWidget* editor)
{
    QLineEdit* line = lineOf(editor);
    if (!line || !commit_)
        return false;
    const QString why = commit_(editor->property("record").toInt(), editor->property("field").toInt(), line->text());
    if (why.isEmpty()) {
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    // Refused: the editor stays, with the reason beside it; nothing was written.
    editor->setToolTip(why);
    QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), why, editor);
    return false;
}

// Receives events of the editor and of a choice box's inner line, and handles Enter and Esc alike
// for both.
bool CellEditDelegate::eventFilter(QObject* object, QEvent* event)
{
    QWidget* editor = qobject_cast<QWidget*>(object);
    if (editor && qobject_cast<QComboBox*>(editor->parentWidget()))
        editor = editor->parentWidget(); // the choice box's line
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            tryCommit(editor);
            // Consumed even when the commit was refused, so that the base class does not close the
            // editor on Enter.
            return true;
        case Qt::Key_Escape:
            // Takes away the reason of an earlier refusal, which would otherwise outlast the
            // editor for a while.
            QToolTip::hideText();
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            return true;
        default:
            break;
        }
    }
    if (object != editor)
        return false; // the rest of the line's events are its own
    // The base filter closes the editor on Tab or on loss of focus; as setModelData() writes
    // nothing, the typed text is then dropped.
    return QStyledItemDelegate::eventFilter(object, event);
}
