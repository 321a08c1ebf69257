#include "widgets/folder_window.h"
#include "widgets/settings.h"
#include "widgets/window_zoom.h"

#include "folder/folder_files.h"
#include "language/language.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QCompleter>
#include <QStringListModel>
#include <QShortcut>
#include <QShowEvent>
#include <QHideEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A slice of scan steps between two turns of the event loop, in milliseconds: short enough
// that typing and painting do not lag.
constexpr int SliceMs = 15;
// How long the folder is left to settle after a change before the lists are read again.
constexpr int ChangeSettleMs = 300;
// Up to this many NPC files each get a watch of their own.
constexpr qsizetype MaxWatchedFiles = 500;

// The tabs are added in this order, while render() and build() address a tab by the numeric value
// of its FolderList, so the order here must match those values.
constexpr std::array<FolderList, FolderListCount> Lists = {FolderList::Find, FolderList::Check, FolderList::Links};

QString listCaption(FolderList list, const FolderLists& lists)
{
    const QString caption = list == FolderList::Find    ? FolderWindow::tr("Поиск")
                            : list == FolderList::Check ? FolderWindow::tr("Проверка")
                                                        : FolderWindow::tr("Переходы");
    if (const qsizetype count = lists.tabCount(list); count >= 0)
        return FolderWindow::tr("%1 (%2)").arg(caption, QString::number(count));
    return caption;
}

} // namespace

FolderWindow::FolderWindow(Corvane& corvane, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), lists_(corvane, platform)
{
    setWindowTitle(language::translate("FolderWindow", "Папка"));
    language_ = language::currentLanguage();
    setWindowModality(Qt::NonModal);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &FolderWindow::scanSlice);
    // Another program's save is often several writes and a rename: one reading after them.
    changed_.setSingleShot(true);
    changed_.setInterval(ChangeSettleMs);
    connect(&changed_, &QTimer::timeout, this, &FolderWindow::changedOnDisk);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { changed_.start(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { changed_.start(); });
    build();
    resize(760, 420);
    render();
}

void FolderWindow::build()
{
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    choose_ = new QPushButton(this);
    rescan_ = new QPushButton(this);
    top->addWidget(choose_);
    top->addWidget(rescan_);
    top->addStretch();
    layout->addLayout(top);

    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_, 1);
    for (const FolderList list : Lists) {
        auto* page = new QWidget(tabs_);
        auto* pageLayout = new QVBoxLayout(page);
        if (list == FolderList::Find) {
            auto* row = new QHBoxLayout;
            criterion_ = new QComboBox(page);
            criterion_->addItems(FolderLists::criterionCaptions());
            field_ = new QComboBox(page);
            field_->addItems(FolderLists::fieldCaptions());
            value_ = new QLineEdit(page);
            value_->setMaxLength(100);
            value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(u'0') * 24);
            // A number, or a name picked from the lines of the criterion's codes as the
            // records table offers them: the lines that contain what is typed, case aside.
            valueChoices_ = new QStringListModel(value_);
            auto* completer = new QCompleter(valueChoices_, value_);
            completer->setFilterMode(Qt::MatchContains);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setMaxVisibleItems(16);
            value_->setCompleter(completer);
            find_ = new QPushButton(page);
            find_->setDefault(true);
            row->addWidget(criterion_);
            row->addWidget(field_);
            row->addWidget(value_);
            row->addWidget(find_);
            row->addStretch();
            pageLayout->addLayout(row);
        }
        auto* table = new QTableView(page);
        table->setModel(&lists_.model(list));
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setWordWrap(false);
        table->setAlternatingRowColors(true);
        table->verticalHeader()->hide();
        // Fixed row heights and column widths: the view never measures every row, so a list of
        // many thousand rows stays quick.
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table->horizontalHeader()->setStretchLastSection(true);
        connect(table, &QTableView::doubleClicked, this,
                [this, list](const QModelIndex& index) { activate(list, index.row()); });
        pageLayout->addWidget(table, 1);
        auto* status = new QLabel(page);
        status->setTextFormat(Qt::PlainText);
        pageLayout->addWidget(status);
        tables_[static_cast<size_t>(list)] = table;
        statuses_[static_cast<size_t>(list)] = status;
        tabs_->addTab(page, listCaption(list, lists_));
    }
    tabs_->setCurrentIndex(static_cast<int>(FolderList::Check));
    sizeLines(Zoom());

    progress_ = new QProgressBar(this);
    progress_->setTextVisible(true);
    layout->addWidget(progress_);
    setCaptions();

    connect(choose_, &QPushButton::clicked, this, [this] {
        if (lists_.chooseFolder())
            scanOn();
        render();
    });
    connect(rescan_, &QPushButton::clicked, this, &FolderWindow::readAgain);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, rescan_, &QPushButton::click);
    connect(criterion_, &QComboBox::currentIndexChanged, this, [this](int index) {
        lists_.criterion = index;
        render();
    });
    connect(field_, &QComboBox::currentIndexChanged, this, [this](int index) {
        lists_.field = index;
        render();
    });
    connect(value_, &QLineEdit::textChanged, this, [this](const QString& text) { lists_.value = text; });
    const auto runFind = [this] {
        if (lists_.find())
            scanOn();
        render();
    };
    connect(find_, &QPushButton::clicked, this, runFind);
    connect(value_, &QLineEdit::returnPressed, this, runFind);
}

void FolderWindow::setCaptions()
{
    choose_->setText(language::translate("FolderWindow", "Папка..."));
    choose_->setToolTip(language::translate("FolderWindow", "Показать другую папку"));
    rescan_->setText(language::translate("FolderWindow", "Перечитать"));
    rescan_->setToolTip(language::translate("FolderWindow", "Прочитать папку заново (F5)"));
    value_->setPlaceholderText(language::translate("FolderWindow", "число или имя"));
    find_->setText(language::translate("FolderWindow", "Найти"));
    progress_->setFormat(language::translate("FolderWindow", "Прочитано %v из %m"));
}

void FolderWindow::retranslate()
{
    if (language_ == language::currentLanguage())
        return;
    language_ = language::currentLanguage();
    setCaptions();
    if (lists_.folder().isEmpty())
        setWindowTitle(language::translate("FolderWindow", "Папка"));
    {
        const QSignalBlocker block(criterion_);
        const int chosen = criterion_->currentIndex();
        criterion_->clear();
        criterion_->addItems(FolderLists::criterionCaptions());
        criterion_->setCurrentIndex(chosen);
    }
    for (const FolderList list : Lists)
        emit lists_.model(list).headerDataChanged(Qt::Horizontal, 0, FolderResultsModel::ColumnCount - 1);
    // The readings and the findings of the lists are texts of the language they were made in.
    readAgain();
}

// criterion_ is null until build() has made it, so a language event that arrives earlier is left
// to the base class.
void FolderWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && criterion_)
        retranslate();
}

void FolderWindow::applyZoom(const Zoom& zoom)
{
    WindowZoom::followInIndicators(*this, zoom);
    setFont(WindowZoom::applicationFont(zoom));
    sizeLines(zoom);
    if (!placed_)
        resize(zoom.scaled(QSize(760, 420)));
}

void FolderWindow::sizeLines(const Zoom& zoom)
{
    // The lines as high as the font, the first columns as wide as the zoom makes them and at
    // least as wide as their headings.
    for (QTableView* table : tables_) {
        table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font(), table).height() + zoom.scaled(6));
        const std::pair<int, int> widths[] = {{FolderResultsModel::FileColumn, 90},
                                              {FolderResultsModel::RecordColumn, 85},
                                              {FolderResultsModel::HeadingColumn, 90}};
        for (const auto& [column, width] : widths)
            table->setColumnWidth(column, std::max(zoom.scaled(width), table->horizontalHeader()->sectionSizeHint(column)));
    }
}

void FolderWindow::closeEvent(QCloseEvent* event)
{
    // Stored under the same key that openOnDocument() reads when it first places the window.
    Settings::setWindowGeometry(u"folder"_s, saveGeometry());
    QWidget::closeEvent(event);
}

void FolderWindow::openOnDocument()
{
    // Without a folder to show, the window is neither shown nor raised; only its widgets are
    // updated.
    if (!lists_.openOnDocument()) {
        render();
        return;
    }
    scanOn();
    render();
    // Placing happens once per window object, so a later opening keeps the place and size it has.
    // Geometry that is missing or that Qt cannot restore falls back to a place beside the main
    // window.
    if (!placed_) {
        // Where the user left it last time, else beside the main window.
        placed_ = true;
        const QByteArray remembered = Settings::windowGeometry(u"folder"_s);
        if (remembered.isEmpty() || !restoreGeometry(remembered))
            WindowZoom::placeBesideMain(*this, size(), minimumSizeHint());
    }
    // show() changes nothing for a window already visible, so the next two calls bring it to the
    // front and give it the focus.
    show();
    raise();
    activateWindow();
}

void FolderWindow::fileWritten(const QString& path)
{
    lists_.fileWritten(path);
    // The watcher sees this write too: the lists are being read again already.
    ownWrite_.start();
    scanOn();
    render();
}

void FolderWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (lists_.folder() != watched_)
        watchFolder();
    // Shown again on the folder it showed when it was closed: what changed meanwhile was not
    // watched, so the lists are read again.
    if (!hiddenOn_.isEmpty() && hiddenOn_ == lists_.folder())
        readAgain();
    hiddenOn_.clear();
}

void FolderWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimised, the window still shows the folder when it comes back: the watch stays.
    if (event->spontaneous())
        return;
    changed_.stop();
    hiddenOn_ = lists_.folder();
    watchFolder(); // hidden: nothing
}

void FolderWindow::watchFolder()
{
    const QString folder = isVisible() ? lists_.folder() : QString();
    const QStringList old = watcher_.directories() + watcher_.files();
    if (!old.isEmpty())
        watcher_.removePaths(old);
    watched_ = folder;
    if (folder.isEmpty())
        return;
    QStringList paths{folder};
    // A directory's watch sees files come, go and be renamed over; a change written into a
    // file in place only its own watch sees, and the system's watches are counted.
    const QStringList names = folder::npcFileNames(folder);
    if (names.size() <= MaxWatchedFiles)
        for (const QString& name : names)
            paths << folder::joinedPath(folder, name);
    watcher_.addPaths(paths);
}

void FolderWindow::changedOnDisk()
{
    if (lists_.folder().isEmpty())
        return;
    // Files replaced by a rename have left the watch: it is made again.
    watchFolder();
    if (ownWrite_.isValid() && ownWrite_.elapsed() < 2 * ChangeSettleMs)
        return;
    readAgain();
}

void FolderWindow::readAgain()
{
    lists_.rescan();
    scanOn();
    render();
}

// Does nothing when no scan is under way or the timer already runs, so callers need not check
// first.
void FolderWindow::scanOn()
{
    if (lists_.scanning() && !timer_.isActive())
        timer_.start();
}

// A timer with interval zero fires whenever the event loop is idle, so it must be stopped at the
// end of the scan or it would keep the processor busy. Rendering after each slice moves the
// progress bar and the counts.
void FolderWindow::scanSlice()
{
    if (!lists_.scanFor(SliceMs))
        timer_.stop();
    render();
}

// The signal comes last, so that this window already shows its new state when the main window
// reacts.
void FolderWindow::activate(FolderList list, int row)
{
    lists_.activate(list, row);
    // The save step may have written a file of this folder and started a rescan.
    scanOn();
    render();
    emit mainWindowChanged();
}

void FolderWindow::render()
{
    if (isVisible() && lists_.folder() != watched_)
        watchFolder();
    if (!lists_.folder().isEmpty())
        setWindowTitle(lists_.title());
    for (const FolderList list : Lists) {
        const auto i = static_cast<size_t>(list);
        statuses_[i]->setText(lists_.status(list));
        tabs_->setTabText(static_cast<int>(i), listCaption(list, lists_));
    }
    field_->setVisible(lists_.criterionNeedsField());
    const QString choicesKey = QString::number(lists_.criterion) + u' ' + QString::number(lists_.field) + u' '
                               + language::currentLanguage();
    if (choicesKey != choicesKey_) {
        choicesKey_ = choicesKey;
        valueChoices_->setStringList(lists_.valueChoices());
    }
    rescan_->setEnabled(!lists_.folder().isEmpty());
    const qsizetype total = lists_.progressTotal();
    progress_->setVisible(lists_.scanning());
    progress_->setRange(0, static_cast<int>(std::max<qsizetype>(total, 1)));
    progress_->setValue(static_cast<int>(lists_.progressDone()));
}
