// The records window: opened from the View menu, following the main window's record and its
// document, and opening the byte editor on a cell.

#include "widgets/corvane_window.h"
#include "widgets/cell_label.h"
#include "widgets/edit_dialog.h"
#include "widgets/records_window.h"
#include "support/fake_platform.h"
#include "support/window_fixture.h"
#include "support/npc_bytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// The column headed "Byte 18 NextNpc", which several tests edit or copy. Columns are looked up by
// field number because the table also has a rule column and a field can span two bytes.
constexpr int NextNpcColumn = RecordsTableModel::columnOfField(13);

class RecordsWindowWiring : public ShownWindowTest {
protected:
    // Keys reach the shortcuts of the active window only.
    void activateMain()
    {
        // Activation is asynchronous on most desktops, so the helper waits until the window really
        // is active before a key is sent.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    }

    void openFile(const QString& name, const QByteArray& bytes)
    {
        activateMain();
        const QString p = dir.filePath(name);
        ASSERT_TRUE(writeFile(p, bytes));
        platform.openAnswers.push_back(FakePlatform::chosen(p));
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(p));
    }

    // Opens the window with Ctrl+R and leaves it active. It returns a value, so it cannot use
    // ASSERT macros; callers assert the pointer themselves.
    RecordsWindow* openRecords()
    {
        activateMain();
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        RecordsWindow* records = window.recordsWindow();
        EXPECT_TRUE(records && records->isVisible());
        if (records) {
            // A child window counts as active while its parent is, so wait for the desktop
            // to have made it the active one.
            records->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([records] { return QApplication::activeWindow() == records; }));
        }
        return records;
    }

    // Takes the record number as the slider shows it, counted from one, and converts it to the
    // table's row.
    static QString cell(RecordsWindow* records, int record, int column)
    {
        return records->model().cellText(RecordsTableModel::rowOfRecord(record), column);
    }
};

TEST_F(RecordsWindowWiring, CtrlROpensAResizableWindowThatStaysAcrossOpenAndNew)
{
    RecordsWindow* records = openRecords();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->windowTitle(), u"Записи"_s);
    EXPECT_EQ(records->tableView()->model()->rowCount(), 0);
    EXPECT_FALSE(records->exportButton()->isEnabled());
    EXPECT_TRUE(records->isWindow());
    EXPECT_EQ(records->windowModality(), Qt::NonModal);
    EXPECT_NE(records->minimumSize(), records->maximumSize());
    // The main window takes input beside it.
    EXPECT_TRUE(window.logic().Enabled);

    openFile(u"057.npc"_s, patternedFile());
    EXPECT_TRUE(records->isVisible());
    EXPECT_EQ(records->windowTitle(), u"Записи - 057.npc"_s);
    EXPECT_EQ(records->tableView()->model()->rowCount(), 50);
    EXPECT_EQ(records->tableView()->model()->columnCount(), 23);
    EXPECT_TRUE(records->exportButton()->isEnabled());
    // At least twelve rows show without scrolling.
    const QTableView* table = records->tableView();
    EXPECT_GE(table->rowAt(table->viewport()->height() - 1), 11);

    activateMain();
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(records->isVisible());
    EXPECT_EQ(records->windowTitle(), u"Записи - new.npc"_s);
    EXPECT_EQ(cell(records, 1, RecordsTableModel::columnOfField(0)), u"00 00"_s);
    EXPECT_EQ(window.recordsWindow(), records); // one window, opened again
    EXPECT_EQ(openRecords(), records);

    // Esc on the table closes the window, not the main window.
    QTest::keyClick(records->tableView(), Qt::Key_Escape);
    EXPECT_FALSE(records->isVisible());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(RecordsWindowWiring, TheTablesRowAndTheMainWindowsRecordFollowEachOther)
{
    openFile(u"057.npc"_s, patternedFile());
    RecordsWindow* records = openRecords();
    ASSERT_TRUE(records);
    QTableView* table = records->tableView();
    EXPECT_FALSE(table->currentIndex().isValid()); // the slider stands at 0

    // The slider selects the row.
    window.sliderWidget()->setValue(5);
    EXPECT_EQ(table->currentIndex().row(), 4);
    activateMain();
    window.sliderWidget()->setFocus();
    QTest::keyClick(window.sliderWidget(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(window.logic().Slider, 6);
    EXPECT_EQ(table->currentIndex().row(), 5);

    // A row chosen with the mouse or the keys shows its record through the slider.
    table->setFocus();
    const QRect rect = table->visualRect(table->model()->index(9, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(window.logic().Slider, 10);
    EXPECT_EQ(window.sliderWidget()->value(), 10);
    EXPECT_EQ(window.cellWidget(1)->text(), QString::asprintf("%02X", (10 * 7 + 1) & 0xFF));
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(window.logic().Slider, 11);
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window.logic().Slider, 50);
    EXPECT_EQ(table->currentIndex().column(), RecordsTableModel::ColumnCount - 1);
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window.logic().Slider, 1);

    // Back to 0: no row.
    window.sliderWidget()->setValue(0);
    EXPECT_FALSE(table->currentIndex().isValid());
}

TEST_F(RecordsWindowWiring, ShiftEnterOpensTheByteEditorOnThatFieldAndApplyShowsInTheTable)
{
    openFile(u"e.npc"_s, fileWithRecord(7, {{18, 0x01}}));
    RecordsWindow* records = openRecords();
    ASSERT_TRUE(records);
    QTableView* table = records->tableView();
    table->scrollTo(table->model()->index(6, NextNpcColumn));
    const QRect rect = table->visualRect(table->model()->index(6, NextNpcColumn));
    ASSERT_TRUE(table->viewport()->rect().contains(rect.center()));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::keyClick(table, Qt::Key_Return, Qt::ShiftModifier);

    QPointer<EditDialog> dialog = window.findChild<EditDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(window.logic().Slider, 7);
    EXPECT_EQ(dialog->listWidget()->currentItem()->text(), u"Byte 18"_s);
    EXPECT_EQ(dialog->hexLabel()->text(), u"01"_s);
    // While the editor shows, the table takes no input.
    EXPECT_FALSE(table->isEnabled());

    dialog->numberBox()->setText(u"255"_s);
    dialog->byteButton()->click();
    dialog->overwriteButton()->click();
    dialog->applyButton()->click();
    if (dialog && dialog->isVisible())
        dialog->cancelButton()->click();
    EXPECT_TRUE(window.logic().Enabled);
    EXPECT_TRUE(table->isEnabled());
    EXPECT_EQ(cell(records, 7, NextNpcColumn), u"FF = нет"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Enter on a cell of another record.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, RecordsTableModel::columnOfField(0)));
    EXPECT_EQ(window.logic().Slider, 3);
    QTest::keyClick(table, Qt::Key_Return, Qt::ShiftModifier);
    dialog = window.findChild<EditDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->listWidget()->currentItem()->text(), u"Bytes 01-02"_s);
    dialog->cancelButton()->click();
}

TEST_F(RecordsWindowWiring, ACellIsEditedInPlaceByDoubleClickEnterOrTyping)
{
    openFile(u"e.npc"_s, fileWithRecord(7, {{18, 0x01}}));
    RecordsWindow* records = openRecords();
    ASSERT_TRUE(records);
    QTableView* table = records->tableView();
    const QModelIndex item = table->model()->index(6, RecordsTableModel::columnOfField(17));
    table->scrollTo(item);
    const QRect rect = table->visualRect(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_FALSE(window.findChild<EditDialog*>());
    auto* combo = table->findChild<QComboBox*>(u"cellChoice"_s);
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentText(), u"0  Игнорируется"_s);
    // Typed text filters the lines; Enter takes the one typed.
    QTest::keyClicks(combo->lineEdit(), u"glock"_s);
    ASSERT_TRUE(combo->completer()->popup());
    EXPECT_EQ(combo->completer()->completionModel()->rowCount(), 2);
    combo->lineEdit()->setText(u"2  Глок 18"_s);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(table->findChild<QComboBox*>(u"cellChoice"_s));
    EXPECT_EQ(window.logic().Document.cellsOfRecord(7)[22], u"02"_s);
    EXPECT_TRUE(item.data(Qt::ToolTipRole).toString().contains(u"Глок 18"_s)) << item.data(Qt::ToolTipRole).toString().toStdString();
    EXPECT_EQ(window.logic().Slider, 7);
    EXPECT_TRUE(window.logic().nUndo_Enabled());

    // Typing on a number cell starts its editor with that key; a refusal keeps it open.
    const QModelIndex day = table->model()->index(6, RecordsTableModel::columnOfField(5));
    table->setCurrentIndex(day);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_3);
    auto* number = table->findChild<QLineEdit*>(u"cellNumber"_s);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text(), u"3"_s);
    QTest::keyClicks(number, u"00"_s);
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(table->findChild<QLineEdit*>(u"cellNumber"_s));
    EXPECT_TRUE(number->toolTip().contains(u"от 0 до 255"_s)) << number->toolTip().toStdString();
    EXPECT_EQ(window.logic().Document.cellsOfRecord(7)[9], u"00"_s);
    // Esc drops the edit and leaves the window open.
    QTest::keyClick(number, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(table->findChild<QLineEdit*>(u"cellNumber"_s));
    EXPECT_TRUE(records->isVisible());
    EXPECT_EQ(window.logic().Document.cellsOfRecord(7)[9], u"00"_s);

    // Enter opens the hex line of byte 20.
    table->setCurrentIndex(table->model()->index(6, RecordsTableModel::columnOfField(15)));
    QTest::keyClick(table, Qt::Key_Return);
    auto* hex = table->findChild<QLineEdit*>(u"cellHex"_s);
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->text(), u"00"_s);
    hex->setText(u"7f"_s);
    QTest::keyClick(hex, Qt::Key_Return);
    EXPECT_EQ(window.logic().Document.cellsOfRecord(7)[19], u"7F"_s);
    // Undo from the main window takes the last edit back.
    activateMain();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.logic().Document.cellsOfRecord(7)[19], u"00"_s);
}

TEST_F(RecordsWindowWiring, TheRuleColumnComesFirstElidedAndADoubleClickOnItOpensNoEditor)
{
    // Approach 1: a rule of approach 0 begins with the approaches that code takes instead.
    openFile(u"e.npc"_s, fileWithRecord(7, {{18, 0x01}, {12, 0x01}}));
    RecordsWindow* records = openRecords();
    ASSERT_TRUE(records);
    QTableView* table = records->tableView();
    EXPECT_EQ(table->model()->headerData(RecordsTableModel::RuleColumn, Qt::Horizontal).toString(), u"Правило"_s);
    const QModelIndex rule = table->model()->index(6, RecordsTableModel::RuleColumn);
    const QString text = rule.data().toString();
    EXPECT_TRUE(text.startsWith(u"При воздействии "_s)) << text.toStdString();
    EXPECT_EQ(rule.data(Qt::ToolTipRole).toString(), text);
    // The column starts narrower than its text: the cell shows it elided.
    EXPECT_LT(table->columnWidth(RecordsTableModel::RuleColumn), table->fontMetrics().horizontalAdvance(text));

    table->scrollTo(rule);
    const QRect rect = table->visualRect(rule);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(window.logic().Slider, 7);
    EXPECT_FALSE(window.findChild<EditDialog*>());
    EXPECT_TRUE(window.logic().Enabled);
}

TEST_F(RecordsWindowWiring, CopyHidingAndEmptyRecords)
{
    // Only record 2 has a byte that is not zero, so row 0 counts as empty and row 1 does not.
    openFile(u"e.npc"_s, fileWithRecord(2, {{18, 0x01}}));
    RecordsWindow* records = openRecords();
    ASSERT_TRUE(records);
    QTableView* table = records->tableView();
    EXPECT_TRUE(records->model().isEmptyRecord(0));

    // Ctrl+C: the selected cells with their headings.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, NextNpcColumn));
    // Shift+Down extends the selection from row 0 to row 1 within one column, which gives one
    // heading and two lines in the copy.
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Byte 18 NextNpc\n00\n01 = 1 сам НПЦ\n"_s);
    // A row from the rule to bytes 01-02: the rule stays out of the copy.
    EXPECT_FALSE(records->model().cellText(1, RecordsTableModel::RuleColumn).isEmpty());
    // Selects two neighbouring cells of record 2 directly. The rule cell was just shown to have
    // text, so its absence from the clipboard means that the column was skipped, not that it was
    // blank.
    table->selectionModel()->select(QItemSelection(table->model()->index(1, RecordsTableModel::RuleColumn),
                                                   table->model()->index(1, RecordsTableModel::columnOfField(0))),
                                    QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"01-02 FireMode\n00 00 = 0\n"_s);

    // Hiding the empty records leaves record 2 alone.
    records->hideEmptyBox()->click();
    // Counts the rows that stay visible. Rows are hidden in the view, not removed from the model,
    // so all 50 indexes remain valid.
    int shown = 0;
    for (int row = 0; row < 50; ++row)
        shown += table->isRowHidden(row) ? 0 : 1;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(table->isRowHidden(1));
    // A record edited to all zeros goes too; the slider on a hidden record selects no row.
    window.sliderWidget()->setValue(2);
    EXPECT_EQ(table->currentIndex().row(), 1);
    // Record 3 is empty and therefore hidden, so the table has no row to make current although the
    // slider stands on it.
    window.sliderWidget()->setValue(3);
    EXPECT_FALSE(table->currentIndex().isValid());
    records->hideEmptyBox()->click();
    EXPECT_FALSE(table->isRowHidden(0));
    // Showing the empty records again restores the link: the slider still stands at 3, so row 2
    // becomes current without another move.
    EXPECT_EQ(table->currentIndex().row(), 2);
}

} // namespace
