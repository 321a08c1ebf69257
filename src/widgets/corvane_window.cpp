#include "widgets/corvane_window.h"

#include "widgets/place_form.h"
#include "widgets/cell_label.h"
#include "widgets/folder_window.h"
#include "widgets/records_window.h"
#ifdef CORVANE_WITH_GRAPHVIZ
#include "widgets/flow_window.h"
#endif
#include "widgets/fit_label.h"
#include "widgets/fonts.h"

#include "language/language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Layout values are in twips, 15 to a pixel.
int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// Left edges and widths of the 32 byte cells, in twips.
constexpr std::array<int, 32> CellLefts = {180,  440,  720,  980,  1260, 1520, 1800, 2060, 2340, 2610, 2880,
                                           3150, 3420, 3690, 3960, 4230, 4500, 4770, 5040, 5310, 5580, 5840,
                                           6120, 6380, 6660, 6920, 7200, 7450, 7740, 8000, 8240, 8480};

int cellWidthTwips(int cell)
{
    const bool wordFirst = cell <= 8 ? cell % 2 == 1 : (cell >= 21 && cell <= 28 && cell % 2 == 1);
    return (wordFirst || (cell >= 29 && cell <= 31)) ? 260 : 200;
}

QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    return shown;
}

FitLabel* makeLabel(QWidget* parent, const QRect& geometry, const QString& text = {})
{
    auto* label = new FitLabel(parent);
    label->setText(text);
    label->setGeometry(geometry);
    label->setMouseTracking(true);
    return label;
}

// The field groups as the cells show them: the cells of one field drawn as one box.
void joinFieldCells(const std::array<CellLabel*, npc::RecordBytes>& cells)
{
    for (const Field& field : Fields)
        for (int c = field.firstCell; c <= field.lastCell(); ++c)
            cells[static_cast<size_t>(c - 1)]->setJoined(c > field.firstCell, c < field.lastCell());
}

void fillBackground(QWidget* widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, widget->palette().color(role));
    palette.setColor(QPalette::Base, widget->palette().color(role));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

CorvaneWindow::CorvaneWindow(Platform* platform, QWidget* parent)
    : QMainWindow(parent), qtPlatform_(this), platform_(platform ? *platform : qtPlatform_),
      corvane_(platform_, *this), host_(*this)
{
    setWindowTitle(u"Corvane"_s);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(Fonts::ui());

    buildControls();
    qtPlatform_.setSlider(slider_);
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true); // an NPC file dropped on the window opens
    // Key preview: every widget of the window shows its keys to the window first.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    render();
}

CorvaneWindow::~CorvaneWindow() = default;

QLabel* CorvaneWindow::helpWidget() const
{
    return help_;
}

QLabel* CorvaneWindow::messageNumberWidget() const
{
    return message_;
}

QLabel* CorvaneWindow::messageSignWidget() const
{
    return fix1_;
}

QLabel* CorvaneWindow::speechSwitchLabel() const
{
    return fix_;
}

QColor CorvaneWindow::colorOf(CellColor color) const
{
    switch (color) {
    case CellColor::ColorHover: return palette().color(QPalette::Active, QPalette::Highlight);
    case CellColor::ColorSelected: return QColor(255, 255, 128);
    case CellColor::ColorNormal: break;
    }
    return palette().color(QPalette::Active, QPalette::Button);
}

template <typename F> void CorvaneWindow::act(F&& step)
{
    // While a secondary window shows, the main window takes no input.
    if (!corvane_.Enabled)
        return;
    step();
    render();
}

void CorvaneWindow::runStep(const std::function<void(Corvane&)>& step)
{
    act([&] { step(corvane_); });
}

void CorvaneWindow::buildControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(px(8910), px(6345));
    client->setMouseTracking(true);
    setCentralWidget(client);
    client->installEventFilter(this);

    slider_ = new QSlider(Qt::Horizontal, client);
    slider_->setGeometry(twips(-85, 0, 9100, 430));
    slider_->setRange(0, npc::RecordCount);
    slider_->setPageStep(5);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setMouseTracking(true);
    slider_->installEventFilter(this);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { act([&] { corvane_.setSlider(value); }); });

    infoLine_ = makeLabel(client, twips(100, 500, 7000, 250));
    nLine_ = makeLabel(client, twips(6850, 500, 2000, 250));
    nLine_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* line1 = new QFrame(client);
    line1->setGeometry(0, px(800) - 1, px(9000), 2);
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);

    std::array<QRectF, npc::RecordBytes> cellBoxes;
    for (int c = 1; c <= npc::RecordBytes; ++c)
        cellBoxes[static_cast<size_t>(c - 1)] = twips(CellLefts[static_cast<size_t>(c - 1)], 950, cellWidthTwips(c), 200);
    const QFont cellFont = TextFit::cellFont(Fonts::fixed(), cellBoxes, client);
    for (int c = 1; c <= npc::RecordBytes; ++c) {
        auto* cell = new CellLabel(c, client);
        cell->setGeometry(cellBoxes[static_cast<size_t>(c - 1)].toRect());
        cell->setFont(cellFont);
        connect(cell, &CellLabel::hovered, this, [this](int n) { act([&] { corvane_.cellMouseMove(n); }); });
        connect(cell, &CellLabel::clicked, this, [this](int n) { act([&] { corvane_.cellClick(n); }); });
        connect(cell, &CellLabel::doubleClicked, this, [this](int n) { act([&] { corvane_.cellDblClick(n); }); });
        cells_[static_cast<size_t>(c - 1)] = cell;
    }
    joinFieldCells(cells_);

    // The reading: a long one goes onto a second line, and into a smaller size.
    infoUser_ = makeLabel(client, twips(105, 1240, 7500, 240));
    QFont bold = Fonts::narrow();
    bold.setBold(true);
    infoUser_->setFont(bold);
    infoUser_->setLines(TextFit::Lines::Wrap);
    infoUser_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    infoUser_->installEventFilter(this);
    nByte_ = makeLabel(client, twips(7710, 1240, 1140, 240), corvane_.grid.L_NByte);
    nByte_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    help_ = makeLabel(client, twips(0, 1560, 8890, 1455));
    help_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    help_->setLines(TextFit::Lines::Wrap);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help_->setMargin(2);
    help_->setFont(Fonts::narrow());
    fillBackground(help_, QPalette::Midlight);

    list_ = new QListWidget(client);
    list_->setGeometry(twips(0, 3010, 4500, 2985));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setMouseTracking(true);
    // Every line whole: as wide as it is, the list scrolls sideways to it.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->viewport()->setMouseTracking(true);
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    fillBackground(list_, QPalette::Midlight);
    // The selected line counts, not Qt's current row: Ctrl+click takes the selection away
    // and leaves the current row where it was.
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { act([&] { corvane_.List_Click(selectedListRow()); }); });

    edt_ = makeLabel(client, twips(4500, 3015, 4395, 2625));
    edt_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edt_->setWordWrap(true);
    edt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edt_->setMargin(2);
    fillBackground(edt_, QPalette::Midlight);

    check_ = new QCheckBox(client);
    check_->move(px(4560), px(5700));
    check_->resize(16, 18);
    check_->setMouseTracking(true);
    connect(check_, &QCheckBox::toggled, this, [this](bool on) { act([&] { corvane_.setCheck(on); }); });
    // The message counter ends just before "<<" and is as wide as its longest number,
    // "№_255"; the switch's caption gives up what it does not need for that.
    const QFontMetrics metrics(Fonts::narrow());
    const int numberWidth = std::max(px(8020 - 7800), metrics.horizontalAdvance(u"255"_s) + 4);
    const int signWidth = std::max(16, metrics.horizontalAdvance(u"№_"_s) + 2);
    const int numberLeft = px(8020) - 2 - numberWidth;
    const int signLeft = std::min(px(7560), numberLeft - signWidth);
    fix_ = makeLabel(client, QRect(px(4800), px(5730), std::min(180, signLeft - px(4800)), 15));
    caption(fix_, QT_TR_NOOP("Show NPC speech dialogs"));
    fix1_ = makeLabel(client, QRect(signLeft, px(5730), numberLeft - signLeft, 15), u"№_"_s);
    message_ = makeLabel(client, QRect(numberLeft, px(5730), numberWidth, 15), corvane_.speech.L_Message());
    for (FitLabel* small : {fix1_, message_})
        small->setFont(Fonts::narrow());

    com1_ = new QPushButton(u"<<"_s, client);
    com1_->setGeometry(twips(8020, 5680, 370, 300));
    connect(com1_, &QPushButton::clicked, this, [this] { act([&] { corvane_.Com1_Click(); }); });
    com2_ = new QPushButton(u">>"_s, client);
    com2_->setGeometry(twips(8480, 5680, 370, 300));
    connect(com2_, &QPushButton::clicked, this, [this] { act([&] { corvane_.Com2_Click(); }); });
    for (QPushButton* step : {com1_, com2_})
        TextFit::shrinkCaptionToFit(*step);

    comExit_ = new QPushButton(client);
    comExit_->setGeometry(twips(120, 5640, 195, 195));
    captions_.push_back([this] { comExit_->setToolTip(tr("Exit")); });
    captions_.back()();
    comExit_->setFocusPolicy(Qt::NoFocus);
    comExit_->lower(); // the window's cancel button: Esc runs it; the list covers it
    connect(comExit_, &QPushButton::clicked, this, [this] { act([&] { corvane_.ComExit_Click(); }); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { act([&] { corvane_.ComExit_Click(); }); });

    const std::array<QRect, 3> panes = {twips(0, 5990, 900, 360), twips(900, 5990, 5600, 360),
                                        twips(6500, 5990, 2415, 360)};
    for (size_t i = 0; i < sbar_.size(); ++i) {
        sbar_[i] = makeLabel(client, panes[i]);
        sbar_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        sbar_[i]->setMargin(0);
        sbar_[i]->setIndent(2);
        sbar_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        sbar_[i]->setFont(Fonts::narrow());
        // A text too long even in a smaller size is cut, and shown whole in the tooltip;
        // a path loses its middle, keeping the drive and the file name.
        sbar_[i]->setLeastPixelSize(10);
        sbar_[i]->setElideMode(i == 1 ? Qt::ElideMiddle : Qt::ElideRight);
        sbar_[i]->installEventFilter(this);
    }

    for (QWidget* passive : std::initializer_list<QWidget*>{edt_, help_, check_, fix_, nByte_, nLine_, com1_, com2_,
                                                            fix1_, message_, infoLine_, line1}) {
        passive->setMouseTracking(true);
        passive->installEventFilter(this);
    }
}

void CorvaneWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    const auto item = [this](QMenu* menu, const char* source, const QKeySequence& shortcut, auto step) {
        QAction* action = menu->addAction(QString());
        caption(action, source);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, step] { act([&] { step(corvane_); }); });
        return action;
    };
    const auto menu = [this](auto* parent, const char* source) {
        QMenu* m = parent->addMenu(QString());
        caption(m->menuAction(), source);
        return m;
    };

    QMenu* nFile = menu(bar, QT_TR_NOOP("&File"));
    item(nFile, QT_TR_NOOP("Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), [](Corvane& c) { c.nOpen_Click(); });
    item(nFile, QT_TR_NOOP("New"), QKeySequence(Qt::CTRL | Qt::Key_N), [](Corvane& c) { c.nNew_Click(); });
    nSave_ = item(nFile, QT_TR_NOOP("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [](Corvane& c) { c.nSave_Click(); });
    nSaveas_ =
        item(nFile, QT_TR_NOOP("Save as"), QKeySequence(Qt::CTRL | Qt::Key_L), [](Corvane& c) { c.nSaveas_Click(); });
    nFile->addSeparator();
    item(nFile, QT_TR_NOOP("Import engine JSON..."), QKeySequence(), [](Corvane& c) { c.nImportEngine_Click(); });
    nExportEngine_ = item(nFile, QT_TR_NOOP("Export engine JSON..."), QKeySequence(),
                          [](Corvane& c) { c.nExportEngine_Click(); });
    nFile->addSeparator();
    item(nFile, QT_TR_NOOP("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X), [](Corvane& c) { c.nExit_Click(); });

    QMenu* nView = menu(bar, QT_TR_NOOP("&View"));
    const std::array<std::tuple<const char*, Qt::Key, ViewList>, 7> lists = {{
        {QT_TR_NOOP("Show Action codes"), Qt::Key_F1, ViewList::ActionCodes},
        {QT_TR_NOOP("Show Input codes"), Qt::Key_F2, ViewList::InputCodes},
        {QT_TR_NOOP("Show Items"), Qt::Key_F3, ViewList::Items},
        {QT_TR_NOOP("Show NPC Names"), Qt::Key_F4, ViewList::NpcNames},
        {QT_TR_NOOP("Show Quests(give)"), Qt::Key_F5, ViewList::QuestsGive},
        {QT_TR_NOOP("Show Quests(take)"), Qt::Key_F6, ViewList::QuestsTake},
        {QT_TR_NOOP("Show Trigers"), Qt::Key_F7, ViewList::Trigers},
    }};
    for (const auto& [source, key, list] : lists)
        item(nView, source, QKeySequence(Qt::CTRL | key), [list = list](Corvane& c) { c.showViewList(list); });
    nView->addSeparator();
    QAction* allRecords = nView->addAction(QString());
    caption(allRecords, QT_TR_NOOP("All records"));
    allRecords->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(allRecords, &QAction::triggered, this, &CorvaneWindow::showRecordsWindow);
#ifdef CORVANE_WITH_GRAPHVIZ
    QAction* flow = nView->addAction(QString());
    caption(flow, QT_TR_NOOP("Flow"));
    flow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(flow, &QAction::triggered, this, [this] { act([&] { showFlowWindow(); }); });
#endif
    // Each language under its own name, whichever is in use.
    nView->addSeparator();
    QMenu* nLanguage = menu(nView, QT_TR_NOOP("Language"));
    languages_ = new QActionGroup(this);
    languages_->setExclusive(true);
    for (const QString& code : language::availableLanguages()) {
        QAction* choice = nLanguage->addAction(language::languageName(code));
        choice->setData(code);
        choice->setCheckable(true);
        choice->setChecked(code == language::currentLanguage());
        languages_->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }

    QMenu* nTools = menu(bar, QT_TR_NOOP("&Tools"));
    nEdit_ = item(nTools, QT_TR_NOOP("Edit"), QKeySequence(Qt::CTRL | Qt::Key_E), [](Corvane& c) { c.nEdit_Click(); });
    QMenu* nType = menu(nTools, QT_TR_NOOP("Type"));
    item(nType, QT_TR_NOOP("Current"), QKeySequence(Qt::Key_F1), [](Corvane& c) { c.nCurrent_Click(); });
    item(nType, QT_TR_NOOP("Change"), QKeySequence(Qt::Key_F2), [](Corvane& c) { c.nChaing_Click(); });
    QAction* nFolder = nTools->addAction(QString());
    caption(nFolder, QT_TR_NOOP("Folder..."));
    nFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(nFolder, &QAction::triggered, this, [this] { act([&] { showFolderWindow(); }); });
    nTools->addSeparator();
    nUndo_ = item(nTools, QT_TR_NOOP("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [](Corvane& c) { c.nUndo_Click(); });
    nRedo_ = item(nTools, QT_TR_NOOP("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), [](Corvane& c) { c.nRedo_Click(); });
    nRedo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    QMenu* nRecord = menu(bar, QT_TR_NOOP("&Record"));
    // The keys are the keypad's + and -, handled on key release; the captions only name them.
    item(nRecord, QT_TR_NOOP("Next\t+"), QKeySequence(), [](Corvane& c) { c.nNext_Click(); });
    item(nRecord, QT_TR_NOOP("Back\t-"), QKeySequence(), [](Corvane& c) { c.nBack_Click(); });

    QAction* nAbout = bar->addAction(QString());
    caption(nAbout, QT_TR_NOOP("&About"));
    connect(nAbout, &QAction::triggered, this, [this] { act([&] { corvane_.nAbout_Click(); }); });
}

void CorvaneWindow::caption(QAction* action, const char* source)
{
    const auto set = [this, action, source] { action->setText(tr(source)); };
    set();
    captions_.push_back(set);
}

void CorvaneWindow::caption(QLabel* label, const char* source)
{
    const auto set = [this, label, source] { label->setText(tr(source)); };
    set();
    captions_.push_back(set);
}

QAction* CorvaneWindow::languageAction(const QString& code) const
{
    for (QAction* action : languages_->actions())
        if (action->data().toString() == code)
            return action;
    return nullptr;
}

void CorvaneWindow::chooseLanguage(const QString& code)
{
    if (code == language::currentLanguage())
        return;
    act([&] {
        if (!corvane_.setLanguage(code))
            platform_.beep();
    });
    // Qt also posts every window a LanguageChange; the window's texts follow at once.
    retranslate();
    if (folder_)
        folder_->retranslate();
}

void CorvaneWindow::retranslate()
{
    for (const auto& set : captions_)
        set();
    for (QAction* action : languages_->actions())
        action->setChecked(action->data().toString() == language::currentLanguage());
    // The View list's lines again, where they stand: the scrolling and the selection stay.
    const QStringList& lines = corvane_.listBox.List;
    if (list_->count() == lines.size()) {
        const QSignalBlocker block(list_);
        for (int i = 0; i < list_->count(); ++i)
            list_->item(i)->setText(lines[i]);
    }
    render();
}

void CorvaneWindow::render()
{
    const Corvane& c = corvane_;
    centralWidget()->setEnabled(c.Enabled);
    menuBar()->setEnabled(c.Enabled);
    {
        const QSignalBlocker block(slider_);
        slider_->setValue(c.Slider);
    }
    infoLine_->setText(c.L_Info_Line);
    nLine_->setText(c.L_NLine);
    infoUser_->setText(c.grid.L_Info_User);
    infoUser_->setToolTip(c.grid.L_Info_User_ToolTip);
    nByte_->setText(c.grid.L_NByte);
    help_->setText(displayText(c.grid.Help));
    edt_->setText(c.speech.L_Edt);
    message_->setText(c.speech.L_Message());

    for (size_t b = 0; b < cells_.size(); ++b) {
        CellLabel* cell = cells_[b];
        cell->setText(c.grid.cells[b].text);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, colorOf(c.grid.cells[b].color));
        palette.setColor(QPalette::WindowText, c.grid.cells[b].color == CellColor::ColorHover
                                                   ? this->palette().color(QPalette::Active, QPalette::HighlightedText)
                                                   : this->palette().color(QPalette::WindowText));
        cell->setPalette(palette);
    }

    const std::array<const QString*, 3> paneTexts = {&c.SBar_1, &c.SBar_2, &c.SBar_3};
    for (size_t i = 0; i < sbar_.size(); ++i)
        sbar_[i]->setText(*paneTexts[i]);
    sbar_[2]->setOwnToolTip(c.SBar_3_ToolTip);

    if (listFills_ != c.listBox.Fills || list_->count() != c.listBox.List.size()) {
        const QSignalBlocker block(list_);
        listFills_ = c.listBox.Fills;
        list_->clear();
        list_->addItems(c.listBox.List);
        list_->scrollToTop();
    }
    if (selectedListRow() != c.listBox.ListIndex) {
        const QSignalBlocker block(list_);
        if (c.listBox.ListIndex < 0)
            list_->clearSelection();
        else
            list_->setCurrentRow(c.listBox.ListIndex);
    }
    list_->setToolTip(c.listBox.List_ToolTip);

    {
        const QSignalBlocker block(check_);
        check_->setChecked(c.speech.Check_Value);
    }
    check_->setEnabled(c.speech.Check_Enabled);
    com1_->setEnabled(c.speech.Com1_Enabled);
    com2_->setEnabled(c.speech.Com2_Enabled);

    nSave_->setEnabled(c.nSave_Enabled);
    nSaveas_->setEnabled(c.nSaveas_Enabled);
    nExportEngine_->setEnabled(c.hasDocument());
    nEdit_->setEnabled(c.nEdit_Enabled);
    nUndo_->setEnabled(c.nUndo_Enabled());
    nRedo_->setEnabled(c.nRedo_Enabled());

    if (records_ && records_->isVisible())
        records_->refresh();
#ifdef CORVANE_WITH_GRAPHVIZ
    if (flow_ && flow_->isVisible())
        flow_->refresh();
#endif
}

int CorvaneWindow::selectedListRow() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.constFirst());
}

void CorvaneWindow::closeEvent(QCloseEvent* event)
{
    if (corvane_.Form_Unload()) {
        event->ignore();
        render();
        return;
    }
    event->accept();
}

void CorvaneWindow::openPath(const QString& path)
{
    act([&] { corvane_.openPath(path); });
}

void CorvaneWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Anything with file names may come in; the logic decides what it opens and what it refuses.
    if (corvane_.Enabled && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CorvaneWindow::dropEvent(QDropEvent* event)
{
    if (!corvane_.Enabled || !event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    // The save prompt and the messages wait for the user: answer the drop first, so that
    // the program the files came from is not held up meanwhile.
    QMetaObject::invokeMethod(
        this, [this, urls = event->mimeData()->urls()] { act([&] { corvane_.dropUrls(urls); }); },
        Qt::QueuedConnection);
}

void CorvaneWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        Position::PlaceForm(*this);
    }
}

void CorvaneWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        render();
    else if (event->type() == QEvent::LanguageChange && languages_)
        retranslate();
}

bool CorvaneWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        // Key preview: the keypad + and - reach the window before the focused control.
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* target = qobject_cast<QWidget*>(watched);
        const bool ours = target && target->window() == this
                          && (target == QApplication::focusWidget() || (!QApplication::focusWidget() && target == this));
        if (ours && !key->isAutoRepeat() && (key->modifiers() & Qt::KeypadModifier)) {
            if (key->key() == Qt::Key_Plus)
                act([&] { corvane_.Form_KeyUp(107); });
            else if (key->key() == Qt::Key_Minus)
                act([&] { corvane_.Form_KeyUp(109); });
        }
        return false;
    }

    if (event->type() == QEvent::FocusIn && watched == list_) {
        act([&] { corvane_.List_GotFocus(); });
        return false;
    }
    if (event->type() != QEvent::MouseMove)
        return false;

    if (watched == slider_)
        act([&] { corvane_.Slider_MouseMove(); });
    else if (watched == sbar_[2])
        act([&] { corvane_.SBar_3_MouseMove(); });
    else if (watched == infoUser_)
        act([&] { corvane_.L_Info_User_MouseMove(); });
    else if (watched == list_->viewport() || watched == list_)
        act([&] { corvane_.List_MouseMove(); });
    else if (qobject_cast<QWidget*>(watched) && static_cast<QWidget*>(watched)->window() == this
             && !qobject_cast<CellLabel*>(watched)
             && (watched == centralWidget() || static_cast<QWidget*>(watched)->parentWidget() == centralWidget()))
        act([&] { corvane_.clearHint(); });
    return false;
}
