// Tools > Try conversation on the real main window: the menu opens it beside the main window,
// an approach button plays a step, a click on the transcript's record shows it.

#include "widgets/conversation_window.h"

#include "support/npc_bytes.h"
#include "support/qstring_print.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QAction* actionNamed(QMenuBar* bar, const QString& text)
{
    for (QAction* menu : bar->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

} // namespace

TEST_F(ShownWindowTest, TryConversationPlaysAStepAndAClickShowsTheRecord)
{
    QByteArray bytes(npc::FileSize, '\0');
    const int record[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                            0x01, 0xFF, 0x05, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                            0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int b = 0; b < 32; ++b)
        bytes[32 * 3 + b] = static_cast<char>(record[b]); // Record #4
    const QString path = dir.filePath(u"097.npc"_s);
    ASSERT_TRUE(testing_npc::writeFile(path, bytes));
    window.openPath(path);

    QAction* open = actionNamed(window.menuBar(), u"Проба разговора..."_s);
    ASSERT_TRUE(open);
    open->trigger();
    ConversationWindow* conversation = window.conversationWindow();
    ASSERT_TRUE(conversation);
    EXPECT_TRUE(conversation->isVisible());
    EXPECT_EQ(conversation->windowTitle(), u"Проба разговора - 097.npc"_s);

    QTest::mouseClick(conversation->approachButton(1), Qt::LeftButton);
    QListWidget* transcript = conversation->transcriptList();
    const QList<QListWidgetItem*> fired = transcript->findItems(u"Срабатывает Record #4"_s, Qt::MatchExactly);
    ASSERT_EQ(fired.size(), 1);
    EXPECT_FALSE(transcript->findItems(u"  говорит фразу 5"_s, Qt::MatchExactly).isEmpty());
    window.logic().setSlider(1);
    transcript->scrollToItem(fired[0]);
    QTest::mouseClick(transcript->viewport(), Qt::LeftButton, {}, transcript->visualItemRect(fired[0]).center());
    EXPECT_EQ(window.logic().Slider, 4);
}
