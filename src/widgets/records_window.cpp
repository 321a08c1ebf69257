#include "widgets/records_window.h"

#include "language/language.h"

#include "records_table/record_edits.h"
#include "records_table/records_commands.h"
#include "widgets/corvane_window.h"
#include "widgets/fonts.h"
#include "widgets/records_columns.h"
#include "widgets/records_delegate.h"
#include "widgets/record_unit_keys.h"
#include "widgets/settings.h"
#include "widgets/window_zoom.h"

#include "editor/main_layout.h"
#include "records_table/column_widths.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QCheckBox>
#include <QCloseEvent>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QMenu>
#include <QRegularExpression>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The initial size shows at least this many rows.
constexpr int InitialRows = 16;
// Beside the main window it may be smaller, down to this many rows. The rows take two lines
// (for the texts that wrap) only where the table has the height for this many of them.
constexpr int LeastRows = 12;
// A column of one line is readable at this many average characters, or its heading's width
// where that is less; a column whose texts wrap at this many.
constexpr int ReadableChars = 14;
constexpr int ReadableWrappingChars = 40;
// A column whose texts wrap gets at least this share of the room, in percent.
constexpr int WrappingShare = 35;
// A column never starts wider than this many average characters; the tooltip has it whole.
constexpr int MostChars = 36;

// Whether the texts of `column` may take two lines.
bool wraps(const QAbstractItemModel& model, int column)
{
    return model.headerData(column, Qt::Horizontal, RecordsTableModel::WrapsRole).toBool();
}

// Draws the cells, empty records in the palette's disabled text colour. A cell's text is laid
// out once for its column's width and kept: shaping the Russian texts anew on every paint
// would be most of the table's paint time.
class RecordsDelegate final : public CellEditDelegate {
public:
    using CellEditDelegate::CellEditDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QString text = opt.text;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // background, selection, focus
        if (text.isEmpty())
            return;

        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect rect = opt.rect.adjusted(margin, 0, -margin, 0);
        const bool twoLines = wraps(*index.model(), index.column())
                              && rect.height() >= 2 * opt.fontMetrics.lineSpacing();
        const QStaticText& laidOut = layoutOf(text, rect.width(), opt, twoLines);
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active)  ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(rect);
        painter->drawStaticText(rect.left(), rect.top() + (rect.height() - qRound(laidOut.size().height())) / 2,
                                laidOut);
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        CellEditDelegate::initStyleOption(option, index);
        if (index.data(RecordsTableModel::EmptyRecordRole).toBool()) {
            const QColor dim = option->palette.color(QPalette::Disabled, QPalette::Text);
            option->palette.setColor(QPalette::Text, dim);
            option->palette.setColor(QPalette::WindowText, dim);
        }
    }

private:
    const QStaticText& layoutOf(const QString& text, int width, const QStyleOptionViewItem& opt, bool twoLines) const
    {
        if (opt.font != font_) {
            layouts_.clear();
            font_ = opt.font;
        }
        if (layouts_.size() > 8192) // widths tried while a column is dragged
            layouts_.clear();
        const QString key = QString::number(width) + (twoLines ? u'\n' : u'\t') + text;
        auto it = layouts_.find(key);
        if (it == layouts_.end()) {
            // (a static text breaks its lines at a line separator, not at a line feed)
            QStaticText laidOut(twoLines ? RecordsColumns::twoLines(text, opt.fontMetrics, width).replace(u'\n', QChar::LineSeparator)
                                         : opt.fontMetrics.elidedText(text, Qt::ElideRight, width));
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
            laidOut.prepare(QTransform(), opt.font);
            it = layouts_.insert(key, laidOut);
        }
        return it.value();
    }

    mutable QHash<QString, QStaticText> layouts_;
    mutable QFont font_;
};

// The rows' headings: the record's number, and beside it a mark for a record with findings (a
// warning sign, or an error's sign for a code that stops the game), as tall as the text.
class RecordsRowHeader final : public QHeaderView {
public:
    explicit RecordsRowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
    {
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // As the table's own row heading: a click selects the row.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        const int finding = findingOf(logicalIndex);
        if (finding == RecordsTableModel::NoFinding)
            return;
        const int side = markSide(rect.height());
        const QRect mark(rect.right() - side - margin(), rect.top() + (rect.height() - side) / 2, side, side);
        markIcon(finding).paint(painter, mark);
    }

    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        // Room for the mark on every row, so that the table does not move when one appears.
        size.rwidth() += markSide(size.height()) + 2 * margin();
        return size;
    }

private:
    int findingOf(int section) const
    {
        return model() ? model()->headerData(section, Qt::Vertical, RecordsTableModel::FindingRole).toInt()
                       : RecordsTableModel::NoFinding;
    }
    int markSide(int height) const { return std::max(8, std::min(height - 4, fontMetrics().height())); }
    int margin() const { return std::max(2, fontMetrics().averageCharWidth() / 2); }
    QIcon markIcon(int finding) const
    {
        return style()->standardIcon(finding == RecordsTableModel::ErrorFinding ? QStyle::SP_MessageBoxCritical
                                                                                : QStyle::SP_MessageBoxWarning,
                                     nullptr, this);
    }
};

} // namespace

// The model's texts as the table shows them: the headings on two lines (the bytes, then the
// field's name), and the cells with their short value alone unless the bytes are asked for.
class RecordsShownTexts final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setShowBytes(bool on)
    {
        if (on == showBytes_)
            return;
        beginResetModel();
        showBytes_ = on;
        endResetModel();
    }
    bool showBytes() const { return showBytes_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        QVariant value = QIdentityProxyModel::data(index, role);
        if (role == Qt::ToolTipRole) {
            // A cell too narrow for its text shows it cut: the tooltip has it whole, with
            // its bytes, over the reading.
            const QString whole = QIdentityProxyModel::data(index, Qt::DisplayRole).toString();
            const QString reading = value.toString();
            return whole.isEmpty() || reading.contains(whole) ? reading : whole + u'\n' + reading;
        }
        if (role != Qt::DisplayRole || showBytes_)
            return value;
        // "5E 01 = 350 Имячко" -> "350 Имячко"
        static const QRegularExpression bytes(u"^[0-9A-F]{2}( [0-9A-F]{2})* = "_s);
        const QString text = value.toString();
        const QRegularExpressionMatch match = bytes.match(text);
        return match.hasMatch() ? text.mid(match.capturedLength()) : text;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        QVariant value = QIdentityProxyModel::headerData(section, orientation, role);
        if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
            // The heading whole, for a column too narrow for it, over the field's help.
            const QString heading = QIdentityProxyModel::headerData(section, orientation, Qt::DisplayRole).toString();
            const QString help = value.toString();
            return heading.isEmpty() || help.startsWith(heading) ? help : heading + u'\n' + help;
        }
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return value;
        // "01-02 FireMode" -> "01-02" over "FireMode"; "Byte 18 NextNpc" -> "Byte 18" over "NextNpc"
        QString text = value.toString();
        qsizetype space = text.indexOf(u' ');
        if (space > 0 && !text.at(0).isDigit())
            space = text.indexOf(u' ', space + 1);
        if (space > 0)
            text[space] = u'\n';
        return text;
    }

private:
    bool showBytes_ = false;
};

void RecordsTableView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore(); // for the window, which closes
        return;
    }
    if (event == QKeySequence::Copy) {
        emit copyRequested();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        // Enter edits the cell in place, Shift+Enter opens the byte editor on it.
        if (event->modifiers() & Qt::ShiftModifier)
            emit cellChosen(currentIndex());
        else
            edit(currentIndex());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

RecordsWindow::RecordsWindow(CorvaneWindow& main) : QWidget(&main, Qt::Window), main_(main)
{
    setObjectName(u"records"_s);
    setFont(Fonts::ui());

    hideEmpty_ = new QCheckBox(this);
    export_ = new QPushButton(this);
    setCaptions();
    export_->setAutoDefault(false);

    table_ = new RecordsTableView(this);
    table_->setHorizontalHeader(new RecordsHeaderView(table_));
    table_->setVerticalHeader(new RecordsRowHeader(table_));
    shown_ = new RecordsShownTexts(this);
    shown_->setSourceModel(&model_);
    shown_->setShowBytes(Settings::showBytes());
    table_->setModel(shown_);
    table_->setFont(Fonts::narrow()); // the long Russian names
    auto* delegate = new RecordsDelegate(table_);
    delegate->setEditing(
        [this](int record, int field) { return cellEditText(field, main_.logic().Document.cellsOfRecord(record)); },
        [this](int record, int field, const QString& text) {
            QString why;
            main_.runStep([&](Corvane& c) { why = commitCellEdit(c, record, field, text); });
            return why;
        });
    table_->setItemDelegate(delegate);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Not F2, the platform's edit key: it is the main window's Type > Change.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!settingWidths_)
            widthsByUser_ = true; // the user's widths stay until a column is hidden or shown
    });
    table_->horizontalHeader()->setHighlightSections(true);

    // View > Show bytes, and the header's menu of the columns to show.
    auto* menus = new QMenuBar(this);
    QMenu* view = menus->addMenu(QString());
    viewMenu_ = view->menuAction();
    showBytes_ = view->addAction(QString());
    showBytes_->setCheckable(true);
    showBytes_->setChecked(shown_->showBytes());
    connect(showBytes_, &QAction::toggled, this, [this](bool on) {
        shown_->setShowBytes(on);
        Settings::setShowBytes(on);
        applyHiddenRows();
        refresh();
    });
    setCaptions();
    table_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_->horizontalHeader(), &QWidget::customContextMenuRequested, this, &RecordsWindow::columnMenu);
    for (int column : Settings::hiddenColumns())
        if (column >= 0 && column < model_.columnCount())
            table_->setColumnHidden(column, true);
    setRowHeight(Zoom());

    auto* bar = new QHBoxLayout;
    bar->addWidget(hideEmpty_);
    bar->addStretch(1);
    bar->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->setMenuBar(menus);
    layout->addLayout(bar);
    layout->addWidget(table_, 1);

    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (syncing_ || !current.isValid())
                    return;
                const int record = RecordsTableModel::recordOfRow(current.row());
                main_.runStep([record](Corvane& c) { c.setSlider(record); });
            });
    connect(table_, &RecordsTableView::cellChosen, this, &RecordsWindow::chooseCell);
    // The phrase's cell is not edited in place: a double click opens the phrase editor.
    connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == RecordsTableModel::PhraseColumn)
            chooseCell(index);
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, &RecordsWindow::fitColumns);
    connect(hideEmpty_, &QCheckBox::toggled, this, [this] {
        applyHiddenRows();
        refresh();
    });
    connect(export_, &QPushButton::clicked, this, [this] { exportRecordsCsv(main_.logic(), main_.platform()); });

    connect(table_, &RecordsTableView::copyRequested, this, &RecordsWindow::copySelection);
    new RecordUnitKeys(*table_, main_); // whole records: copy, paste, duplicate, clear, move

    refresh();
}

void RecordsWindow::hideColumn(int column, bool hidden)
{
    table_->setColumnHidden(column, hidden);
    QList<int> columns;
    for (int c = 0; c < model_.columnCount(); ++c)
        if (table_->isColumnHidden(c))
            columns.append(c);
    Settings::setHiddenColumns(columns);
    // Its room goes to the others (or theirs to it), and the rows are as tall as the shown
    // columns need.
    setRowHeight(zoom_);
    widthsByUser_ = false;
    shareWidths();
}

void RecordsWindow::setRowHeight(const Zoom& zoom)
{
    zoom_ = zoom;
    bool wrapping = false;
    for (int c = 0; c < model_.columnCount(); ++c)
        wrapping = wrapping || (!table_->isColumnHidden(c) && wraps(model_, c));
    const QFontMetrics metrics = table_->fontMetrics();
    const int oneLine = metrics.height() + zoom.scaled(6);
    const int twoLines = metrics.lineSpacing() + oneLine;
    rowLines_ = wrapping && isVisible() && table_->viewport()->height() >= LeastRows * twoLines ? 2 : 1;
    table_->verticalHeader()->setDefaultSectionSize(rowLines_ == 2 ? twoLines : oneLine);
}

void RecordsWindow::columnMenu(const QPoint& at)
{
    QMenu menu(this);
    for (int c = 0; c < model_.columnCount(); ++c) {
        QAction* entry = menu.addAction(model_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        entry->setCheckable(true);
        entry->setChecked(!table_->isColumnHidden(c));
        connect(entry, &QAction::toggled, this, [this, c](bool shown) { hideColumn(c, !shown); });
    }
    menu.exec(table_->horizontalHeader()->mapToGlobal(at));
}

void RecordsWindow::setCaptions()
{
    if (viewMenu_) {
        viewMenu_->setText(language::translate("RecordsWindow", "Вид"));
        showBytes_->setText(language::translate("RecordsWindow", "Показать байты"));
    }
    hideEmpty_->setText(language::translate("RecordsWindow", "Скрыть пустые записи"));
    export_->setText(language::translate("RecordsWindow", "Экспорт CSV..."));
}

void RecordsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && export_) {
        setCaptions();
        refresh();
    }
}

void RecordsWindow::chooseCell(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int record = RecordsTableModel::recordOfRow(index.row());
    if (index.column() == RecordsTableModel::PhraseColumn) {
        const QList<int> phrases = model_.phrasesOfRow(index.row());
        main_.showPhraseEditor(phrases.isEmpty() ? -1 : phrases.first());
        return;
    }
    const int field = RecordsTableModel::fieldOfColumn(index.column());
    if (field < 0)
        return; // the rule's column: the row has made its record the shown one already
    main_.runStep([record, field](Corvane& c) { c.editRecordField(record, field); });
}

void RecordsWindow::applyHiddenRows()
{
    const bool hide = hideEmpty_->isChecked();
    for (int r = 0; r < model_.rowCount(); ++r)
        table_->setRowHidden(r, hide && model_.isEmptyRecord(r));
}

void RecordsWindow::refresh()
{
    const Corvane& c = main_.logic();
    syncing_ = true;
    // The phrases first: a new document's columns are fitted to what they show.
    model_.setPhrases(main_.phraseTexts());
    model_.refresh(c.Document);
    model_.setFindings(c.hasDocument()
                           ? findings_.findings(c.Document.folder(), c.Document.fileName(), c.Document.bytes())
                           : QList<reach::Finding>());
    setWindowTitle(recordsWindowTitle(c));
    // While a secondary window takes the main window away, the table takes no input either.
    table_->setEnabled(c.Enabled);
    hideEmpty_->setEnabled(c.Enabled);
    export_->setEnabled(c.Enabled && c.hasDocument());
    applyHiddenRows();

    const int row = c.Slider > 0 && c.hasDocument() ? RecordsTableModel::rowOfRecord(c.Slider) : -1;
    const QModelIndex current = table_->currentIndex();
    if (row < 0 || table_->isRowHidden(row)) {
        if (current.isValid())
            table_->selectionModel()->clear();
    } else if (current.row() != row) {
        const QModelIndex target = shown_->index(row, current.isValid() ? current.column() : 0);
        table_->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        table_->scrollTo(target);
    }
    syncing_ = false;
}

void RecordsWindow::fileWritten(const QString& path)
{
    findings_.fileWritten(path);
    if (isVisible())
        refresh();
}

void RecordsWindow::copySelection()
{
    QModelIndexList cells;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
        if (!table_->isRowHidden(index.row()) && !table_->isColumnHidden(index.column()))
            cells.append(shown_->mapToSource(index)); // the cells whole, bytes and value
    const QString tsv = cellsAsTsv(model_, cells);
    if (!tsv.isEmpty())
        QGuiApplication::clipboard()->setText(tsv);
}

void RecordsWindow::fitColumns()
{
    // The texts are measured once, for the first document: another document does not pay for
    // measuring every cell again.
    if (model_.rowCount() == 0)
        return;
    if (!fitted_) {
        fitted_ = true;
        naturals_.clear();
        const int most = MostChars * table_->fontMetrics().averageCharWidth();
        for (int col = 0; col < model_.columnCount(); ++col) {
            const int contents = std::max(static_cast<const QAbstractItemView*>(table_)->sizeHintForColumn(col),
                                          table_->horizontalHeader()->sectionSizeHint(col));
            naturals_.push_back(wraps(model_, col) ? contents : std::min(contents, most));
        }
    }
    shareWidths();
}

void RecordsWindow::shareWidths()
{
    if (naturals_.size() != static_cast<size_t>(model_.columnCount()))
        return;
    int room = table_->viewport()->width();
    if (!isVisible()) {
        // Not yet shown: the room that the screen leaves, as placeAndSize sizes the window.
        const QScreen* screen = main_.screen() ? main_.screen() : QGuiApplication::primaryScreen();
        room = (screen ? screen->availableGeometry().width() : 1280) - 60
               - table_->verticalHeader()->sizeHint().width() - table_->verticalScrollBar()->sizeHint().width();
    }
    const int average = table_->fontMetrics().averageCharWidth();
    std::vector<ColumnWidths::Want> wants;
    for (int col = 0; col < model_.columnCount(); ++col) {
        ColumnWidths::Want w;
        w.natural = naturals_[static_cast<size_t>(col)];
        w.first = wraps(model_, col);
        w.lines = w.first ? rowLines_ : 1;
        w.hidden = table_->isColumnHidden(col);
        const int readable = w.first ? std::max(ReadableWrappingChars * average, room * WrappingShare / 100)
                                     : std::max(ReadableChars * average, table_->horizontalHeader()->sectionSizeHint(col));
        w.least = std::min(ColumnWidths::wanted({w.natural, 0, w.first, w.lines, false}), readable);
        wants.push_back(w);
    }
    const std::vector<int> widths = ColumnWidths::fit(wants, room);
    settingWidths_ = true;
    for (int col = 0; col < model_.columnCount(); ++col)
        if (!wants[static_cast<size_t>(col)].hidden)
            table_->setColumnWidth(col, widths[static_cast<size_t>(col)]);
    settingWidths_ = false;
}

void RecordsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int lines = rowLines_;
    if (layout())
        layout()->activate(); // the table's new height
    setRowHeight(zoom_);
    if (!widthsByUser_ || lines != rowLines_)
        shareWidths();
}

void RecordsWindow::placeAndSize()
{
    fitColumns();
    if (!fitted_) // no document yet: room for the headings and a word's value
        for (int col = 0; col < model_.columnCount(); ++col)
            table_->setColumnWidth(col, std::max(table_->horizontalHeader()->sectionSizeHint(col),
                                                 table_->fontMetrics().horizontalAdvance(u"FF FF = 65535"_s) + 8));
    const QScreen* screen = main_.screen() ? main_.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);

    int columns = table_->verticalHeader()->sizeHint().width() + 2 * table_->frameWidth()
                  + table_->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < model_.columnCount(); ++col)
        columns += table_->columnWidth(col);
    const int rows = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth()
                     + InitialRows * table_->verticalHeader()->defaultSectionSize()
                     + table_->horizontalScrollBar()->sizeHint().height();
    const QMargins margins = layout()->contentsMargins();
    const int chrome = 40; // the frame that the window manager adds
    const int width = std::min(columns + margins.left() + margins.right(), available.width() - chrome);
    const int height = std::min(rows + hideEmpty_->sizeHint().height() + layout()->spacing() + margins.top()
                                    + margins.bottom(),
                                available.height() - chrome);
    // Where the user left it last time, else beside the main window: as large as it likes
    // where there is room, at least a few columns and rows.
    const QByteArray remembered = Settings::windowGeometry(u"records"_s);
    if (!remembered.isEmpty() && restoreGeometry(remembered))
        return;
    resize(width, height);
    // (two rows to spare for the headings, which take their second line once a document's
    // columns are fitted)
    const int fewRows = height - (InitialRows - LeastRows - 2) * table_->verticalHeader()->defaultSectionSize();
    // (no narrower than its controls let it be: a window made smaller than that would stand
    // out past the place found for it)
    const QSize least = QSize(480, fewRows).expandedTo(minimumSizeHint());
    if (!WindowZoom::placeBesideMain(*this, QSize(width, height), least.boundedTo(QSize(width, height))))
        move(available.left() + (available.width() - width) / 2, available.bottom() - chrome / 2 - height);
}

void RecordsWindow::applyZoom(const Zoom& zoom)
{
    WindowZoom::followInIndicators(*this, zoom);
    setFont(Fonts::ui(zoom.scaled(FontPixels::Ui)));
    table_->setFont(Fonts::narrow(zoom.scaled(FontPixels::Ui)));
    setRowHeight(zoom);
    // The texts take other widths at the new font.
    if (fitted_) {
        fitted_ = false;
        widthsByUser_ = false;
        fitColumns();
    }
}

void RecordsWindow::closeEvent(QCloseEvent* event)
{
    Settings::setWindowGeometry(u"records"_s, saveGeometry());
    QWidget::closeEvent(event);
}

void RecordsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void RecordsWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that the focused control leaves alone arrive here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- the main window's side

void CorvaneWindow::showRecordsWindow()
{
    if (!records_) {
        records_ = new RecordsWindow(*this);
        // The main window's menu keys work in it as well (Ctrl+S, Ctrl+Z, ...).
        for (QAction* action : menuBar()->findChildren<QAction*>())
            if (!action->shortcuts().isEmpty())
                records_->addAction(action);
        records_->applyZoom(zoom_);
        records_->placeAndSize();
        // A save can give the document another file, and the table's title its name; a file
        // of the folder written changes what the marks are made from.
        corvane_.fileWritten.add([this](const QString& path) { records_->fileWritten(path); });
    }
    records_->show();
    records_->raise();
    records_->activateWindow();
}
