/*
 * Builds the window where a conversation with an NPC is tried out: the game state on the left, the
 * approach buttons and the transcript on the right. The state lives in logic_; takeState() copies
 * the widgets into it and render() fills the widgets from it. Filling a widget emits the same
 * signals as a user's edit, so filling_ is set meanwhile and takeState() then does nothing. The
 * constant tables drive buttons and boxes by index, so the widget lists are built in the tables'
 * order. The main window creates this window on first use and keeps it.
 */
#include "widgets/conversation_window.h"

#include "language/language.h"

#include "conversation/conversation_state.h"
#include "widgets/corvane_window.h"
#include "widgets/settings.h"
#include "widgets/window_zoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using conversation::QuestState;

namespace {

// Numbered from 1, because a row without KindRole data reads as 0 and then matches no kind.
enum Kind { FactItem = 1, QuestItem, HeldItem };
constexpr int KindRole = Qt::UserRole;
constexpr int CodeRole = Qt::UserRole + 1;
constexpr int ShownRole = Qt::UserRole + 2; // a fact: the value it was shown with

struct ApproachButton {
    int code;
    const char* source;
};
// approaches_ is filled in this order, so an index means the same approach in both. The first four
// entries must stay in front and in order: they also head the four columns of the approach table.
constexpr ApproachButton Buttons[] = {
    {1, QT_TRANSLATE_NOOP("ConversationWindow", "Дружески")},
    {2, QT_TRANSLATE_NOOP("ConversationWindow", "Прямо")},
    {3, QT_TRANSLATE_NOOP("ConversationWindow", "Угрожать")},
    {4, QT_TRANSLATE_NOOP("ConversationWindow", "Нанять")},
    {6, QT_TRANSLATE_NOOP("ConversationWindow", "Дать предмет")},
    {8, QT_TRANSLATE_NOOP("ConversationWindow", "Начало разговора")},
    {7, QT_TRANSLATE_NOOP("ConversationWindow", "НПЦ начинает")},
};

// The desire's parts with a box each, as the state file names them.
struct PartBox {
    // Also the box's object name, and what desirePartBox() looks up.
    const char* key;
    const char* source;
    int low;
    int high;
    // The member the box edits, which lets fillParts() and takeParts() handle all the entries in
    // one loop.
    int conversation::DesireParts::*member;
};
constexpr PartBox PartBoxes[] = {
    {"opinion", QT_TRANSLATE_NOOP("ConversationWindow", "Мнение НПЦ о наёмнике"), -128, 127, &conversation::DesireParts::opinion},
    {"loyalty", QT_TRANSLATE_NOOP("ConversationWindow", "Лояльность города"), 0, 100, &conversation::DesireParts::loyalty},
    {"attachment", QT_TRANSLATE_NOOP("ConversationWindow", "Привязанность НПЦ к городу, %"), 0, 100, &conversation::DesireParts::attachment},
    {"leadership", QT_TRANSLATE_NOOP("ConversationWindow", "Лидерство наёмника"), 0, 100, &conversation::DesireParts::leadership},
    {"strength", QT_TRANSLATE_NOOP("ConversationWindow", "Сила наёмника"), 0, 100, &conversation::DesireParts::strength},
    {"life", QT_TRANSLATE_NOOP("ConversationWindow", "Здоровье"), 0, 100, &conversation::DesireParts::life},
    {"lifeMax", QT_TRANSLATE_NOOP("ConversationWindow", "Наибольшее здоровье"), 1, 100, &conversation::DesireParts::lifeMax},
    {"bleeding", QT_TRANSLATE_NOOP("ConversationWindow", "Кровотечение"), 0, 100, &conversation::DesireParts::bleeding},
    {"deadliness", QT_TRANSLATE_NOOP("ConversationWindow", "Убойность оружия в руке (0: нет)"), 0, 255, &conversation::DesireParts::deadliness},
};
// The rows of the table of the four approaches.
constexpr const char* ApproachRows[] = {
    QT_TRANSLATE_NOOP("ConversationWindow", "Отношение НПЦ"),
    QT_TRANSLATE_NOOP("ConversationWindow", "Множитель наёмника, %"),
    QT_TRANSLATE_NOOP("ConversationWindow", "После первого дружеского, %"),
    QT_TRANSLATE_NOOP("ConversationWindow", "После первого прямого, %"),
    QT_TRANSLATE_NOOP("ConversationWindow", "После первой угрозы, %"),
    QT_TRANSLATE_NOOP("ConversationWindow", "Уже было"),
};
// The index of the last of ApproachRows, the one with tick boxes. fillParts() and takeParts() use
// fixed numbers for the others: 0 for the values, 1 for the factors, 2 to 4 for the three lists of
// approachMods. A row put in between means changing them too.
constexpr int ApprochedRow = 5;

} // namespace

// Creates the widgets, lays them out, connects them and only then sets the texts. The parent makes
// the main window the owner, while Qt::Window keeps this a window of its own.
ConversationWindow::ConversationWindow(CorvaneWindow& main)
    : QWidget(&main, Qt::Window), main_(main), logic_(main.logic())
{
    setObjectName(u"conversationWindow"_s);
    dayLabel_ = new QLabel(this);
    desireLabel_ = new QLabel(this);
    mercLabel_ = new QLabel(this);
    itemLabel_ = new QLabel(this);
    passedLabel_ = new QLabel(this);
    day_ = new QSpinBox(this);
    day_->setRange(0, 255);
    desire_ = new QSpinBox(this);
    desire_->setRange(0, 255);
    merc_ = new QSpinBox(this);
    // The lowest value is shown as a dash. Here that is -1, which leaves 0 as a number to choose;
    // for the item below it is 0 itself.
    merc_->setRange(-1, 255);
    merc_->setSpecialValueText(u"-"_s);
    item_ = new QSpinBox(this);
    item_->setRange(0, 65535);
    item_->setSpecialValueText(u"-"_s);
    search_ = new QLineEdit(this);
    search_->setClearButtonEnabled(true);
    state_ = new QTreeWidget(this);
    state_->setColumnCount(2);
    state_->header()->setStretchLastSection(false);
    state_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    state_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    transcript_ = new QListWidget(this);
    transcript_->setObjectName(u"transcript"_s);
    passed_ = new QListWidget(this);
    for (const ApproachButton& b : Buttons) {
        auto* button = new QPushButton(this);
        approaches_.emplace_back(b.code, button);
        connect(button, &QPushButton::clicked, this, [this, code = b.code] { runApproach(code); });
    }
    fromParts_ = new QCheckBox(this);
    fromParts_->setObjectName(u"desireFromParts"_s);
    feelingGood_ = new QCheckBox(this);
    partsHint_ = new QLabel(this);
    partsHint_->setWordWrap(true);
    for (const PartBox& part : PartBoxes) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(part.key));
        box->setRange(part.low, part.high);
        parts_.emplace_back(new QLabel(this), box);
        // Connected after setRange(), which moves the box of lifeMax from 0 up to its lowest
        // value, 1: that change would otherwise call takeState() in a window only half built.
        connect(box, &QSpinBox::valueChanged, this, [this] { takeState(); });
    }
    approachTable_ = new QTableWidget(static_cast<int>(std::size(ApproachRows)), 4, this);
    approachTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    approachTable_->horizontalHeader()->setStretchLastSection(true);
    approachTable_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int row = 0; row < approachTable_->rowCount(); ++row)
        for (int column = 0; column < 4; ++column) {
            // Every cell gets an item, since item() returns null for an empty cell and fillParts()
            // and takeParts() use the result unchecked.
            auto* cell = new QTableWidgetItem;
            if (row == ApprochedRow)
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            approachTable_->setItem(row, column, cell);
        }
    speechTitle_ = new QLabel(this);
    speechName_ = new QLabel(this);
    speechName_->setObjectName(u"speechName"_s);
    speech_ = new QPushButton(this);
    speechBeside_ = new QPushButton(this);
    reset_ = new QPushButton(this);
    end_ = new QPushButton(this);
    newDay_ = new QPushButton(this);
    load_ = new QPushButton(this);
    save_ = new QPushButton(this);

    auto* form = new QFormLayout;
    form->addRow(dayLabel_, day_);
    form->addRow(desireLabel_, desire_);
    form->addRow(mercLabel_, merc_);
    form->addRow(itemLabel_, item_);
    auto* stateTab = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(stateTab);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    leftLayout->addLayout(form);
    leftLayout->addWidget(search_);
    leftLayout->addWidget(state_, 1);
    auto* partsTab = new QWidget(this);
    auto* partsLayout = new QVBoxLayout(partsTab);
    partsLayout->setContentsMargins(4, 4, 4, 4);
    partsLayout->addWidget(fromParts_);
    partsLayout->addWidget(partsHint_);
    auto* partsForm = new QFormLayout;
    for (const auto& [label, box] : parts_)
        partsForm->addRow(label, box);
    partsForm->addRow(feelingGood_);
    partsLayout->addLayout(partsForm);
    partsLayout->addWidget(approachTable_, 1);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(stateTab, QString());
    tabs_->addTab(partsTab, QString());
    auto* left = tabs_;

    auto* buttons = new QHBoxLayout;
    for (const auto& [code, button] : approaches_)
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {reset_, end_, newDay_, load_, save_})
        actions->addWidget(b);
    actions->addStretch(1);
    auto* speech = new QHBoxLayout;
    speech->addWidget(speechTitle_);
    speech->addWidget(speechName_, 1);
    speech->addWidget(speech_);
    speech->addWidget(speechBeside_);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(buttons);
    rightLayout->addLayout(speech);
    rightLayout->addWidget(transcript_, 3);
    rightLayout->addWidget(passedLabel_);
    rightLayout->addWidget(passed_, 1);
    rightLayout->addLayout(actions);

    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(right);
    // The first argument is the pane's index, not a factor: the right pane gets a stretch of 2.
    split->setStretchFactor(1, 2);
    split->setSizes({430, 670});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    connect(day_, &QSpinBox::valueChanged, this, [this] { takeState(); });
    connect(desire_, &QSpinBox::valueChanged, this, [this] { takeState(); });
    connect(merc_, &QSpinBox::valueChanged, this, [this] { takeState(); });
    connect(item_, &QSpinBox::valueChanged, this, [this] { takeState(); });
    connect(search_, &QLineEdit::textChanged, this, [this] { fillState(); });
    // The flag is tested here although takeState() tests it too: fillParts() sets this box during
    // a render, and render() would otherwise be entered again from within itself.
    connect(fromParts_, &QCheckBox::toggled, this, [this] {
        if (filling_)
            return;
        takeState();
        // takeState() has created or dropped the parts; render() now enables or disables the
        // inputs that depend on them.
        render();
    });
    connect(feelingGood_, &QCheckBox::toggled, this, [this] { takeState(); });
    connect(approachTable_, &QTableWidget::itemChanged, this, [this] {
        if (filling_)
            return;
        takeState();
        // Puts the accepted numbers back in the cells: 300 typed in the first row comes back as
        // 255, and a word as the number that was there before.
        render();
    });
    connect(speech_, &QPushButton::clicked, this, [this] {
        logic_.chooseSpeech(main_.platform());
        render();
    });
    connect(speechBeside_, &QPushButton::clicked, this, [this] {
        logic_.clearSpeech();
        render();
    });
    // Covers the ticks of facts and held items. A quest row has a combo box instead, connected
    // separately in fillState().
    connect(state_, &QTreeWidget::itemChanged, this, [this] { takeState(); });
    connect(transcript_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // render() adds one row for each transcript line, in order, so the row number is also the
        // line's index in logic_.
        const int row = transcript_->row(item);
        main_.runStep([this, row](Corvane&) {
            if (!logic_.clickLine(row))
                main_.platform().beep();
        });
    });
    // This button and the next two change logic_ alone, so the widgets must be filled again
    // afterwards.
    connect(reset_, &QPushButton::clicked, this, [this] {
        logic_.reset();
        render();
    });
    connect(end_, &QPushButton::clicked, this, [this] {
        logic_.endConversation();
        render();
    });
    connect(newDay_, &QPushButton::clicked, this, [this] {
        logic_.newDay();
        render();
    });
    connect(load_, &QPushButton::clicked, this, [this] {
        FileDialogRequest request;
        request.title = load_->text();
        request.filter = language::translate("ConversationWindow", "Состояние разговора (*.json)") + u"|*.json"_s;
        request.fileMustExist = true;
        const FileDialogResult chosen = main_.platform().openFileDialog(request);
        if (!chosen.accepted)
            return;
        const QString path = chosen.path;
        // loadState() returns an error text, empty on success. The window is rendered in both
        // cases, so it shows what logic_ holds after a failure too.
        if (const QString error = logic_.loadState(path); !error.isEmpty())
            main_.platform().message(MessageIcon::Critical, windowTitle(), error);
        render();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        FileDialogRequest request;
        request.title = save_->text();
        request.filter = language::translate("ConversationWindow", "Состояние разговора (*.json)") + u"|*.json"_s;
        request.fileName = u"state.json"_s;
        request.confirmReplace = true;
        const FileDialogResult chosen = main_.platform().saveFileDialog(request);
        if (!chosen.accepted)
            return;
        const QString path = chosen.path;
        // The file is written from logic_; no widget is read here.
        if (const QString error = logic_.saveState(path); !error.isEmpty())
            main_.platform().message(MessageIcon::Critical, windowTitle(), error);
    });
    // Must come after all the widgets exist: it ends in render(), which fills them.
    retranslate();
    resize(1100, 700);
}

// Relies on parts_ having the order of PartBoxes. An unknown key gives null.
QSpinBox* ConversationWindow::desirePartBox(const char* key) const
{
    for (std::size_t i = 0; i < std::size(PartBoxes); ++i)
        if (qstrcmp(PartBoxes[i].key, key) == 0)
            return parts_[i].second;
    return nullptr;
}

ConversationWindow::~ConversationWindow() = default;

// Null for a code that has no button, such as 5.
QPushButton* ConversationWindow::approachButton(int code) const
{
    for (const auto& [c, button] : approaches_)
        if (c == code)
            return button;
    return nullptr;
}

// Sets the fixed texts and ends with render(), because the tree's rows, the quests' combo boxes
// and the numbers on the approach buttons are put together from translated text there and would
// otherwise stay in the old language.
void ConversationWindow::retranslate()
{
    dayLabel_->setText(language::translate("ConversationWindow", "День"));
    desireLabel_->setText(language::translate("ConversationWindow", "Желание говорить"));
    mercLabel_->setText(language::translate("ConversationWindow", "Наёмник"));
    itemLabel_->setText(language::translate("ConversationWindow", "Передаваемый предмет"));
    passedLabel_->setText(language::translate("ConversationWindow", "Пропущены"));
    search_->setPlaceholderText(language::translate("ConversationWindow", "Поиск"));
    state_->setHeaderLabels({language::translate("ConversationWindow", "Состояние"), language::translate("ConversationWindow", "Значение")});
    for (std::size_t i = 0; i < approaches_.size(); ++i)
        approaches_[i].second->setText(language::translate("ConversationWindow", Buttons[i].source));
    reset_->setText(language::translate("ConversationWindow", "Сброс"));
    end_->setText(language::translate("ConversationWindow", "Конец разговора"));
    newDay_->setText(language::translate("ConversationWindow", "Новый день"));
    load_->setText(language::translate("ConversationWindow", "Загрузить состояние..."));
    save_->setText(language::translate("ConversationWindow", "Сохранить состояние..."));
    tabs_->setTabText(0, language::translate("ConversationWindow", "Состояние"));
    tabs_->setTabText(1, language::translate("ConversationWindow", "Желание говорить"));
    fromParts_->setText(language::translate("ConversationWindow", "Желание говорить из составляющих (CalcDesireToTalk)"));
    partsHint_->setText(language::translate("ConversationWindow", "Мнение и отношение к воздействиям — НПЦ, с которым говорят; лидерство, множители, сила, "
                           "здоровье и оружие — наёмника, который говорит."));
    feelingGood_->setText(language::translate("ConversationWindow", "Наёмник навеселе (лидерство в угрозе × 120%)"));
    for (std::size_t i = 0; i < parts_.size(); ++i)
        parts_[i].first->setText(language::translate("ConversationWindow", PartBoxes[i].source));
    QStringList rows;
    for (const char* row : ApproachRows)
        rows << language::translate("ConversationWindow", row);
    approachTable_->setVerticalHeaderLabels(rows);
    approachTable_->setHorizontalHeaderLabels({language::translate("ConversationWindow", Buttons[0].source), language::translate("ConversationWindow", Buttons[1].source), language::translate("ConversationWindow", Buttons[2].source), language::translate("ConversationWindow", Buttons[3].source)});
    speechTitle_->setText(language::translate("ConversationWindow", "Фразы:"));
    speech_->setText(language::translate("ConversationWindow", "Выбрать фразы..."));
    speechBeside_->setText(language::translate("ConversationWindow", "Фразы рядом со сценарием"));
    render();
}

void ConversationWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Stores the geometry under the name that openOnDocument() reads. WA_DeleteOnClose is not set
// here, so closing only hides the window and its widgets live on for the next opening.
void ConversationWindow::closeEvent(QCloseEvent* event)
{
    Settings::setWindowGeometry(u"conversation"_s, saveGeometry());
    QWidget::closeEvent(event);
}

void ConversationWindow::applyZoom(const Zoom& zoom)
{
    WindowZoom::followInIndicators(*this, zoom);
    setFont(WindowZoom::applicationFont(zoom));
    // Only before the first opening. After that the size is the remembered one or the user's own,
    // and a zoom step leaves it alone.
    if (!placed_)
        resize(zoom.scaled(QSize(1100, 700)));
}

void ConversationWindow::openOnDocument()
{
    logic_.refresh();
    render();
    if (!placed_) {
        placed_ = true;
        const QByteArray remembered = Settings::windowGeometry(u"conversation"_s);
        // restoreGeometry() returns false for data it cannot use; the window is then placed beside
        // the main one, as when nothing is remembered.
        if (remembered.isEmpty() || !restoreGeometry(remembered))
            WindowZoom::placeBesideMain(*this, size(), minimumSizeHint());
    }
    show();
    // show() does nothing for a window that is already open behind others, so it is also raised
    // and activated.
    raise();
    activateWindow();
}

// Builds the tree from nothing, with the rows that match the search text. filling_ is set because
// a new check state emits itemChanged, and takeState() would then read a tree half built. Rows
// left out by the search are not in the tree, so takeState() does not touch their facts or items.
void ConversationWindow::fillState()
{
    filling_ = true;
    conversation::GameState& s = logic_.state();
    const QString filter = search_->text().trimmed();
    // Deletes the quests' combo boxes along with the rows, since the tree owns its item widgets;
    // no pointer to either may be kept.
    state_->clear();
    auto group = [this](const QString& title) {
        auto* g = new QTreeWidgetItem(state_, {title});
        g->setFlags(Qt::ItemIsEnabled);
        g->setExpanded(true);
        return g;
    };
    QTreeWidgetItem* facts = group(language::translate("ConversationWindow", "Тригеры"));
    for (int f : logic_.testedFacts(filter)) {
        QString name = ConversationWindowLogic::factName(f);
        if (conversation::isComputedFact(f))
            name += u' ' + language::translate("ConversationWindow", "(вычисляется игрой)");
        auto* item = new QTreeWidgetItem(facts, {name});
        item->setData(0, KindRole, FactItem);
        item->setData(0, CodeRole, f);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(1, s.fact(f) ? Qt::Checked : Qt::Unchecked);
        item->setData(0, ShownRole, s.fact(f));
    }
    QTreeWidgetItem* quests = group(language::translate("ConversationWindow", "Квесты"));
    for (int q : logic_.testedQuests(filter)) {
        auto* item = new QTreeWidgetItem(quests, {ConversationWindowLogic::questName(q)});
        item->setData(0, KindRole, QuestItem);
        item->setData(0, CodeRole, q);
        auto* box = new QComboBox(state_);
        // The entries must follow the order of QuestState's values, because the index is cast to
        // and from it.
        box->addItems({language::translate("ConversationWindow", "не начат"), language::translate("ConversationWindow", "идёт"), language::translate("ConversationWindow", "выполнен")});
        box->setCurrentIndex(static_cast<int>(s.quest(q)));
        state_->setItemWidget(item, 1, box);
        // Connected after setCurrentIndex(), so the first index is not reported as a choice. The
        // state is written directly here, which is why takeState() passes over quest rows.
        connect(box, &QComboBox::currentIndexChanged, this, [this, q](int index) {
            logic_.state().quests[q] = static_cast<QuestState>(index);
        });
    }
    QTreeWidgetItem* items = group(language::translate("ConversationWindow", "Предметы у НПЦ"));
    const conversation::NpcState npc = s.npcs.value(logic_.profile());
    for (int i : logic_.testedItems(filter)) {
        auto* item = new QTreeWidgetItem(items, {ConversationWindowLogic::itemName(i)});
        item->setData(0, KindRole, HeldItem);
        item->setData(0, CodeRole, i);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(1, npc.inventory.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
    state_->expandAll();
    filling_ = false;
}

// Copies the widgets into the state after an edit. While the widgets are being filled they hold a
// mixture of old and new values, so nothing is taken then. There is no render() here: it would
// rebuild the tree from within the tree's own itemChanged signal, and rewrite a spin box while the
// user types in it.
void ConversationWindow::takeState()
{
    if (filling_)
        return;
    conversation::GameState& s = logic_.state();
    s.day = day_->value();
    s.desire = desire_->value();
    s.merc = merc_->value();
    // The parts are taken before showDesires(), so that the numbers on the buttons are worked out
    // from the new ones.
    takeParts();
    showDesires();
    logic_.givenItem = item_->value();
    for (int g = 0; g < state_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = state_->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* item = group->child(i);
            const int code = item->data(0, CodeRole).toInt();
            const bool on = item->checkState(1) == Qt::Checked;
            if (item->data(0, KindRole).toInt() == FactItem) {
                // Only a fact the user changed is set: the others keep following the state
                // (fact 284 the desire's parts).
                if (on != item->data(0, ShownRole).toBool())
                    s.facts[code] = on;
            } else if (item->data(0, KindRole).toInt() == HeldItem) {
                QList<int>& held = s.npcs[logic_.profile()].inventory;
                // Removing first and then adding leaves a ticked item in the list exactly once, at
                // the end. With 5 and 9 ticked, in that order, a list of 5, 9, 5 becomes 9, 5 and
                // then 5, 9.
                held.removeAll(code);
                if (on)
                    held.append(code);
            }
        }
    }
}

// Fills the window from logic_ and rebuilds the tree and both lists. Their earlier rows are
// deleted, so a pointer to one must not be used after a call.
void ConversationWindow::render()
{
    setWindowTitle(logic_.title());
    // Without the flag the first setValue() that changes a box would call takeState(), and the
    // boxes not yet filled would overwrite the state: after loading a file, the new day would
    // bring the old merc back.
    filling_ = true;
    const conversation::GameState& s = logic_.state();
    day_->setValue(s.day);
    desire_->setValue(s.desire);
    desire_->setEnabled(!s.desireParts);
    merc_->setValue(s.merc);
    item_->setValue(logic_.givenItem);
    // Cleared before the calls below: this is a plain flag, not a count, and fillParts() and
    // fillState() each set and clear it themselves.
    filling_ = false;
    fillParts();
    fillState();
    showDesires();
    const QString speech = logic_.speechName();
    speechName_->setText(speech.isEmpty() ? language::translate("ConversationWindow", "нет") : speech);
    speechBeside_->setEnabled(!logic_.speechPath().isEmpty());
    transcript_->clear();
    for (const ConversationWindowLogic::Line& line : logic_.transcript()) {
        auto* item = new QListWidgetItem(line.text, transcript_);
        // Record 0 counts as a record; lines with a negative number stay in plain type.
        if (line.record >= 0) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    transcript_->scrollToBottom();
    passed_->clear();
    for (const QString& line : logic_.passedOver())
        passed_->addItem(line.trimmed());
}

// Called from takeState() as well, so the numbers follow an edit without a full render. An
// approach without a desire shows its bare name; with a desire of 45, the name is followed by
// (45).
void ConversationWindow::showDesires()
{
    // Each approach with the desire the engine takes on it, as its talk menu shows it.
    for (std::size_t i = 0; i < approaches_.size(); ++i) {
        const std::optional<int> desire = logic_.desireOn(approaches_[i].first);
        approaches_[i].second->setText(desire ? language::translate("ConversationWindow", "%1 (%2)").arg(language::translate("ConversationWindow", Buttons[i].source), QString::number(*desire))
                                              : language::translate("ConversationWindow", Buttons[i].source));
    }
}

// Shows the parts, or the values of a default DesireParts in disabled inputs when the state has
// none. Runs with filling_ set, because changing the boxes and cells would otherwise come back as
// edits.
void ConversationWindow::fillParts()
{
    filling_ = true;
    const conversation::GameState& s = logic_.state();
    const conversation::DesireParts p = s.desireParts.value_or(conversation::DesireParts{});
    fromParts_->setChecked(s.desireParts.has_value());
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        parts_[i].second->setValue(p.*PartBoxes[i].member);
        parts_[i].second->setEnabled(s.desireParts.has_value());
    }
    feelingGood_->setChecked(p.feelingGood);
    feelingGood_->setEnabled(s.desireParts.has_value());
    approachTable_->setEnabled(s.desireParts.has_value());
    for (int column = 0; column < 4; ++column) {
        const std::size_t c = static_cast<std::size_t>(column);
        approachTable_->item(0, column)->setText(QString::number(p.approachValues[c]));
        approachTable_->item(1, column)->setText(QString::number(p.approachFactors[c]));
        // The first index of approachMods follows the row and the second the column, so list 0
        // goes into row 2 and list 2 into row 4.
        for (int first = 0; first < 3; ++first)
            approachTable_->item(2 + first, column)->setText(QString::number(p.approachMods[static_cast<std::size_t>(first)][c]));
        approachTable_->item(ApprochedRow, column)->setCheckState(p.approached[c] ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

// Makes the state's parts from the inputs, or drops them when the box is not ticked. Dropping
// loses the numbers: the render that follows the untick shows the defaults, and ticking the box
// again starts from those.
void ConversationWindow::takeParts()
{
    conversation::GameState& s = logic_.state();
    if (!fromParts_->isChecked()) {
        s.desireParts.reset();
        return;
    }
    // Starts from a copy of the present parts, because a cell that cannot be read falls back to
    // the number held there. The state itself changes only at the end.
    conversation::DesireParts p = s.desireParts.value_or(conversation::DesireParts{});
    for (std::size_t i = 0; i < parts_.size(); ++i)
        p.*PartBoxes[i].member = parts_[i].second->value();
    // Life and bleeding within what the merc can have.
    p.life = std::min(p.life, p.lifeMax);
    // Needs the life already limited above, which keeps the difference from falling below 0. With
    // a maximum of 80, a life of 95 becomes 80 and the bleeding 0, while a life of 70 allows a
    // bleeding of at most 10. The boxes themselves show the limited numbers only after the next
    // render.
    p.bleeding = std::min(p.bleeding, p.lifeMax - p.life);
    p.feelingGood = feelingGood_->isChecked();
    // Reads a cell as a whole number and brings it into 0 to `high`, so -5 gives 0. Text that is
    // not a whole number, or an empty cell, gives `was`, the value from before.
    auto cell = [this](int row, int column, int high, int was) {
        bool ok = false;
        const int v = approachTable_->item(row, column)->text().trimmed().toInt(&ok);
        return ok ? std::clamp(v, 0, high) : was;
    };
    for (int column = 0; column < 4; ++column) {
        const std::size_t c = static_cast<std::size_t>(column);
        p.approachValues[c] = cell(0, column, 255, p.approachValues[c]);
        p.approachFactors[c] = cell(1, column, 65535, p.approachFactors[c]);
        for (int first = 0; first < 3; ++first) {
            int& mod = p.approachMods[static_cast<std::size_t>(first)][c];
            mod = cell(2 + first, column, 255, mod);
        }
        p.approached[c] = approachTable_->item(ApprochedRow, column)->checkState() == Qt::Checked;
    }
    s.desireParts = p;
}

// Takes the widgets' values first, so that the approach runs on them. When approach() returns
// false there is a beep, and the window is rendered in either case.
void ConversationWindow::runApproach(int code)
{
    takeState();
    if (!logic_.approach(code))
        main_.platform().beep();
    render();
}

// ---- opened from the main window

void CorvaneWindow::showConversationWindow()
{
    // Made once and kept, so a later call opens the same window again, with the place and size it
    // had.
    if (!conversation_) {
        conversation_ = new ConversationWindow(*this);
        // Must come before openOnDocument(): the first opening uses size() to place the window,
        // and once it is placed applyZoom() no longer resizes it.
        conversation_->applyZoom(zoom_);
    }
    conversation_->openOnDocument();
}
