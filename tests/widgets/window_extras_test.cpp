// The title's unsaved mark, and the byte editor opening on the byte cell double-clicked.

#include "record_grid/edit.h"
#include "widgets/cell_label.h"
#include "widgets/corvane_window.h"
#include "widgets/edit_dialog.h"
#include "support/npc_bytes.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class WindowExtras : public ShownWindowTest {
protected:
    void openRecordOne()
    {
        const QString path = dir.filePath(u"105.npc"_s);
        ASSERT_TRUE(writeFile(path, fileWithRecord(1, {{1, 2}, {18, 254}})));
        platform.openAnswers.push_back(FakePlatform::chosen(path));
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        window.logic().setSlider(1);
        window.render();
    }
};

TEST_F(WindowExtras, TheTitleMarksUnsavedChangesOnly)
{
    EXPECT_FALSE(window.isWindowModified());
    openRecordOne();
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(window.windowTitle(), u"Corvane[*]"_s);
    QString changed = window.logic().Document.hex();
    changed[0] = changed[0] == u'0' ? u'1' : u'0';
    ASSERT_TRUE(window.logic().Document.applyText(changed, 1));
    window.render();
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_EQ(window.windowHandle()->title(), u"Corvane*"_s);
    window.logic().Document.markSaved();
    window.render();
    EXPECT_FALSE(window.isWindowModified());
}

// A double-click on byte 18 opens the byte editor with the row of byte 18 chosen, its value
// shown and the number box taking the keys; Tools > Edit opens it on the marked field.
TEST_F(WindowExtras, TheByteEditorOpensOnTheDoubleClickedByte)
{
    openRecordOne();
    QTest::mouseDClick(window.cellWidget(18), Qt::LeftButton);
    EditDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = window.findChild<EditDialog*>()) != nullptr; }));
    const int row = dialog->logic().ListIndex;
    ASSERT_GE(row, 0);
    EXPECT_EQ(editRows()[static_cast<size_t>(row)].firstByte, 18);
    EXPECT_EQ(dialog->listWidget()->currentRow(), row);
    EXPECT_EQ(dialog->decLabel()->text(), u"254"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dialog->numberBox(); }));
    dialog->reject();
}

} // namespace
