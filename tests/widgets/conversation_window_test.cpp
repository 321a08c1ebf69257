// Tools > Try conversation on the real main window: the menu opens it beside the main window,
// an approach button plays a step, a click on the transcript's record shows it.

#include "widgets/conversation_window.h"

#include "support/npc_bytes.h"
#include "support/qstring_print.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks one level deep, in the menus directly on the bar, and returns the first action whose text
// matches exactly, dots included. Bar entries without a menu are skipped, and null means that
// nothing matched.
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
    // Byte 13 holds the phrase number, 5 here, which the transcript is expected to name further
    // down.
    const int record[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                            0x01, 0xFF, 0x05, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                            0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Records are 32 bytes long and numbered from 1, so Record #4 starts at byte 96. The rest of
    // the file stays zero.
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
    // Fatal, since fired[0] is used below. Exactly one match also shows that the record fired
    // once.
    ASSERT_EQ(fired.size(), 1);
    EXPECT_FALSE(transcript->findItems(u"  говорит фразу 5"_s, Qt::MatchExactly).isEmpty());
    // Moves the editor off the record, so that a slider at 4 afterwards can come only from the
    // click.
    window.logic().setSlider(1);
    // The item must be in view first: its rectangle is given in viewport coordinates, and a click
    // at a point outside the viewport would not reach it.
    transcript->scrollToItem(fired[0]);
    QTest::mouseClick(transcript->viewport(), Qt::LeftButton, {}, transcript->visualItemRect(fired[0]).center());
    EXPECT_EQ(window.logic().Slider, 4);
}

// The desire's parts tab takes the desire from its parts: the approach buttons show the desire
// on each approach, the step's transcript its working; the phrase button chooses a file in the
// platform's dialog and the phrases said come from it.
TEST_F(ShownWindowTest, TryConversationTakesTheDesireFromItsPartsAndAChosenPhraseFile)
{
    QByteArray bytes(npc::FileSize, '\0');
    // Byte 12 is the desire the record asks for, 0x28 = 40, and byte 13 is phrase 1.
    const int record[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                            0x01, 0x28, 0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                            0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int b = 0; b < 32; ++b)
        bytes[b] = static_cast<char>(record[b]); // Record #1: friendly, a desire of 40, phrase 1
    const QString path = dir.filePath(u"097.npc"_s);
    ASSERT_TRUE(testing_npc::writeFile(path, bytes));
    // A phrase's number is its position in the array, counted from 0, so phrase 1 is the second
    // string and "zero" just fills the first place.
    ASSERT_TRUE(testing_npc::writeFile(dir.filePath(u"mine.edt.json"_s), R"(["zero", "Ready when you are."])"));
    window.openPath(path);
    window.showConversationWindow();
    ConversationWindow* conversation = window.conversationWindow();
    ASSERT_TRUE(conversation);

    conversation->desireFromPartsBox()->setChecked(true);
    ASSERT_TRUE(conversation->logic().state().desireParts);
    conversation->desirePartBox("attachment")->setValue(100);
    conversation->desirePartBox("loyalty")->setValue(50);
    conversation->desirePartBox("leadership")->setValue(50);
    conversation->approachTable()->item(0, 0)->setText(u"60"_s); // friendly: (25 + 25) × 60 / 100 = 30
    EXPECT_EQ(conversation->approachButton(1)->text(), u"Дружески (30)"_s);
    // The button that starts the conversation shows no number, unlike the friendly one.
    EXPECT_EQ(conversation->approachButton(8)->text(), u"Начало разговора"_s);
    QTest::mouseClick(conversation->approachButton(1), Qt::LeftButton);
    QListWidget* transcript = conversation->transcriptList();
    // A desire of 30 is below the 40 that the record asks for, so it must not fire. The transcript
    // still has to say where the 30 came from.
    EXPECT_TRUE(transcript->findItems(u"Срабатывает Record #1"_s, Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(transcript->findItems(u": 30, из составляющих (CalcDesireToTalk)"_s, Qt::MatchEndsWith).isEmpty());

    conversation->approachTable()->item(0, 0)->setText(u"80"_s); // 40
    // 50 × 80 / 100 is exactly the 40 asked for. The record fires below, so reaching the number is
    // enough.
    EXPECT_EQ(conversation->approachButton(1)->text(), u"Дружески (40)"_s);
    // The answer is queued before the click because the dialog is answered during it, from this
    // list.
    platform.openAnswers.push_back(FakePlatform::chosen(dir.filePath(u"mine.edt.json"_s)));
    QTest::mouseClick(conversation->speechButton(), Qt::LeftButton);
    EXPECT_EQ(conversation->speechLabel()->text(), u"mine.edt.json"_s);
    // The same approach is played again, now with enough desire and with the chosen file, so both
    // changes show in one step.
    QTest::mouseClick(conversation->approachButton(1), Qt::LeftButton);
    EXPECT_FALSE(transcript->findItems(u"Срабатывает Record #1"_s, Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(transcript->findItems(u"  говорит фразу 1: «Ready when you are.»"_s, Qt::MatchExactly).isEmpty());

    // Back to a number.
    conversation->desireFromPartsBox()->setChecked(false);
    EXPECT_FALSE(conversation->logic().state().desireParts);
    // With the box cleared the button shows the plain number again, which is still 0 as nothing
    // here has set it; the 40 worked out from the parts is not carried over.
    EXPECT_EQ(conversation->approachButton(1)->text(), u"Дружески (0)"_s);
}

// A fact the engine computes from the desire's parts (284, the recruit desire 50 or more) keeps
// following them while the window's other settings change; ticked by hand, it is set.
TEST_F(ShownWindowTest, TryConversationLeavesTheFactOfTheDesireToItsParts)
{
    QByteArray bytes(npc::FileSize, '\0');
    // Bytes 4 and 5 hold the fact the record asks for, low byte first: 0x1C + 256 * 0x01 = 284.
    // Byte 12 is 0xFF here, where the record of the test before asks for a desire of 40.
    const int record[32] = {0x00, 0x00, 0x00, 0x00, 0x1C, 0x01, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                            0x01, 0xFF, 0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                            0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int b = 0; b < 32; ++b)
        bytes[b] = static_cast<char>(record[b]); // Record #1: if fact 284
    const QString path = dir.filePath(u"097.npc"_s);
    ASSERT_TRUE(testing_npc::writeFile(path, bytes));
    window.openPath(path);
    window.showConversationWindow();
    ConversationWindow* conversation = window.conversationWindow();
    ASSERT_TRUE(conversation);
    conversation->desireFromPartsBox()->setChecked(true);
    conversation->desirePartBox("attachment")->setValue(100);
    conversation->desirePartBox("loyalty")->setValue(50);
    conversation->desirePartBox("leadership")->setValue(50);
    // Column 3 is the recruit approach. The parts are those of the test before and give 50 again,
    // so 98 makes 50 × 98 / 100 = 49, one short of what fact 284 needs.
    conversation->approachTable()->item(0, 3)->setText(u"98"_s); // recruit: 49
    // Another setting is changed while the fact is false. If that stored the fact's present value,
    // it could no longer turn true below.
    conversation->desirePartBox("opinion")->setValue(0);
    // A reference, not a copy, so the checks below see the state as it is after each change to the
    // window.
    const conversation::GameState& state = conversation->logic().state();
    EXPECT_FALSE(state.fact(284));
    conversation->approachTable()->item(0, 3)->setText(u"100"_s); // recruit: 50
    EXPECT_TRUE(state.fact(284));
    // The fact reads as true but is not among the facts that were set: it is worked out when asked
    // for. Were it stored, it would stay true after the desire fell again.
    EXPECT_FALSE(state.facts.contains(284));
}
