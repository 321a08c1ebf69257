// The byte editor's dialog on the offscreen platform: its controls are wired to the logic.

#include "support/corvane_fixture.h"

#include "editor/corvane_host.h"
#include "editor/main_layout.h"
#include "widgets/edit_dialog.h"
#include "widgets/fit_label.h"
#include "widgets/window_zoom.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Opens the dialog on record 7, whose bytes 3 and 4 hold 5E 01, that is 0x015E or 350. The tests
// act on the dialog's controls and then read the main window's cells, its Enabled flag and the
// focus counter to see what came through.
class EditDialogWiring : public CorvaneFixture {
protected:
    CorvaneHost host{corvane, platform};
    QPointer<EditDialog> dialog;

    void SetUp() override
    {
        open(writeNpc(u"d.npc"_s, fileWithRecord(7, {{3, 0x5E}, {4, 0x01}})));
        corvane.setSlider(7);
        corvane.nEdit_Click();
        dialog = new EditDialog(host, platform);
        dialog->show();
    }
    void TearDown() override { delete dialog.data(); }

    // Sends press and release straight to the target and returns once both are handled, so no
    // event loop is needed and the target need not have the focus.
    static void key(QWidget* target, Qt::Key k, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }
    // Digits get their real key code, and all other characters go out as Key_A with their own
    // text. What a box accepts is thus decided by the text: "-" arrives as Key_A carrying "-".
    static void type(QWidget* target, const QString& text)
    {
        for (QChar c : text)
            key(target, c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : Qt::Key_A, QString(c));
    }
    // Runs the pending deferred deletion, without which the pointer would still be set after a
    // close.
    void closedAndDeleted()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
};

TEST_F(EditDialogWiring, OpensWithTheNumberBoxFocusedAndTheTabOrderOfTheEditor)
{
    EXPECT_EQ(dialog->windowTitle(), u"EDIT Record #7"_s);
    // The layout's 279 x 219, and under it the strip of the live reading.
    EXPECT_EQ(dialog->size(), QSize(279, 219 + EditDialog::ReadingStrip));
    for (const QWidget* control : std::initializer_list<const QWidget*>{dialog->applyButton(), dialog->cancelButton(),
                                                                         dialog->listWidget(), dialog->overwriteButton()})
        EXPECT_LE(control->mapTo(dialog, QPoint(0, control->height())).y(), 219);
    EXPECT_GE(dialog->readingLabel()->y(), 219);
    EXPECT_EQ(dialog->listWidget()->count(), 24);
    EXPECT_TRUE(dialog->listWidget()->selectedItems().isEmpty());
    EXPECT_EQ(dialog->focusWidget(), dialog->numberBox());
    EXPECT_TRUE(dialog->resultBox()->isReadOnly());

    const QList<QWidget*> order = {dialog->numberBox(), dialog->listWidget(), dialog->applyButton(),
                                   dialog->cancelButton(), dialog->resultBox(), dialog->byteButton(),
                                   dialog->wordButton(), dialog->overwriteButton()};
    // Where Tab goes from each control: the next one in the chain that takes the focus by Tab.
    const auto nextTabStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()));
        return w;
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i - 1]), order[i]) << i;
    EXPECT_EQ(nextTabStop(order.last()), order.first());

    EXPECT_EQ(dialog->wordButton()->text(), u"&Word (Max. 65535)"_s);
    EXPECT_EQ(dialog->byteButton()->text(), u"&Byte (255)"_s);
    EXPECT_EQ(dialog->overwriteButton()->text(), u"&Overwrite"_s);
    EXPECT_EQ(dialog->applyButton()->text(), u"&Apply"_s);
    EXPECT_EQ(dialog->cancelButton()->text(), u"Cancel"_s);
}

TEST_F(EditDialogWiring, TheNumberBoxTakesDigitsOnlyHoweverTheyArrive)
{
    QLineEdit* box = dialog->numberBox();
    type(box, u"a5- 7"_s);
    EXPECT_EQ(box->text(), u"57"_s);
    key(box, Qt::Key_Backspace, u"\b"_s);
    EXPECT_EQ(box->text(), u"5"_s);

    box->clear();
    // Pasting and inserting do not pass through key events, so a filter on keys alone would let
    // the x, the dash and the space in.
    QGuiApplication::clipboard()->setText(u"12x"_s);
    box->paste();
    EXPECT_EQ(box->text(), u"12"_s);
    box->insert(u"4-5 6"_s); // what a drop inserts
    EXPECT_EQ(box->text(), u"12456"_s);
    // The logic's copy must follow the box, also when the text did not come from typing.
    EXPECT_EQ(dialog->logic().Txt_1, u"12456"_s);
}

TEST_F(EditDialogWiring, ChooseEncodeOverwriteApply)
{
    // Row 1 shows the pair that begins at byte 3, which the cell checks below rely on.
    dialog->listWidget()->setCurrentRow(1);
    EXPECT_EQ(dialog->hexLabel()->text(), u"5E 01"_s);
    EXPECT_EQ(dialog->decLabel()->text(), u"350"_s);
    EXPECT_EQ(dialog->focusWidget(), dialog->numberBox());

    type(dialog->numberBox(), u"300"_s);
    dialog->wordButton()->click();
    // 300 is 0x012C, and the low byte comes first.
    EXPECT_EQ(dialog->resultBox()->text(), u"2C 01"_s);
    // The button must not stay checked, so that a second click counts as a new request.
    EXPECT_FALSE(dialog->wordButton()->isChecked());
    dialog->wordButton()->click(); // pressed again, it encodes again
    EXPECT_EQ(dialog->resultBox()->text(), u"2C 01"_s);
    EXPECT_FALSE(dialog->wordButton()->isChecked());

    dialog->overwriteButton()->click();
    EXPECT_EQ(dialog->hexLabel()->text(), u"2C 01"_s);
    EXPECT_EQ(dialog->decLabel()->text(), u"300"_s);
    // Overwriting changes what the dialog shows, while the main window's cell keeps its old byte
    // until Apply.
    EXPECT_EQ(cellText(3), u"5E"_s);

    dialog->applyButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(cellText(3), u"2C"_s);
    EXPECT_EQ(cellText(4), u"01"_s);
    EXPECT_TRUE(corvane.Enabled);
    EXPECT_EQ(platform.sliderFocus, 1);
    closedAndDeleted();
}

// The options are pressed from the keyboard too: Space presses the focused one, the letters
// of their captions press them; neither stays set, so each can be pressed again.
TEST_F(EditDialogWiring, TheOptionsWorkFromTheKeyboard)
{
    dialog->listWidget()->setCurrentRow(1);
    type(dialog->numberBox(), u"7"_s);
    QRadioButton* word = dialog->wordButton();
    QRadioButton* byte = dialog->byteButton();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    word->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), word);
    QTest::keyClick(word, Qt::Key_Space);
    EXPECT_EQ(dialog->resultBox()->text(), u"07 00"_s);
    EXPECT_FALSE(word->isChecked());

    QTest::keyClick(word, Qt::Key_B, Qt::AltModifier); // a shortcut's press shows for a moment first
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->resultBox()->text() == u"07"_s; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !byte->isChecked() && !byte->isDown(); }));
    QTest::keyClick(byte, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->resultBox()->text() == u"07 00"_s; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !word->isChecked() && !word->isDown(); }));
    EXPECT_FALSE(byte->isChecked());
}

// The options keep the font of the dialog: the captions are whole beside indicators that
// grow with the zoom.
TEST_F(EditDialogWiring, TheOptionsCaptionsKeepTheDialogsFont)
{
    for (QRadioButton* o : {dialog->wordButton(), dialog->byteButton()}) {
#ifndef Q_OS_WIN
        // The boxes are measured for DejaVu Sans; Windows' own face is wider, and there a
        // caption may step down a size to stay whole.
        EXPECT_EQ(o->font().pixelSize(), dialog->font().pixelSize()) << o->text().toStdString();
#endif
        EXPECT_GE(o->font().pixelSize(), 9) << o->text().toStdString();
        EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
    }
}

TEST_F(EditDialogWiring, EveryWayOfClosingGivesTheMainWindowBack)
{
    const std::function<void(EditDialog*)> ways[] = {
        [](EditDialog* d) { d->cancelButton()->click(); },
        [](EditDialog* d) { key(d->numberBox(), Qt::Key_Escape, u"\x1b"_s); },
        [](EditDialog* d) { d->close(); }, // the close box, Alt+F4
    };
    for (size_t i = 0; i < std::size(ways); ++i) {
        // SetUp has already opened the dialog for the first pass; later passes open a new one in
        // the same way.
        if (i > 0) {
            corvane.nEdit_Click();
            dialog = new EditDialog(host, platform);
            dialog->show();
        }
        ASSERT_FALSE(corvane.Enabled);
        // Leaves an overwritten but unapplied value behind, so that closing has something to
        // discard. If it were applied, byte 3 would read 07 instead of 5E.
        dialog->listWidget()->setCurrentRow(1);
        type(dialog->numberBox(), u"7"_s);
        dialog->wordButton()->click();
        dialog->overwriteButton()->click();
        ways[i](dialog);
        EXPECT_TRUE(corvane.Enabled) << i;
        // The counter runs on through the loop, so each way of closing must give the focus back
        // exactly once.
        EXPECT_EQ(platform.sliderFocus, static_cast<int>(i) + 1) << i;
        EXPECT_EQ(cellText(3), u"5E"_s) << i;
        EXPECT_FALSE(corvane.Document.hasUnsavedChanges());
        closedAndDeleted();
    }
}

} // namespace

namespace {

// The live reading of the byte editor: the longest reading of every row (each value a byte
// or a word up to the tables' ends can have) is shown whole, at every step of the zoom, in a
// font no smaller than the dialog's own.
TEST_F(EditDialogWiring, TheLiveReadingIsShownWholeAtEveryZoomStep)
{
    // The longest reading each row gives, by its width in the dialog's font.
    const QFontMetrics metrics(dialog->readingLabel()->font());
    struct Longest {
        int row;
        int value;
    };
    std::vector<Longest> longest;
    Edit& edit = dialog->logic();
    for (int row = 0; row < EditRowCount; ++row) {
        edit.List_Click(row);
        const int last = editRows()[static_cast<size_t>(row)].word ? 1100 : 255;
        Longest best{row, 0};
        int widest = -1;
        for (int v = 0; v <= last; ++v) {
            edit.Txt_1_Change(QString::number(v));
            if (const int w = metrics.horizontalAdvance(edit.Reading); w > widest) {
                widest = w;
                best.value = v;
            }
        }
        longest.push_back(best);
    }
    for (const int percent : Zoom::Steps) {
        SCOPED_TRACE(percent);
        Zoom zoom;
        zoom.setPercent(percent);
        ASSERT_EQ(zoom.percent(), percent);
        QPointer<EditDialog> zoomed = new EditDialog(host, platform);
        WindowZoom::scaleFixedLayout(*zoomed, zoom);
        zoomed->show();
        for (const Longest& l : longest) {
            zoomed->logic().List_Click(l.row);
            zoomed->logic().Txt_1_Change(QString::number(l.value));
            zoomed->render();
            const FitLabel& label = *zoomed->readingLabel();
            ASSERT_FALSE(label.text().isEmpty());
            EXPECT_FALSE(label.isElided()) << l.row << ' ' << l.value << ": " << label.text().toStdString();
            EXPECT_GE(label.shownFont().pixelSize(), zoom.scaled(FontPixels::Least)) << l.row << ' ' << l.value;
        }
        delete zoomed.data();
    }
}

} // namespace
