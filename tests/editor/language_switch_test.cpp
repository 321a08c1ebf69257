// Corvane::setLanguage: every text that the window's state shows made again in the new
// language from what it was made of, the rest of the state untouched; a language that cannot
// be put in use changes nothing.

#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "tables/npc_names.h"
#include "tables/view_lists.h"

#include "support/corvane_fixture.h"
#include "support/language_scope.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class LanguageSwitch : public CorvaneFixture {
protected:
    void SetUp() override
    {
        // Record 1: byte 14 FF, the NPC says nothing; bytes 23-24 item 0.
        QByteArray npc = fileWithRecord(1, {{1, 2}, {14, 0xFF}, {15, 1}});
        open(writeNpc(u"100.npc"_s, npc));
        ASSERT_TRUE(testing_npc::writeFile(path(u"100.edt"_s), QByteArray(960, 'A')));
        platform.openAnswers.push_back(FakePlatform::chosen(path(u"100.edt"_s), 1));
        corvane.setCheck(true);
        corvane.setSlider(1);
        corvane.cellMouseMove(14); // hovers byte 14: its reading, and the viewer's "ignored"
        corvane.SBar_3_MouseMove();
        corvane.L_Info_User_MouseMove();
        corvane.cellMouseMove(14);
    }

    void TearDown() override { corvane.setLanguage(u"ru"_s); }

    // Every text of the state, in one list.
    QStringList texts() const
    {
        const Corvane& c = corvane;
        return {c.L_Info_Line, c.L_NLine,      c.grid.L_NByte, c.grid.Help,   c.grid.L_Info_User,
                c.grid.L_Info_User_ToolTip,    c.SBar_1,       c.SBar_2,      c.SBar_3,
                c.SBar_3_ToolTip, c.speech.L_Edt, c.speech.L_Message()};
    }
};

TEST_F(LanguageSwitch, EveryTextOfTheStateFollowsAndComesBack)
{
    const QStringList russian = texts();
    ASSERT_EQ(corvane.speech.L_Edt, u"Игнорируетя"_s);
    ASSERT_EQ(corvane.grid.L_Info_User, u"НПЦ ничего не скажет"_s);
    ASSERT_EQ(corvane.L_Info_Line, Corvane::CellHint());
    ASSERT_TRUE(corvane.SBar_3.startsWith(u"100.NPC - "_s));
    const QString document = corvane.Document.hex();

    ASSERT_TRUE(corvane.setLanguage(u"en"_s));
    EXPECT_EQ(corvane.speech.L_Edt, u"Ignored"_s);
    EXPECT_EQ(corvane.speech.message, -1);
    EXPECT_EQ(corvane.grid.L_Info_User, u"The NPC says nothing"_s);
    EXPECT_EQ(corvane.grid.L_Info_User_ToolTip, u"The NPC says nothing"_s);
    EXPECT_EQ(corvane.grid.Help, Position::fieldHelpText(u"Byte 14"_s));
    EXPECT_EQ(corvane.SBar_3, u"100.NPC - "_s + Position::npcNameOf(100));
    // The Russian pane was too short for a tooltip; the longer English one gets it from the
    // mouse, as every pane text does.
    EXPECT_EQ(corvane.SBar_3_ToolTip, QString());
    EXPECT_EQ(corvane.L_NLine, u"Record #1"_s);
    EXPECT_EQ(corvane.Document.hex(), document);
    EXPECT_EQ(corvane.Slider, 1);
    EXPECT_TRUE(corvane.speech.Check_Value);
    for (const QString& text : texts())
        EXPECT_FALSE(hasCyrillic(text)) << text.toStdString();
    EXPECT_TRUE(platform.messages.isEmpty());

    ASSERT_TRUE(corvane.setLanguage(u"ru"_s));
    EXPECT_EQ(texts(), russian);
}

TEST_F(LanguageSwitch, TextsFromTheFilesStayAndTheViewListFollows)
{
    // Message 0 of the .edt file in the viewer; a View list with a line chosen, its tooltip
    // shown, then another list filled (the tooltip stays the first list's line).
    corvane.Com2_Click(); // from -1 (the NPC says nothing) on to message 0
    const QString message = corvane.speech.L_Edt;
    ASSERT_FALSE(message.isEmpty());
    ASSERT_NE(message, u"Игнорируетя"_s);
    corvane.showViewList(ViewList::Items);
    corvane.List_Click(2);
    corvane.List_GotFocus();
    corvane.showViewList(ViewList::QuestsGive);
    corvane.List_Click(1);
    const QStringList russianQuests = corvane.listBox.List;
    const QString russianTip = corvane.listBox.List_ToolTip;

    ASSERT_TRUE(corvane.setLanguage(u"en"_s));
    EXPECT_EQ(corvane.speech.L_Edt, message);
    EXPECT_EQ(corvane.SBar_2, QDir::toNativeSeparators(path(u"100.npc"_s)));
    EXPECT_TRUE(corvane.SBar_3.startsWith(u"100.NPC - "_s));
    EXPECT_EQ(corvane.listBox.List, viewListLines(ViewList::QuestsGive));
    EXPECT_NE(corvane.listBox.List, russianQuests);
    EXPECT_EQ(corvane.listBox.ListIndex, 1);
    EXPECT_EQ(corvane.listBox.List_ToolTip, viewListLines(ViewList::Items)[2]);
    EXPECT_NE(corvane.listBox.List_ToolTip, russianTip);

    ASSERT_TRUE(corvane.setLanguage(u"ru"_s));
    EXPECT_EQ(corvane.listBox.List, russianQuests);
    EXPECT_EQ(corvane.listBox.List_ToolTip, russianTip);
}

TEST_F(LanguageSwitch, ALanguageThatCannotBeUsedChangesNothing)
{
    const QStringList before = texts();
    EXPECT_FALSE(corvane.setLanguage(u"de"_s));
    EXPECT_FALSE(corvane.setLanguage(QString()));
    EXPECT_EQ(language::currentLanguage(), u"ru"_s);
    EXPECT_EQ(texts(), before);
}

} // namespace
