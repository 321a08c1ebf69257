/*
 * Builds the main window and ties its widgets to corvane_, which holds the state shown. A user's
 * action goes through act(), which runs one step on corvane_ and then calls render() to copy the
 * resulting state back into the widgets, with signals blocked where a copied value would otherwise
 * count as a new action. Geometry and fonts come from zoom_ through applyLayout(), and translated
 * texts from setters kept in captions_. The event filter adds what plain signals do not give:
 * hover hints, keypad keys and the double click on the speech text. Controls must exist before
 * menus, layout and the first render().
 */
#include "widgets/corvane_window.h"
#include "widgets/window_zoom.h"

#include "widgets/place_form.h"
#include "widgets/cell_label.h"
#include "widgets/folder_window.h"
#include "widgets/phrase_editor.h"
#include "widgets/records_window.h"
#ifdef CORVANE_WITH_GRAPHVIZ
#include "widgets/conversation_window.h"
#include "widgets/flow_window.h"
#endif
#include "widgets/fit_label.h"
#include "widgets/fonts.h"
#include "widgets/settings.h"

#include "editor/main_layout.h"

#include "language/language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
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
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Turns each CR LF pair into a single LF; a CR or LF standing alone stays as it is. The text in
// corvane_ is not touched, only the copy to be shown.
QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    return shown;
}

// Mouse tracking is on from the start because a label otherwise gets move events only while a
// button is held, and the hover hints depend on plain moves.
FitLabel* makeLabel(QWidget* parent, const QString& text = {})
{
    auto* label = new FitLabel(parent);
    label->setText(text);
    label->setMouseTracking(true);
    return label;
}

// The field groups as the cells show them: the cells of one field drawn as one box.
void joinFieldCells(const std::array<CellLabel*, npc::RecordBytes>& cells)
{
    // Cells count from 1 and the array from 0. The two flags say whether the field goes on before
    // and after the cell: for a field of cells 3 to 5, cell 3 gets false and true, cell 4 true and
    // true, cell 5 true and false. A field of one cell gets false twice and so keeps its whole
    // border.
    for (const Field& field : Fields)
        for (int c = field.firstCell; c <= field.lastCell(); ++c)
            cells[static_cast<size_t>(c - 1)]->setJoined(c > field.firstCell, c < field.lastCell());
}

// Sets both roles because the widgets differ in what they paint with: a label fills itself with
// Window, and only when autoFillBackground is on, while a list's viewport uses Base. With one of
// them missing, the help box and the list would not match.
void fillBackground(QWidget* widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, widget->palette().color(role));
    palette.setColor(QPalette::Base, widget->palette().color(role));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// Without a platform from the caller, the window's own qtPlatform_ serves. The body runs in a
// fixed order: zoom and font, controls, menus, layout, event filters, and render() last, since it
// writes to the labels, the cells and the menu actions alike.
CorvaneWindow::CorvaneWindow(Platform* platform, QWidget* parent)
    : QMainWindow(parent), qtPlatform_(this), platform_(platform ? *platform : qtPlatform_),
      corvane_(platform_, *this), host_(*this)
{
    // The [*] marks the place where Qt puts the star once render() reports unsaved changes through
    // setWindowModified(); without it the star would have nowhere to go.
    setWindowTitle(u"Corvane[*]"_s);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The remembered zoom's font before the controls are made: they take it as they are
    // made, instead of all taking another one later.
    zoom_.setPercent(Settings::zoomPercent());
    setFont(Fonts::ui(MainLayout::at(zoom_).fontPixels));
    // Likewise its indicators' sizes: the style that grows them is in place before the
    // controls are polished, not put over the application's style under them.
    WindowZoom::followInIndicators(*this, zoom_);

    buildControls();
    qtPlatform_.setSlider(slider_);
    buildMenus();
    applyLayout();
    // The window now takes its size from its contents: the fixed size applyLayout() gives the
    // central widget decides it, and the user cannot drag the border.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true); // an NPC file dropped on the window opens
    // Key preview: every widget of the window shows its keys to the window first.
    installEventFilter(this);
    // The search goes down through all levels of children. Some of them already got the filter in
    // buildControls(); Qt then moves the filter to the front instead of calling it twice. A widget
    // added to the window after this point needs its own installEventFilter() call.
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

// fix1_ is the label with the fixed text "№_"; the number after it is a label of its own,
// message_.
QLabel* CorvaneWindow::messageSignWidget() const
{
    return fix1_;
}

// The check box has no text of its own: its caption is this separate label, so that applyLayout()
// can narrow it in favour of the message counter.
QLabel* CorvaneWindow::speechSwitchLabel() const
{
    return fix_;
}

// The Active group is named outright, so the cells keep their colours when the window loses the
// focus. The selected colour is a fixed light yellow that does not follow the palette; the other
// two do.
QColor CorvaneWindow::colorOf(CellColor color) const
{
    switch (color) {
    case CellColor::ColorHover: return palette().color(QPalette::Active, QPalette::Highlight);
    case CellColor::ColorSelected: return QColor(255, 255, 128);
    case CellColor::ColorNormal: break;
    }
    return palette().color(QPalette::Active, QPalette::Button);
}

// The one gate for steps on corvane_. Enabled is tested before the step only, so a step that
// itself disables the window is still followed by a render(), which then greys the controls out. A
// refused step changes nothing and draws nothing.
template <typename F> void CorvaneWindow::act(F&& step)
{
    // While a secondary window shows, the main window takes no input.
    if (!corvane_.Enabled)
        return;
    step();
    render();
}

// Lets a caller run its own step under the same rules as the window's controls: dropped while the
// window is disabled, followed by a render() otherwise.
void CorvaneWindow::runStep(const std::function<void(Corvane&)>& step)
{
    act([&] { step(corvane_); });
}

void CorvaneWindow::buildControls()
{
    auto* client = new QWidget(this);
    client->setMouseTracking(true);
    setCentralWidget(client);
    client->installEventFilter(this);

    slider_ = new QSlider(Qt::Horizontal, client);
    // Records count from 1, so the range has one position besides them, 0. The range is set before
    // the signal is connected, and so no step can run while the window is still being built.
    slider_->setRange(0, npc::RecordCount);
    slider_->setPageStep(5);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setMouseTracking(true);
    slider_->installEventFilter(this);
    // valueChanged also fires when the program moves the slider, which is why render() blocks the
    // slider's signals before it sets the value.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { act([&] { corvane_.setSlider(value); }); });

    infoLine_ = makeLabel(client);
    nLine_ = makeLabel(client);
    nLine_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    line1_ = new QFrame(client);
    line1_->setFrameShape(QFrame::HLine);
    line1_->setFrameShadow(QFrame::Sunken);

    // Each cell carries its number from 1 and reports it in its signals, while cells_ stores it at
    // that number less one. corvane_ is given the number from 1.
    for (int c = 1; c <= npc::RecordBytes; ++c) {
        auto* cell = new CellLabel(c, client);
        connect(cell, &CellLabel::hovered, this, [this](int n) { act([&] { corvane_.cellMouseMove(n); }); });
        connect(cell, &CellLabel::clicked, this, [this](int n) { act([&] { corvane_.cellClick(n); }); });
        connect(cell, &CellLabel::doubleClicked, this, [this](int n) {
            // Holds the cell's number for as long as the double click step and its render() last.
            // 0 means that no cell is being edited, which is free for this since cells start at 1.
            editedCell_ = n;
            act([&] { corvane_.cellDblClick(n); });
            editedCell_ = 0;
        });
        cells_[static_cast<size_t>(c - 1)] = cell;
    }
    // Has to come after the loop: it reaches for every cell of a field through the array.
    joinFieldCells(cells_);

    // The reading: a long one goes onto a second line, into a smaller size, and at the
    // least size it is cut; the help box's last line and the tooltip then show it whole.
    infoUser_ = makeLabel(client);
    infoUser_->setLines(TextFit::Lines::Wrap);
    infoUser_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    infoUser_->installEventFilter(this);
    nByte_ = makeLabel(client, corvane_.grid.L_NByte);
    nByte_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    help_ = makeLabel(client);
    help_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    help_->setLines(TextFit::Lines::Wrap);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(help_, QPalette::Midlight);

    list_ = new QListWidget(client);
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

    // The speech pane wraps like the help box; a phrase that still does not fit is cut,
    // and its tooltip shows it whole.
    edt_ = makeLabel(client);
    edt_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edt_->setLines(TextFit::Lines::Wrap);
    edt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(edt_, QPalette::Midlight);

    check_ = new QCheckBox(client);
    check_->setMouseTracking(true);
    // toggled fires for changes made by the program too, so render() blocks it while it copies
    // Check_Value back.
    connect(check_, &QCheckBox::toggled, this, [this](bool on) { act([&] { corvane_.setCheck(on); }); });
    fix_ = makeLabel(client);
    caption(fix_, QT_TRANSLATE_NOOP("CorvaneWindow", "Show NPC speech dialogs"));
    fix1_ = makeLabel(client, u"№_"_s);
    message_ = makeLabel(client, corvane_.speech.L_Message());

    com1_ = new QPushButton(u"<<"_s, client);
    connect(com1_, &QPushButton::clicked, this, [this] { act([&] { corvane_.Com1_Click(); }); });
    com2_ = new QPushButton(u">>"_s, client);
    connect(com2_, &QPushButton::clicked, this, [this] { act([&] { corvane_.Com2_Click(); }); });

    comExit_ = new QPushButton(client);
    // The caption() overloads set texts, not tooltips, so this setter is stored by hand. The next
    // line runs it once for the current language; retranslate() runs it again later.
    captions_.push_back([this] { comExit_->setToolTip(language::translate("CorvaneWindow", "Exit")); });
    captions_.back()();
    // The button lies under the list, so it must not take the focus by Tab or by a click, where
    // the user would not see it.
    comExit_->setFocusPolicy(Qt::NoFocus);
    comExit_->lower(); // the window's cancel button: Esc runs it; the list covers it
    connect(comExit_, &QPushButton::clicked, this, [this] { act([&] { corvane_.ComExit_Click(); }); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { act([&] { corvane_.ComExit_Click(); }); });

    for (size_t i = 0; i < sbar_.size(); ++i) {
        sbar_[i] = makeLabel(client);
        sbar_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        sbar_[i]->setMargin(0);
        sbar_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A text too long even in a smaller size is cut, and shown whole in the tooltip;
        // a path loses its middle, keeping the drive and the file name.
        sbar_[i]->setElideMode(i == 1 ? Qt::ElideMiddle : Qt::ElideRight);
        sbar_[i]->installEventFilter(this);
    }

    // These widgets have no hover signal of their own as the cells do, so the filter watches their
    // mouse moves and clears the hint. Without tracking, the buttons and the line would report a
    // move only with a button held down.
    for (QWidget* passive : std::initializer_list<QWidget*>{edt_, help_, check_, fix_, nByte_, nLine_, com1_, com2_,
                                                            fix1_, message_, infoLine_, line1_}) {
        passive->setMouseTracking(true);
        passive->installEventFilter(this);
    }
}

// Places and sizes everything for the current zoom_, once at construction and again on each zoom
// change. Call render() afterwards: whether the reading is cut depends on the new sizes, and
// render() decides by that what the help box shows.
void CorvaneWindow::applyLayout()
{
    const MainLayout l = MainLayout::at(zoom_);
    WindowZoom::followInIndicators(*this, zoom_);
    setFont(Fonts::ui(l.fontPixels));
    menuBar()->setFont(Fonts::ui(l.fontPixels));
    centralWidget()->setFixedSize(l.client);
    slider_->setGeometry(l.slider);
    infoLine_->setGeometry(l.infoLine);
    nLine_->setGeometry(l.nLine);
    line1_->setGeometry(l.separator);

    // Before the window's first paint a remembered choice is taken without its measure, which
    // waits until that paint is done: the fixed face need not be loaded before it.
    const QFont cellFont = cellFontAt(l, placed_);
    for (size_t c = 0; c < cells_.size(); ++c) {
        cells_[c]->setGeometry(l.cells[c]);
        cells_[c]->setFont(cellFont);
    }

    QFont bold = Fonts::narrow(l.fontPixels);
    bold.setBold(true);
    infoUser_->setFont(bold);
    infoUser_->setGeometry(l.infoUser);
    nByte_->setGeometry(l.nByte);
    help_->setGeometry(l.help);
    help_->setMargin(zoom_.scaled(2));
    help_->setFont(Fonts::narrow(l.fontPixels));
    list_->setGeometry(l.list);
    edt_->setGeometry(l.edt);
    edt_->setMargin(zoom_.scaled(2));
    edt_->setFont(Fonts::narrow(l.fontPixels));
    check_->setGeometry(l.check);

    // The message counter ends just before "<<" and is as wide as its longest number,
    // "№_255"; the switch's caption gives up what it does not need for that.
    const QFont narrow = Fonts::narrow(l.fontPixels);
    const QFontMetrics metrics(narrow);
    // Each width is the larger of the layout's own measure and the text as this font really draws
    // it, so a wider font pushes the labels to the left instead of cutting the number.
    const int numberWidth = std::max(zoom_.px(8020 - 7800), metrics.horizontalAdvance(u"255"_s) + zoom_.scaled(4));
    const int signWidth = std::max(zoom_.scaled(16), metrics.horizontalAdvance(u"№_"_s) + zoom_.scaled(2));
    // Laid out from the right edge leftwards. With speechRight 300, a number 24 wide and a sign 18
    // wide, the number starts at 276 and the sign at 258 at the latest. If signLeftmost is 250 the
    // sign starts there and its box is 26 wide; if it is 270 the sign stays at 258. The caption
    // gets what is left of that point, up to switchWidth.
    const int numberLeft = l.speechRight - numberWidth;
    const int signLeft = std::min(l.signLeftmost, numberLeft - signWidth);
    fix_->setGeometry(QRect(l.speechLeft, l.speechTop, std::min(l.switchWidth, signLeft - l.speechLeft), l.speechHeight));
    fix1_->setGeometry(QRect(signLeft, l.speechTop, numberLeft - signLeft, l.speechHeight));
    message_->setGeometry(QRect(numberLeft, l.speechTop, numberWidth, l.speechHeight));
    for (FitLabel* small : {fix1_, message_})
        small->setFont(narrow);

    com1_->setGeometry(l.com1);
    com2_->setGeometry(l.com2);
    for (QPushButton* step : {com1_, com2_}) {
        // The full font is given back before each fit, so that a caption made smaller at one zoom
        // does not start from that smaller size at the next. The geometry must already be set,
        // since the caption is fitted to it.
        step->setFont(Fonts::ui(l.fontPixels));
        TextFit::shrinkCaptionToFit(*step);
    }
    comExit_->setGeometry(l.comExit);

    for (size_t i = 0; i < sbar_.size(); ++i) {
        sbar_[i]->setGeometry(l.panes[i]);
        sbar_[i]->setIndent(zoom_.scaled(2));
        sbar_[i]->setFont(narrow);
    }
    for (FitLabel* label : {infoLine_, nLine_, infoUser_, nByte_, help_, edt_, fix_, fix1_, message_, sbar_[0],
                            sbar_[1], sbar_[2]}) {
        label->setLeastPixelSize(l.leastPixels);
        // The path pane keeps the middle cut it was given in buildControls(), so the file name
        // stays readable.
        if (label != sbar_[1])
            label->setElideMode(Qt::ElideRight);
    }
}

// Picks the font for the cells in one of two ways. With measure false, a usable remembered choice
// is returned as it is and cellFontUnmeasured_ is set, which makes eventFilter() ask for the
// measured font at the first paint. With measure true, or with nothing usable remembered, the font
// is worked out against the boxes at once.
QFont CorvaneWindow::cellFontAt(const MainLayout& l, bool measure)
{
    // The search for the cells' font loads a font for every size it tries: its choice is
    // remembered for the next run, which only confirms it.
    std::array<QRectF, npc::RecordBytes> boxes;
    for (size_t c = 0; c < boxes.size(); ++c)
        boxes[c] = l.cells[c];
    const QFont fixed = Fonts::fixed();
    // The key is made from the font, the boxes, the widget and the least size. Boxes change with
    // the zoom, so a choice made for one zoom is not taken for another.
    const QString key = TextFit::cellFontKey(fixed, boxes, centralWidget(), l.leastPixels);
    const QString remembered = Settings::cellFont(key);
    // Cleared first, so that a measured result also ends the wait begun by an earlier unmeasured
    // one.
    cellFontUnmeasured_ = false;
    if (!measure) {
        if (const std::optional<QFont> font = TextFit::rememberedCellFontUnmeasured(fixed, remembered, l.leastPixels)) {
            cellFontUnmeasured_ = true;
            return *font;
        }
    }
    // Goes in as the remembered choice and comes out as the one settled on; the settings are
    // written only when the two differ.
    QString chosen = remembered;
    const QFont font = TextFit::rememberedCellFont(fixed, boxes, chosen, centralWidget(), l.leastPixels);
    if (chosen != remembered)
        Settings::setCellFont(key, chosen);
    return font;
}

// Most entries are made by the item helper, whose steps go through act(). The phrase and zoom
// entries test Enabled themselves and leave the redrawing to what they call. Texts are set through
// caption(), so each one follows a change of language.
void CorvaneWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // The step is copied into the connection because this function's locals are gone by the time
    // the entry is chosen. The action is returned so that entries render() must enable or disable
    // can be kept in members.
    const auto item = [this](QMenu* menu, const char* source, const QKeySequence& shortcut, auto step) {
        QAction* action = menu->addAction(QString());
        caption(action, source);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, step] { act([&] { step(corvane_); }); });
        return action;
    };
    // The parent may be the menu bar or another menu, hence auto. A menu's title is the text of
    // its menuAction(), so the same caption() serves for menus and entries.
    const auto menu = [this](auto* parent, const char* source) {
        QMenu* m = parent->addMenu(QString());
        caption(m->menuAction(), source);
        return m;
    };

    QMenu* nFile = menu(bar, QT_TRANSLATE_NOOP("CorvaneWindow", "&File"));
    item(nFile, QT_TRANSLATE_NOOP("CorvaneWindow", "Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), [](Corvane& c) { c.nOpen_Click(); });
    item(nFile, QT_TRANSLATE_NOOP("CorvaneWindow", "New"), QKeySequence(Qt::CTRL | Qt::Key_N), [](Corvane& c) { c.nNew_Click(); });
    nSave_ = item(nFile, QT_TRANSLATE_NOOP("CorvaneWindow", "Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [](Corvane& c) { c.nSave_Click(); });
    nSaveas_ =
        item(nFile, QT_TRANSLATE_NOOP("CorvaneWindow", "Save as"), QKeySequence(Qt::CTRL | Qt::Key_L), [](Corvane& c) { c.nSaveas_Click(); });
    nFile->addSeparator();
    item(nFile, QT_TRANSLATE_NOOP("CorvaneWindow", "Импорт JSON движка..."), QKeySequence(), [](Corvane& c) { c.nImportEngine_Click(); });
    nExportEngine_ = item(nFile, QT_TRANSLATE_NOOP("CorvaneWindow", "Экспорт JSON движка..."), QKeySequence(),
                          [](Corvane& c) { c.nExportEngine_Click(); });
    nFile->addSeparator();
    // Unlike the item helper it does not end with a render(): the run function only has to be kept
    // from starting while the window is disabled.
    const auto phraseItem = [&](const char* source, auto run) {
        QAction* action = nFile->addAction(QString());
        caption(action, source);
        connect(action, &QAction::triggered, this, [this, run] {
            if (corvane_.Enabled)
                run();
        });
        return action;
    };
    phraseItem(QT_TRANSLATE_NOOP("CorvaneWindow", "Фразы..."), [this] { showPhraseEditor(); });
    phraseItem(QT_TRANSLATE_NOOP("CorvaneWindow", "Экспорт фраз для перевода..."), [this] {
        // Comes first because it creates phraseEditor_ on the first use and points phrases_ at the
        // current document; the next call relies on both.
        showPhraseEditor();
        phraseEditor_->exportForTranslators();
    });
    phraseItem(QT_TRANSLATE_NOOP("CorvaneWindow", "Импорт перевода фраз..."), [this] {
        showPhraseEditor();
        phraseEditor_->importTranslation();
    });
    nFile->addSeparator();
    item(nFile, QT_TRANSLATE_NOOP("CorvaneWindow", "Exit"), QKeySequence(Qt::CTRL | Qt::Key_X), [](Corvane& c) { c.nExit_Click(); });

    QMenu* nView = menu(bar, QT_TRANSLATE_NOOP("CorvaneWindow", "&View"));
    const std::array<std::tuple<const char*, Qt::Key, ViewList>, 7> lists = {{
        {QT_TRANSLATE_NOOP("CorvaneWindow", "Show Action codes"), Qt::Key_F1, ViewList::ActionCodes},
        {QT_TRANSLATE_NOOP("CorvaneWindow", "Show Input codes"), Qt::Key_F2, ViewList::InputCodes},
        {QT_TRANSLATE_NOOP("CorvaneWindow", "Show Items"), Qt::Key_F3, ViewList::Items},
        {QT_TRANSLATE_NOOP("CorvaneWindow", "Show NPC Names"), Qt::Key_F4, ViewList::NpcNames},
        {QT_TRANSLATE_NOOP("CorvaneWindow", "Show Quests(give)"), Qt::Key_F5, ViewList::QuestsGive},
        {QT_TRANSLATE_NOOP("CorvaneWindow", "Show Quests(take)"), Qt::Key_F6, ViewList::QuestsTake},
        {QT_TRANSLATE_NOOP("CorvaneWindow", "Show Trigers"), Qt::Key_F7, ViewList::Trigers},
    }};
    // Ctrl goes with every key here, since F1 and F2 alone belong to Tools > Type further down.
    // The list value is copied into the step, as the loop variable does not last.
    for (const auto& [source, key, list] : lists)
        item(nView, source, QKeySequence(Qt::CTRL | key), [list = list](Corvane& c) { c.showViewList(list); });
    nView->addSeparator();
    QAction* allRecords = nView->addAction(QString());
    caption(allRecords, QT_TRANSLATE_NOOP("CorvaneWindow", "Все записи"));
    allRecords->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(allRecords, &QAction::triggered, this, &CorvaneWindow::showRecordsWindow);
#ifdef CORVANE_WITH_GRAPHVIZ
    QAction* flow = nView->addAction(QString());
    caption(flow, QT_TRANSLATE_NOOP("CorvaneWindow", "Схема переходов"));
    flow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(flow, &QAction::triggered, this, [this] { act([&] { showFlowWindow(); }); });
#endif
    nView->addSeparator();
    // The step is tried on a copy of zoom_, and only when it reports a change is the new percent
    // handed to setZoom(), which does the real work. The number given as which is the action's
    // place in zoomActions_, and render() relies on it: 0 is larger, 1 smaller, 2 the usual size.
    const auto zoomItem = [&](const char* source, const QList<QKeySequence>& keys, int which, auto step) {
        QAction* action = nView->addAction(QString());
        caption(action, source);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, step] {
            Zoom next = zoom_;
            if (corvane_.Enabled && step(next))
                setZoom(next.percent());
        });
        zoomActions_[static_cast<size_t>(which)] = action;
    };
    // Ctrl with = is listed as well because on many keyboards + is Shift and =, and the user would
    // otherwise have to hold Shift too.
    zoomItem(QT_TRANSLATE_NOOP("CorvaneWindow", "Увеличить"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 0,
             [](Zoom& z) { return z.zoomIn(); });
    zoomItem(QT_TRANSLATE_NOOP("CorvaneWindow", "Уменьшить"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, 1, [](Zoom& z) { return z.zoomOut(); });
    zoomItem(QT_TRANSLATE_NOOP("CorvaneWindow", "Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, 2, [](Zoom& z) { return z.actualSize(); });
    // Each language under its own name, whichever is in use.
    nView->addSeparator();
    QMenu* nLanguage = menu(nView, QT_TRANSLATE_NOOP("CorvaneWindow", "Язык"));
    languages_ = new QActionGroup(this);
    languages_->setExclusive(true);
    for (const QString& code : language::availableLanguages()) {
        QAction* choice = nLanguage->addAction(language::languageName(code));
        // The code travels with the action, so languageAction() and retranslate() can tell the
        // entries apart without going by their captions.
        choice->setData(code);
        choice->setCheckable(true);
        choice->setChecked(code == language::currentLanguage());
        languages_->addAction(choice);
        // triggered comes from the user's choice and not from setChecked(), so retranslate() can
        // correct the check marks without starting another change of language.
        connect(choice, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }

    QMenu* nTools = menu(bar, QT_TRANSLATE_NOOP("CorvaneWindow", "&Tools"));
    nEdit_ = item(nTools, QT_TRANSLATE_NOOP("CorvaneWindow", "Edit"), QKeySequence(Qt::CTRL | Qt::Key_E), [](Corvane& c) { c.nEdit_Click(); });
    QMenu* nType = menu(nTools, QT_TRANSLATE_NOOP("CorvaneWindow", "Type"));
    item(nType, QT_TRANSLATE_NOOP("CorvaneWindow", "Current"), QKeySequence(Qt::Key_F1), [](Corvane& c) { c.nCurrent_Click(); });
    item(nType, QT_TRANSLATE_NOOP("CorvaneWindow", "Change"), QKeySequence(Qt::Key_F2), [](Corvane& c) { c.nChaing_Click(); });
    QAction* nFolder = nTools->addAction(QString());
    caption(nFolder, QT_TRANSLATE_NOOP("CorvaneWindow", "Папка..."));
    nFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(nFolder, &QAction::triggered, this, [this] { act([&] { showFolderWindow(); }); });
    QAction* nConversation = nTools->addAction(QString());
    caption(nConversation, QT_TRANSLATE_NOOP("CorvaneWindow", "Проба разговора..."));
    connect(nConversation, &QAction::triggered, this, [this] { act([&] { showConversationWindow(); }); });
    nTools->addSeparator();
    nUndo_ = item(nTools, QT_TRANSLATE_NOOP("CorvaneWindow", "Отменить"), QKeySequence(Qt::CTRL | Qt::Key_Z), [](Corvane& c) { c.nUndo_Click(); });
    nRedo_ = item(nTools, QT_TRANSLATE_NOOP("CorvaneWindow", "Повторить"), QKeySequence(Qt::CTRL | Qt::Key_Y), [](Corvane& c) { c.nRedo_Click(); });
    // setShortcuts() replaces the key given just above, so Ctrl+Y has to be named again beside
    // Ctrl+Shift+Z.
    nRedo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    QMenu* nRecord = menu(bar, QT_TRANSLATE_NOOP("CorvaneWindow", "&Record"));
    // The keys are the keypad's + and -, handled on key release; the captions only name them.
    item(nRecord, QT_TRANSLATE_NOOP("CorvaneWindow", "Next\t+"), QKeySequence(), [](Corvane& c) { c.nNext_Click(); });
    item(nRecord, QT_TRANSLATE_NOOP("CorvaneWindow", "Back\t-"), QKeySequence(), [](Corvane& c) { c.nBack_Click(); });

    QAction* nAbout = bar->addAction(QString());
    caption(nAbout, QT_TRANSLATE_NOOP("CorvaneWindow", "&About"));
    connect(nAbout, &QAction::triggered, this, [this] { act([&] { corvane_.nAbout_Click(); }); });
}

// Sets the text now and keeps the same setter for retranslate(). The setter holds bare pointers:
// the action must live as long as the window, and source must be a string literal or something
// equally lasting, not a temporary buffer.
void CorvaneWindow::caption(QAction* action, const char* source)
{
    const auto set = [this, action, source] { action->setText(language::translate("CorvaneWindow", source)); };
    set();
    captions_.push_back(set);
}

// The same for a label, under the same conditions on how long the label and the source text live.
void CorvaneWindow::caption(QLabel* label, const char* source)
{
    const auto set = [this, label, source] { label->setText(language::translate("CorvaneWindow", source)); };
    set();
    captions_.push_back(set);
}

// Finds the entry by the code stored in its data. Returns null for a language that is not in the
// menu, and needs buildMenus() to have run.
QAction* CorvaneWindow::languageAction(const QString& code) const
{
    for (QAction* action : languages_->actions())
        if (action->data().toString() == code)
            return action;
    return nullptr;
}

// Choosing the language already in use does nothing. If the change fails there is a beep, and
// retranslate() still runs: Qt has by then checked the chosen entry, and retranslate() puts the
// mark back on the language really in use.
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

// Sets every stored caption again and then renders for the texts that come from corvane_. It may
// run twice for one change, directly and through changeEvent(); the second run only writes the
// same texts.
void CorvaneWindow::retranslate()
{
    for (const auto& set : captions_)
        set();
    for (QAction* action : languages_->actions())
        action->setChecked(action->data().toString() == language::currentLanguage());
    // The View list's lines again, where they stand: the scrolling and the selection stay.
    const QStringList& lines = corvane_.listBox.List;
    // Lines are replaced one for one only when both sides have the same number. Otherwise they are
    // left to render(), which sees the difference in count and fills the list anew from the top.
    if (list_->count() == lines.size()) {
        const QSignalBlocker block(list_);
        for (int i = 0; i < list_->count(); ++i)
            list_->item(i)->setText(lines[i]);
    }
    render();
}

// Stops early when zoom_ does not take the percent, so an unchanged zoom costs no new layout. The
// value saved is read back from zoom_ and not taken from the argument.
void CorvaneWindow::setZoom(int percent)
{
    if (!zoom_.setPercent(percent))
        return;
    Settings::setZoomPercent(zoom_.percent());
    applyLayout();
    render();
    // The window takes its new fixed size at once; grown past the screen's edge, it stands
    // where it stands at start-up again.
    layout()->activate();
    // A window not yet shown has no place worth checking; showEvent() places it when it first
    // appears.
    if (isVisible()) {
        const QScreen* screen = this->screen();
        if (screen && !screen->availableGeometry().contains(frameGeometry()))
            Position::PlaceForm(*this);
    }
    // The secondary windows are made only when first asked for, so each pointer is tested before
    // use.
    if (records_)
        records_->applyZoom(zoom_);
    if (folder_)
        folder_->applyZoom(zoom_);
    if (conversation_)
        conversation_->applyZoom(zoom_);
    // The grown window would cover the others: they stand beside it again.
    if (isVisible())
        WindowZoom::placeAgainBesideMain(*this, {records_, flow_, folder_, conversation_});
}

// Copies the state of corvane_ to the widgets and changes nothing in corvane_. It runs after every
// step, mouse moves included, so the cells' colours and the list are touched only when they differ
// from what is shown. A new widget whose signal leads to act() needs a QSignalBlocker here, or
// setting it would start another step from inside the drawing.
void CorvaneWindow::render()
{
    const Corvane& c = corvane_;
    zoomActions_[0]->setEnabled(zoom_.canZoomIn());
    zoomActions_[1]->setEnabled(zoom_.canZoomOut());
    // The first zoom step is the usual size, so there is nothing to go back to while it is in use.
    zoomActions_[2]->setEnabled(zoom_.percent() != Zoom::Steps.front());
    // "Corvane*" while the document has unsaved changes, the Qt way.
    setWindowModified(c.hasDocument() && c.Document.hasUnsavedChanges());
    centralWidget()->setEnabled(c.Enabled);
    menuBar()->setEnabled(c.Enabled);
    {
        const QSignalBlocker block(slider_);
        slider_->setValue(c.Slider);
    }
    infoLine_->setText(c.L_Info_Line);
    nLine_->setText(c.L_NLine);
    infoUser_->setText(c.grid.L_Info_User);
    infoUser_->setOwnToolTip(c.grid.L_Info_User_ToolTip);
    nByte_->setText(c.grid.L_NByte);
    // A reading cut at the least size stands whole on the help box's last line.
    QString help = displayText(c.grid.Help);
    // Has to follow the setText() above, because the answer depends on the text now in the label.
    // With help "A" and a cut reading "R" the box shows "A", a line break and "R"; with no help it
    // shows "R" alone, without an empty line before it.
    if (infoUser_->isElided())
        help += (help.isEmpty() ? u""_s : u"\n"_s) + c.grid.L_Info_User;
    help_->setText(help);
    edt_->setText(c.speech.L_Edt);
    message_->setText(c.speech.L_Message());

    for (size_t b = 0; b < cells_.size(); ++b) {
        CellLabel* cell = cells_[b];
        cell->setText(c.grid.cells[b].text);
        // A cell's colours are set again only when they change: each setting resolves the
        // cell's palette anew.
        const std::array<QColor, 2> colors = {
            colorOf(c.grid.cells[b].color),
            c.grid.cells[b].color == CellColor::ColorHover
                ? this->palette().color(QPalette::Active, QPalette::HighlightedText)
                : this->palette().color(QPalette::WindowText)};
        // The comparison is between final colours and not between cell states, so a change of
        // theme gets through as well, although the cells' states stay the same.
        if (colors == cellColors_[b])
            continue;
        cellColors_[b] = colors;
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, colors[0]);
        palette.setColor(QPalette::WindowText, colors[1]);
        cell->setPalette(palette);
    }

    // The path pane shows the path with the system's separators (Z:\mods\057.npc on Windows).
    const QString shownPath = QDir::toNativeSeparators(c.SBar_2);
    const std::array<const QString*, 3> paneTexts = {&c.SBar_1, &shownPath, &c.SBar_3};
    for (size_t i = 0; i < sbar_.size(); ++i)
        sbar_[i]->setText(*paneTexts[i]);
    sbar_[2]->setOwnToolTip(c.SBar_3_ToolTip);

    // The count alone is not enough: 40 lines replaced by 40 others would look unchanged, and
    // Fills tells them apart. Clearing the list also drops its selection, which the next block
    // restores from ListIndex.
    if (listFills_ != c.listBox.Fills || list_->count() != c.listBox.List.size()) {
        const QSignalBlocker block(list_);
        listFills_ = c.listBox.Fills;
        list_->clear();
        list_->addItems(c.listBox.List);
        list_->scrollToTop();
    }
    // Both sides use a negative index for no selection. Signals are blocked because the selection
    // set here would otherwise come back as a click on that line.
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

    // A hidden window is left alone, which spares the work on each mouse move.
    if (records_ && records_->isVisible())
        records_->refresh();
#ifdef CORVANE_WITH_GRAPHVIZ
    if (flow_ && flow_->isVisible())
        flow_->refresh();
#endif
}

// The list allows a single selection, so the first selected item is the only one. Returns -1 when
// there is none, in line with ListIndex.
int CorvaneWindow::selectedListRow() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.constFirst());
}

// Brings phrases_ to the current document's path before reading, so the texts returned do not
// belong to a document that was open before.
std::optional<QStringList> CorvaneWindow::phraseTexts()
{
    phrases_.follow(corvane_.Document.path());
    return phrases_.texts();
}

// Opens the phrase editor at the given message, creating it on first use. A new phrase file is
// prepared only when three things hold: no phrase document is open, the NPC file exists on disk,
// and phrases_ has no failure recorded. A document without a file thus gets none, as there is no
// place beside it.
void CorvaneWindow::showPhraseEditor(int message)
{
    phrases_.follow(corvane_.Document.path());
    if (!phraseEditor_) {
        phraseEditor_ = new PhraseEditorWindow(
            phrases_, platform_,
            [this]() -> std::optional<std::array<NpcRecord, 50>> {
                if (!corvane_.hasDocument())
                    return std::nullopt;
                // Kept in a local because the view is built on it; the records are copied out
                // before both go away. Record r lands at r - 1, so record 1 is the first in the
                // array.
                const QByteArray bytes = corvane_.Document.bytes();
                const NpcFileView view(bytes);
                std::array<NpcRecord, 50> records;
                for (int r = 1; r <= npc::RecordCount; ++r)
                    records[static_cast<size_t>(r - 1)] = view.record(r);
                return records;
            },
            [this] { return corvane_.Document.path(); },
            [this] {
                if (records_)
                    records_->refresh();
            },
            this);
    }
    // A character without phrases yet: a new file beside its NPC file, written on the first save.
    if (!phrases_.document().isOpen() && corvane_.Document.fileState() == OpenDocument::FileState::Exists
        && phrases_.lastFailure().isEmpty())
        phrases_.createBeside(corvane_.Document.path());
    phraseEditor_->showMessage(message);
}

// Two parties can refuse, and both are asked before anything is closed: first the phrase editor
// over its own changes, then corvane_. Either refusal leaves the main window and the secondary
// ones open.
void CorvaneWindow::closeEvent(QCloseEvent* event)
{
    if (phraseEditor_ && !phraseEditor_->settleChanges()) {
        event->ignore();
        return;
    }
    // True means that the window is to stay. The call does not go through act(), so the state it
    // may have changed is rendered by hand.
    if (corvane_.Form_Unload()) {
        event->ignore();
        render();
        return;
    }
    // From here on the closing is settled; windows that were not created or are hidden are passed
    // over.
    event->accept();
    // The secondary windows go with it, remembering where they were.
    if (records_ && records_->isVisible())
        records_->close();
    if (folder_ && folder_->isVisible())
        folder_->close();
    if (phraseEditor_ && phraseEditor_->isVisible())
        phraseEditor_->close();
    if (conversation_ && conversation_->isVisible())
        conversation_->close();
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
    // The queued call works on a copy of the addresses, since the event and its data do not
    // outlast this handler. act() tests Enabled once more when that call runs, as the window may
    // have been disabled in between.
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
    // Only the first showing places the window; hidden and shown again, it stays where the user
    // left it. placed_ also tells applyLayout() that from now on the cells' font may be measured
    // at once.
    if (!placed_) {
        placed_ = true;
        Position::PlaceForm(*this);
    }
}

// A new palette needs only a render(), which works out the cells' colours again. A language event
// can arrive before the menus are built, hence the test of languages_, on which retranslate()
// depends.
void CorvaneWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        render();
    else if (event->type() == QEvent::LanguageChange && languages_)
        retranslate();
}

// Sees the events of the window and its children before they do. It returns false nearly
// throughout, so the widgets still handle their own events; only the double click on the speech
// text ends here.
bool CorvaneWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && cellFontUnmeasured_) {
        // Cleared before the call is queued, so the further paint events of the same pass do not
        // queue it again.
        cellFontUnmeasured_ = false;
        // Queued: it runs once the paint pass that sent this event has finished.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QFont font = cellFontAt(MainLayout::at(zoom_), true);
                for (CellLabel* cell : cells_)
                    cell->setFont(font);
            },
            Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        // Key preview: the keypad + and - reach the window before the focused control.
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* target = qobject_cast<QWidget*>(watched);
        // A key that a widget does not use goes on to its parents, and each of them has this
        // filter. Only the focused widget counts, or the window itself when nothing has the focus;
        // otherwise one key press would be handled several times over.
        const bool ours = target && target->window() == this
                          && (target == QApplication::focusWidget() || (!QApplication::focusWidget() && target == this));
        // A key held down also sends releases marked as repeats, and these are passed over: one
        // press makes one step. The keypad test leaves + and - of the main keyboard to the focused
        // control.
        if (ours && !key->isAutoRepeat() && (key->modifiers() & Qt::KeypadModifier)) {
            if (key->key() == Qt::Key_Plus)
                act([&] { corvane_.Form_KeyUp(107); });
            else if (key->key() == Qt::Key_Minus)
                act([&] { corvane_.Form_KeyUp(109); });
        }
        return false;
    }

    // A double click on the speech text opens it in the phrase editor: the file the viewer
    // shows, at its message, or the phrases beside the NPC file.
    if (event->type() == QEvent::MouseButtonDblClick && watched == edt_ && corvane_.Enabled) {
        // Another phrase file is chosen only when the viewer shows one that is not open already
        // and the open one has no unsaved changes; with such changes the editor stays on its own
        // file. Without a speech shown, -1 is passed in place of a message number.
        const SpeechViewer& speech = corvane_.speech;
        if (speech.SpeechKind != 0 && !speech.SpeechPath.isEmpty()
            && speech.SpeechPath != phrases_.document().path() && !phrases_.document().isModified())
            phrases_.choose(speech.SpeechPath);
        showPhraseEditor(speech.SpeechKind != 0 ? speech.message : -1);
        return true;
    }
    if (event->type() == QEvent::FocusIn && watched == list_) {
        act([&] { corvane_.List_GotFocus(); });
        return false;
    }
    // What follows is for mouse moves alone.
    if (event->type() != QEvent::MouseMove)
        return false;

    // Widgets with a hint of their own come first. Any other direct child of the central widget,
    // or the bare area between them, clears the hint. The cells are left out because their hovered
    // signal already runs a step, and clearing here would work against it. Moves over the list's
    // lines arrive at its viewport, which is why that is tested beside the list.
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
