// The folder window on screen: Tools > Folder... opens it, its rows open their field in the
// main window, and it reads the folder again on F5 and after a save.

#include "widgets/corvane_window.h"
#include "widgets/cell_label.h"
#include "widgets/folder_window.h"
#include "support/fake_platform.h"
#include "support/npc_bytes.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QMenuBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class FolderWindowWiring : public testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform platform;
    CorvaneWindow window{&platform};

    void SetUp() override
    {
        // 057: a link to the missing 060.npc in record 5; 058: a record that never fires.
        QByteArray a(npc::FileSize, '\0');
        QByteArray b(npc::FileSize, '\0');
        for (const auto& [byte, value] : cleanRecord()) {
            a[4 * 32 + byte - 1] = static_cast<char>(byte == 18 ? 60 : byte == 19 ? 0 : value);
            b[6 * 32 + byte - 1] = static_cast<char>(byte == 11 ? 0 : value);
        }
        ASSERT_TRUE(writeFile(dir.filePath(u"057.npc"_s), a));
        ASSERT_TRUE(writeFile(dir.filePath(u"058.npc"_s), b));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Opens 057.npc in the main window, then the folder window with Ctrl+D, scanned to the end.
    FolderWindow* openFolderWindow()
    {
        platform.openAnswers.push_back(FakePlatform::chosen(dir.filePath(u"057.npc"_s)));
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        FolderWindow* folder = window.folderWindow();
        if (folder)
            waitForScan(folder);
        return folder;
    }

    // The window that takes the keys from now on (the offscreen platform leaves the last
    // window shown active).
    static void activate(QWidget* w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
    }

    static void waitForScan(FolderWindow* folder)
    {
        ASSERT_TRUE(QTest::qWaitFor([folder] { return !folder->scanning(); }, 5000));
    }

    static QString cell(FolderWindow* folder, FolderList list, int row, int column)
    {
        const QAbstractItemModel* model = folder->table(list)->model();
        return model->data(model->index(row, column)).toString();
    }

    static int rows(FolderWindow* folder, FolderList list) { return folder->table(list)->model()->rowCount(); }

    static void doubleClickRow(FolderWindow* folder, FolderList list, int row)
    {
        folder->tabs()->setCurrentIndex(static_cast<int>(list));
        QTableView* table = folder->table(list);
        activate(folder);
        const QRect rect = table->visualRect(table->model()->index(row, 1));
        // The first click of the pair, then the second press as the double-click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
};

TEST_F(FolderWindowWiring, ToolsFolderIsCtrlDAndOpensAResizableWindowOnTheDocumentsFolder)
{
    QMenu* tools = nullptr;
    for (QAction* a : window.menuBar()->actions())
        if (a->text() == u"&Tools"_s)
            tools = a->menu();
    ASSERT_TRUE(tools);
    QAction* folderItem = nullptr;
    for (QAction* a : tools->actions())
        if (a->text() == u"Папка..."_s)
            folderItem = a;
    ASSERT_TRUE(folderItem);
    EXPECT_EQ(folderItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));

    FolderWindow* folder = openFolderWindow();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->isVisible());
    EXPECT_TRUE(folder->isWindow());
    EXPECT_EQ(folder->windowModality(), Qt::NonModal);
    EXPECT_NE(folder->minimumSize(), folder->maximumSize());
    EXPECT_EQ(folder->windowTitle(), u"Папка - "_s + QDir::toNativeSeparators(QDir::cleanPath(dir.path())));
    EXPECT_TRUE(platform.folderRequests.isEmpty());
    ASSERT_EQ(rows(folder, FolderList::Check), 1);
    EXPECT_EQ(cell(folder, FolderList::Check, 0, 0), u"058.npc"_s);
    EXPECT_EQ(cell(folder, FolderList::Check, 0, 1), u"Record #7"_s);
    EXPECT_EQ(cell(folder, FolderList::Check, 0, 2), u"Byte 11"_s);
    ASSERT_EQ(rows(folder, FolderList::Links), 1);
    EXPECT_EQ(cell(folder, FolderList::Links, 0, 3), u"В этой папке нет файла 060.npc"_s);
    EXPECT_EQ(folder->tabs()->tabText(static_cast<int>(FolderList::Links)), u"Переходы (1)"_s);

    // The main window stays usable beside it.
    activate(&window);
    window.sliderWidget()->setFocus();
    QTest::keyClick(window.sliderWidget(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(window.logic().Slider, 1);
}

TEST_F(FolderWindowWiring, ADoubleClickedRowShowsItsRecordWithItsFieldSelected)
{
    FolderWindow* folder = openFolderWindow();
    ASSERT_TRUE(folder);
    doubleClickRow(folder, FolderList::Check, 0);
    EXPECT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(QDir::cleanPath(dir.filePath(u"058.npc"_s))));
    EXPECT_EQ(window.sliderWidget()->value(), 7);
    const QColor selected(255, 255, 128);
    for (int c = 1; c <= 32; ++c)
        EXPECT_EQ(window.cellWidget(c)->palette().color(QPalette::Window) == selected, c == 11) << c;

    // Find on the Find tab: NPC 60 in byte 18.
    folder->tabs()->setCurrentIndex(static_cast<int>(FolderList::Find));
    folder->criterionBox()->setCurrentIndex(3);
    EXPECT_FALSE(folder->fieldBox()->isVisible());
    QTest::keyClicks(folder->valueBox(), u"60"_s);
    folder->findButton()->click();
    waitForScan(folder);
    ASSERT_EQ(rows(folder, FolderList::Find), 1);
    doubleClickRow(folder, FolderList::Find, 0);
    EXPECT_EQ(window.sliderWidget()->value(), 5);
    for (int c = 1; c <= 32; ++c)
        EXPECT_EQ(window.cellWidget(c)->palette().color(QPalette::Window) == selected, c == 18) << c;
}

TEST_F(FolderWindowWiring, F5AndASaveInTheMainWindowReadTheFolderAgain)
{
    FolderWindow* folder = openFolderWindow();
    ASSERT_TRUE(folder);
    ASSERT_EQ(rows(folder, FolderList::Links), 1);

    // 060.npc appears behind the window's back: F5 shows that the link lands now.
    QByteArray target(npc::FileSize, '\0');
    for (const auto& [byte, value] : cleanRecord())
        target[byte - 1] = static_cast<char>(value);
    target[11] = 0x00; // approach 0: the hand-over to it goes on there
    ASSERT_TRUE(writeFile(dir.filePath(u"060.npc"_s), target));
    activate(folder);
    QTest::keyClick(folder, Qt::Key_F5);
    waitForScan(folder);
    EXPECT_EQ(rows(folder, FolderList::Links), 0);
    ASSERT_EQ(rows(folder, FolderList::Check), 1);

    // In the main window 057's record 5 hands control to NPC 61; Ctrl+S writes it.
    activate(&window);
    window.sliderWidget()->setValue(5);
    window.logic().grid.cell(18).text = u"3D"_s;
    window.sliderWidget()->setValue(6);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(window.logic().Document.hasUnsavedChanges());
    waitForScan(folder);
    ASSERT_EQ(rows(folder, FolderList::Links), 1);
    EXPECT_EQ(cell(folder, FolderList::Links, 0, 3), u"В этой папке нет файла 061.npc"_s);
}

// Another program writes into a file of the folder, and then adds one: the lists are read
// again without F5.
TEST_F(FolderWindowWiring, AFileChangedBehindTheWindowsBackIsReadAgain)
{
    FolderWindow* folder = openFolderWindow();
    ASSERT_TRUE(folder);
    ASSERT_EQ(rows(folder, FolderList::Links), 1);
    ASSERT_EQ(rows(folder, FolderList::Check), 1);

    // 058's record that never fires (its last day before the first) mended in place.
    QFile b(dir.filePath(u"058.npc"_s));
    ASSERT_TRUE(b.open(QIODevice::ReadWrite));
    ASSERT_TRUE(b.seek(6 * 32 + 10));
    ASSERT_EQ(b.write(QByteArray(1, '\xFF')), 1);
    b.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows(folder, FolderList::Check) == 0; }, 5000));
    waitForScan(folder);
    EXPECT_EQ(rows(folder, FolderList::Check), 0);

    // 060.npc appears: the link lands.
    QByteArray target(npc::FileSize, '\0');
    for (const auto& [byte, value] : cleanRecord())
        target[byte - 1] = static_cast<char>(value);
    target[11] = 0x00;
    ASSERT_TRUE(writeFile(dir.filePath(u"060.npc"_s), target));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows(folder, FolderList::Links) == 0; }, 5000));
    waitForScan(folder);
    EXPECT_EQ(rows(folder, FolderList::Links), 0);

    // Closed, the window watches nothing; opened again, it reads the folder as it is then.
    folder->close();
    ASSERT_TRUE(QFile::remove(dir.filePath(u"060.npc"_s)));
    QTest::qWait(600);
    EXPECT_EQ(rows(folder, FolderList::Links), 0);
    activate(&window);
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    waitForScan(folder);
    EXPECT_TRUE(folder->isVisible());
    EXPECT_EQ(rows(folder, FolderList::Links), 1);
}

} // namespace
