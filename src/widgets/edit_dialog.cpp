#include "widgets/edit_dialog.h"

#include "language/language.h"

#include "widgets/fit_label.h"
#include "widgets/fonts.h"
#include "widgets/place_form.h"
#include "widgets/window_zoom.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

using namespace Qt::StringLiterals;

// ---- the number box

QValidator::State DigitsValidator::validate(QString& input, int& pos) const
{
    const QString digits = Edit::digitsOnly(input);
    if (digits.size() != input.size()) {
        pos -= static_cast<int>(input.left(pos).size() - Edit::digitsOnly(input.left(pos)).size());
        input = digits;
    }
    return Acceptable;
}

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new DigitsValidator(this));
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    // Keys that type a character pass the filter; Delete and the cursor keys type none.
    const QString typed = event->text();
    if (!typed.isEmpty() && event->key() != Qt::Key_Delete) {
        for (QChar c : typed) {
            if (Edit::Only_Num(c.unicode()) == 0) {
                event->ignore(); // dropped here; Esc still reaches the dialog
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the event, so that the click which brought the focus does not undo it.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && !text().isEmpty())
            selectAll();
    });
}

// ---- the dialog

namespace {

QLabel* valueLabel(QWidget* parent, const QRect& geometry)
{
    auto* label = new FitLabel(parent);
    label->setGeometry(geometry);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* caption(QWidget* parent, const QRect& geometry, const QString& text)
{
    auto* label = new FitLabel(parent);
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

// The list as tall as a whole number of its rows, at most `height`: no row is cut in half.
void showWholeRows(QListWidget& list, int height)
{
    const int row = list.sizeHintForRow(0);
    if (row <= 0)
        return;
    const int frame = 2 * list.frameWidth();
    const int rows = std::max(1, (height - frame) / row);
    list.resize(list.width(), frame + rows * row);
}

QPushButton* button(QWidget* parent, const QRect& geometry, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(geometry);
    b->setAutoDefault(false); // Enter in the number box must not press anything
    return b;
}

QRadioButton* option(QWidget* parent, const QRect& geometry, const QString& text)
{
    auto* o = new QRadioButton(text, parent);
    o->setGeometry(geometry);
    o->setAutoExclusive(false); // both act as push buttons and fall back to unset
    return o;
}

} // namespace

EditDialog::EditDialog(EditHost& host, Platform& platform, QWidget* parent)
    : QDialog(parent), edit_(host, platform)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(Fonts::narrow());
    // The layout's client area, and under it a strip for the live reading, which can be as
    // long as a fact's name with its sentence: four lines of the dialog's font.
    setFixedSize(4185 / 15, 3285 / 15 + ReadingStrip);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);

    buildControls();
    edit_.Form_Load();
    render();
    showWholeRows(*list_, ListHeight);
    for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{o1_, o2_, comApply_, comOK_, comCl_})
        TextFit::shrinkCaptionToFit(*control);
    txt1_->setFocus(Qt::OtherFocusReason);
}

EditDialog::~EditDialog() = default;

void EditDialog::buildControls()
{
    auto* f1 = new QGroupBox(language::translate("EditDialog", "Select byte"), this);
    f1->setGeometry(4, 2, 271, 180);

    list_ = new QListWidget(f1);
    list_->setGeometry(6, 20, 96, ListHeight);
    list_->setFont(Fonts::ui());
    list_->installEventFilter(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    // A row is chosen when it becomes selected (mouse or keyboard) or is clicked again;
    // the list taking the focus only moves its cursor and chooses nothing. A row chosen
    // with the mouse hands the focus to the number box; one chosen with the keys keeps it
    // in the list, so that the arrow keys walk on, and the digits typed there go to the
    // number box all the same.
    const auto chosen = [this](int row, Qt::FocusReason reason) {
        if (row < 0)
            return;
        act([&] { edit_.List_Click(row); });
        if (!walkingByKeys_)
            txt1_->setFocus(reason);
    };
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this, chosen] { chosen(selectedRow(), Qt::OtherFocusReason); });
    connect(list_, &QListWidget::itemClicked, this,
            [this, chosen](QListWidgetItem* item) { chosen(list_->row(item), Qt::MouseFocusReason); });

    auto* f2 = new QGroupBox(language::translate("EditDialog", "Current"), f1);
    f2->setGeometry(106, 14, 160, 48);
    caption(f2, QRect(4, 22, 24, 18), language::translate("EditDialog", "Hex"));
    lH_ = valueLabel(f2, QRect(28, 20, 50, 20));
    lH_->setFont(Fonts::fixed());
    caption(f2, QRect(82, 22, 24, 18), language::translate("EditDialog", "Dec"));
    lD_ = valueLabel(f2, QRect(106, 20, 48, 20));

    auto* f3 = new QGroupBox(language::translate("EditDialog", "Encode number as"), f1);
    f3->setGeometry(106, 64, 160, 110);
    txt1_ = new NumberBox(f3);
    txt1_->setGeometry(6, 20, 70, 22);
    connect(txt1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { act([&] { edit_.Txt_1_Change(text); }); });

    txt4_ = new QLineEdit(f3);
    txt4_->setGeometry(84, 20, 70, 22);
    txt4_->setFont(Fonts::fixed());
    txt4_->setReadOnly(true);
    QPalette locked = txt4_->palette();
    locked.setColor(QPalette::Base, locked.color(QPalette::Midlight));
    txt4_->setPalette(locked);

    o2_ = option(f3, QRect(6, 46, 148, 22), language::translate("EditDialog", "&Word (Max. 65535)"));
    connect(o2_, &QRadioButton::clicked, this, [this] { act([&] { edit_.O_2_Click(); }); });
    o1_ = option(f3, QRect(6, 78, 84, 22), language::translate("EditDialog", "&Byte (255)"));
    connect(o1_, &QRadioButton::clicked, this, [this] { act([&] { edit_.O_1_Click(); }); });
    comApply_ = button(f3, QRect(92, 74, 62, 28), language::translate("EditDialog", "&Overwrite"));
    connect(comApply_, &QPushButton::clicked, this, [this] { act([&] { edit_.ComApply_Click(); }); });

    comOK_ = button(this, QRect(4, 187, 88, 28), language::translate("EditDialog", "&Apply"));
    connect(comOK_, &QPushButton::clicked, this, [this] { act([&] { edit_.ComOK_Click(); }); });
    comCl_ = button(this, QRect(187, 187, 88, 28), language::translate("EditDialog", "Cancel"));
    reading_ = new FitLabel(this);
    reading_->setGeometry(4, 3285 / 15, 271, ReadingStrip - 4);
    reading_->setFont(Fonts::ui());
    reading_->setLines(TextFit::Lines::Wrap);
    reading_->setElideMode(Qt::ElideRight);
    reading_->setAlignment(Qt::AlignCenter);
    connect(comCl_, &QPushButton::clicked, this, [this] { act([&] { edit_.ComCl_Click(); }); });

    QWidget* order[] = {txt1_, list_, comOK_, comCl_, txt4_, o1_, o2_, comApply_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

template <typename F> void EditDialog::act(F&& step)
{
    const bool wasShown = edit_.Shown;
    step();
    render();
    emit edited();
    if (wasShown && !edit_.Shown)
        QDialog::reject(); // the editor closed itself; its unload step has run
}

void EditDialog::render()
{
    setWindowTitle(edit_.Caption);
    if (list_->count() != edit_.List.size()) {
        const QSignalBlocker block(list_);
        list_->clear();
        list_->addItems(edit_.List);
    }
    if (selectedRow() != edit_.ListIndex) {
        const QSignalBlocker block(list_);
        list_->setCurrentRow(edit_.ListIndex);
    }
    lH_->setText(edit_.L_H);
    lD_->setText(edit_.L_D);
    reading_->setText(edit_.Reading);
    if (txt1_->text() != edit_.Txt_1) {
        const QSignalBlocker block(txt1_);
        txt1_->setText(edit_.Txt_1);
    }
    txt4_->setText(edit_.Txt_4);
    {
        const QSignalBlocker block1(o1_);
        const QSignalBlocker block2(o2_);
        o1_->setChecked(edit_.O_1_Value);
        o2_->setChecked(edit_.O_2_Value);
    }
}

int EditDialog::selectedRow() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.constFirst());
}

void EditDialog::reject()
{
    if (edit_.Shown) {
        edit_.Form_Unload();
        emit edited();
    }
    QDialog::reject();
}

bool EditDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (!typed.isEmpty() && (typed.front().isDigit() || key->key() == Qt::Key_Backspace)) {
        // The number for the chosen row is typed while the list keeps the focus.
        QApplication::sendEvent(txt1_, key);
        return true;
    }
    walkingByKeys_ = true;
    static_cast<QObject*>(list_)->event(event); // the list handles the key itself, now
    walkingByKeys_ = false;
    return true;
}

void EditDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!placed_) {
        placed_ = true;
        if (!WindowZoom::placeBesideMain(*this))
            Position::PlaceForm(*this);
    }
}
