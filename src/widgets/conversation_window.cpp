#include "widgets/conversation_window.h"

#include "conversation/conversation_state.h"
#include "widgets/corvane_window.h"
#include "widgets/settings.h"
#include "widgets/window_zoom.h"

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
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using conversation::QuestState;

namespace {

enum Kind { FactItem = 1, QuestItem, HeldItem };
constexpr int KindRole = Qt::UserRole;
constexpr int CodeRole = Qt::UserRole + 1;

struct ApproachButton {
    int code;
    const char* source;
};
constexpr ApproachButton Buttons[] = {
    {1, QT_TRANSLATE_NOOP("ConversationWindow", "Дружески")},
    {2, QT_TRANSLATE_NOOP("ConversationWindow", "Прямо")},
    {3, QT_TRANSLATE_NOOP("ConversationWindow", "Угрожать")},
    {4, QT_TRANSLATE_NOOP("ConversationWindow", "Нанять")},
    {6, QT_TRANSLATE_NOOP("ConversationWindow", "Дать предмет")},
    {8, QT_TRANSLATE_NOOP("ConversationWindow", "Начало разговора")},
    {7, QT_TRANSLATE_NOOP("ConversationWindow", "НПЦ начинает")},
};

} // namespace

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
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(form);
    leftLayout->addWidget(search_);
    leftLayout->addWidget(state_, 1);

    auto* buttons = new QHBoxLayout;
    for (const auto& [code, button] : approaches_)
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {reset_, end_, newDay_, load_, save_})
        actions->addWidget(b);
    actions->addStretch(1);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(buttons);
    rightLayout->addWidget(transcript_, 3);
    rightLayout->addWidget(passedLabel_);
    rightLayout->addWidget(passed_, 1);
    rightLayout->addLayout(actions);

    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    connect(day_, &QSpinBox::valueChanged, this, [this] { takeState(); });
    connect(desire_, &QSpinBox::valueChanged, this, [this] { takeState(); });
    connect(merc_, &QSpinBox::valueChanged, this, [this] { takeState(); });
    connect(item_, &QSpinBox::valueChanged, this, [this] { takeState(); });
    connect(search_, &QLineEdit::textChanged, this, [this] { fillState(); });
    connect(state_, &QTreeWidget::itemChanged, this, [this] { takeState(); });
    connect(transcript_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = transcript_->row(item);
        main_.runStep([this, row](Corvane&) {
            if (!logic_.clickLine(row))
                main_.platform().beep();
        });
    });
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
        request.filter = tr("Состояние разговора (*.json)") + u"|*.json"_s;
        request.fileMustExist = true;
        const FileDialogResult chosen = main_.platform().openFileDialog(request);
        if (!chosen.accepted)
            return;
        const QString path = chosen.path;
        if (const QString error = logic_.loadState(path); !error.isEmpty())
            main_.platform().message(MessageIcon::Critical, windowTitle(), error);
        render();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        FileDialogRequest request;
        request.title = save_->text();
        request.filter = tr("Состояние разговора (*.json)") + u"|*.json"_s;
        request.fileName = u"state.json"_s;
        request.confirmReplace = true;
        const FileDialogResult chosen = main_.platform().saveFileDialog(request);
        if (!chosen.accepted)
            return;
        const QString path = chosen.path;
        if (const QString error = logic_.saveState(path); !error.isEmpty())
            main_.platform().message(MessageIcon::Critical, windowTitle(), error);
    });
    retranslate();
    resize(980, 620);
}

ConversationWindow::~ConversationWindow() = default;

QPushButton* ConversationWindow::approachButton(int code) const
{
    for (const auto& [c, button] : approaches_)
        if (c == code)
            return button;
    return nullptr;
}

void ConversationWindow::retranslate()
{
    dayLabel_->setText(tr("День"));
    desireLabel_->setText(tr("Желание говорить"));
    mercLabel_->setText(tr("Наёмник"));
    itemLabel_->setText(tr("Передаваемый предмет"));
    passedLabel_->setText(tr("Пропущены"));
    search_->setPlaceholderText(tr("Поиск"));
    state_->setHeaderLabels({tr("Состояние"), tr("Значение")});
    for (std::size_t i = 0; i < approaches_.size(); ++i)
        approaches_[i].second->setText(tr(Buttons[i].source));
    reset_->setText(tr("Сброс"));
    end_->setText(tr("Конец разговора"));
    newDay_->setText(tr("Новый день"));
    load_->setText(tr("Загрузить состояние..."));
    save_->setText(tr("Сохранить состояние..."));
    render();
}

void ConversationWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ConversationWindow::closeEvent(QCloseEvent* event)
{
    Settings::setWindowGeometry(u"conversation"_s, saveGeometry());
    QWidget::closeEvent(event);
}

void ConversationWindow::applyZoom(const Zoom& zoom)
{
    WindowZoom::followInIndicators(*this, zoom);
    setFont(WindowZoom::applicationFont(zoom));
    if (!placed_)
        resize(zoom.scaled(QSize(980, 620)));
}

void ConversationWindow::openOnDocument()
{
    logic_.refresh();
    render();
    if (!placed_) {
        placed_ = true;
        const QByteArray remembered = Settings::windowGeometry(u"conversation"_s);
        if (remembered.isEmpty() || !restoreGeometry(remembered))
            WindowZoom::placeBesideMain(*this, size(), minimumSizeHint());
    }
    show();
    raise();
    activateWindow();
}

void ConversationWindow::fillState()
{
    filling_ = true;
    conversation::GameState& s = logic_.state();
    const QString filter = search_->text().trimmed();
    state_->clear();
    auto group = [this](const QString& title) {
        auto* g = new QTreeWidgetItem(state_, {title});
        g->setFlags(Qt::ItemIsEnabled);
        g->setExpanded(true);
        return g;
    };
    QTreeWidgetItem* facts = group(tr("Тригеры"));
    for (int f : logic_.testedFacts(filter)) {
        QString name = ConversationWindowLogic::factName(f);
        if (conversation::isComputedFact(f))
            name += u' ' + tr("(вычисляется игрой)");
        auto* item = new QTreeWidgetItem(facts, {name});
        item->setData(0, KindRole, FactItem);
        item->setData(0, CodeRole, f);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(1, s.fact(f) ? Qt::Checked : Qt::Unchecked);
    }
    QTreeWidgetItem* quests = group(tr("Квесты"));
    for (int q : logic_.testedQuests(filter)) {
        auto* item = new QTreeWidgetItem(quests, {ConversationWindowLogic::questName(q)});
        item->setData(0, KindRole, QuestItem);
        item->setData(0, CodeRole, q);
        auto* box = new QComboBox(state_);
        box->addItems({tr("не начат"), tr("идёт"), tr("выполнен")});
        box->setCurrentIndex(static_cast<int>(s.quest(q)));
        state_->setItemWidget(item, 1, box);
        connect(box, &QComboBox::currentIndexChanged, this, [this, q](int index) {
            logic_.state().quests[q] = static_cast<QuestState>(index);
        });
    }
    QTreeWidgetItem* items = group(tr("Предметы у НПЦ"));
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

void ConversationWindow::takeState()
{
    if (filling_)
        return;
    conversation::GameState& s = logic_.state();
    s.day = day_->value();
    s.desire = desire_->value();
    s.merc = merc_->value();
    logic_.givenItem = item_->value();
    for (int g = 0; g < state_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = state_->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* item = group->child(i);
            const int code = item->data(0, CodeRole).toInt();
            const bool on = item->checkState(1) == Qt::Checked;
            if (item->data(0, KindRole).toInt() == FactItem) {
                s.facts[code] = on;
            } else if (item->data(0, KindRole).toInt() == HeldItem) {
                QList<int>& held = s.npcs[logic_.profile()].inventory;
                held.removeAll(code);
                if (on)
                    held.append(code);
            }
        }
    }
}

void ConversationWindow::render()
{
    setWindowTitle(logic_.title());
    filling_ = true;
    const conversation::GameState& s = logic_.state();
    day_->setValue(s.day);
    desire_->setValue(s.desire);
    merc_->setValue(s.merc);
    item_->setValue(logic_.givenItem);
    filling_ = false;
    fillState();
    transcript_->clear();
    for (const ConversationWindowLogic::Line& line : logic_.transcript()) {
        auto* item = new QListWidgetItem(line.text, transcript_);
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
    if (!conversation_) {
        conversation_ = new ConversationWindow(*this);
        conversation_->applyZoom(zoom_);
    }
    conversation_->openOnDocument();
}
