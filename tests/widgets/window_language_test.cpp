// View > Language on screen: every text of the main window, the byte editor, the records
// window and the folder window in English, at once and without a Cyrillic letter, while the
// document, the record, the marked field and the View list stay; back in Russian every text
// is what it was.

#include "widgets/corvane_window.h"
#include "widgets/edit_dialog.h"
#include "widgets/fit_label.h"
#include "widgets/folder_window.h"
#include "widgets/records_window.h"

#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "tables/npc_names.h"
#include "tables/view_lists.h"

#include "support/fake_platform.h"
#include "support/language_scope.h"
#include "support/npc_bytes.h"
#include "support/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// The one text that stays Cyrillic in English: the language menu names Russian in Russian.
const QString RussianName = u"Русский"_s;

void expectNoCyrillic(const QList<ShownText>& texts, const char* window)
{
    int looked = 0;
    for (const ShownText& t : texts) {
        if (t.text == RussianName)
            continue;
        ++looked;
        EXPECT_FALSE(hasCyrillic(t.text)) << window << ": " << t.where.toStdString() << ": " << t.text.toStdString();
    }
    EXPECT_GT(looked, 10) << window;
}

class WindowLanguage : public testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform platform;
    CorvaneWindow window{&platform};
    QString file;

    void SetUp() override
    {
        // 057.npc: record 1 a record that the game can use, with an item, an approach and
        // a link to the missing 060.npc; record 2 all zero; record 3 never fires.
        QByteArray bytes(npc::FileSize, '\0');
        for (const auto& [byte, value] : cleanRecord())
            bytes[byte - 1] = static_cast<char>(value);
        bytes[2] = 0x05;  // bytes 3-4: item 5
        bytes[11] = 0x13; // byte 12: approach 19
        bytes[17] = 60;   // byte 18: NPC 60
        bytes[18] = 0;    // byte 19: its record 1
        // Record 3: a record that never fires, for the folder window's check.
        for (const auto& [byte, value] : cleanRecord())
            bytes[2 * 32 + byte - 1] = static_cast<char>(byte == 11 ? 0 : value);
        file = dir.filePath(u"057.npc"_s);
        ASSERT_TRUE(writeFile(file, bytes));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override
    {
        if (language::currentLanguage() != language::SourceLanguage)
            window.chooseLanguage(language::SourceLanguage);
    }

    // The file open on record 1, bytes 3-4 click-selected, the item list shown with its
    // sixth line selected.
    void prepare()
    {
        platform.openAnswers.push_back(FakePlatform::chosen(file));
        window.openPath(file);
        Corvane& c = window.logic();
        c.setSlider(1);
        c.cellClick(3);
        c.showViewList(ViewList::Items);
        c.List_Click(5);
        c.List_GotFocus();
        window.render();
    }

    QAction* menuAction(const QString& text) const
    {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == text)
                return action;
        return nullptr;
    }
};

TEST_F(WindowLanguage, TheLanguageMenuOffersEachLanguageUnderItsOwnNameWithTheOneInUseTicked)
{
    QMenu* language = nullptr;
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        if (menu->title() == u"Язык"_s) // Russian, like the rest of the Russian interface
            language = menu;
    ASSERT_NE(language, nullptr);
    QStringList names;
    for (QAction* action : language->actions()) {
        names.append(action->text());
        EXPECT_TRUE(action->isCheckable());
        EXPECT_EQ(action->isChecked(), action->data().toString() == u"ru"_s) << action->text().toStdString();
    }
    EXPECT_EQ(names, (QStringList{u"Русский"_s, u"English"_s}));

    window.languageAction(u"en"_s)->trigger();
    EXPECT_EQ(language::currentLanguage(), u"en"_s);
    EXPECT_TRUE(window.languageAction(u"en"_s)->isChecked());
    EXPECT_FALSE(window.languageAction(u"ru"_s)->isChecked());
    // The menu itself speaks English now, the language names stay.
    EXPECT_EQ(language->title(), u"Language"_s);
    EXPECT_EQ(window.languageAction(u"ru"_s)->text(), RussianName);
}

TEST_F(WindowLanguage, EnglishAtOnceKeepsTheRecordTheFieldAndTheListAndRussianBringsEveryTextBack)
{
    prepare();
    Corvane& c = window.logic();
    const QList<ShownText> russian = shownTexts(window);
    const QString colours = [&c] {
        QString s;
        for (const ByteCell& cell : c.grid.cells)
            s += QString::number(static_cast<int>(cell.color));
        return s;
    }();
    const QString document = c.Document.hex();
    ASSERT_EQ(c.grid.Help, Position::fieldHelpText(u"Bytes 03-04"_s));
    ASSERT_TRUE(hasCyrillic(c.grid.L_Info_User));

    window.languageAction(u"en"_s)->trigger();
    // No event loop turn needed: the texts follow the menu at once.
    EXPECT_EQ(c.Slider, 1);
    EXPECT_EQ(c.Document.hex(), document);
    EXPECT_EQ(c.grid.SelectionFlag, SelectionFlag::Set);
    EXPECT_EQ(c.grid.L_NByte, u"Bytes 03-04"_s);
    EXPECT_EQ(c.grid.L_Info_User, fieldReading(1, c.cellTexts()));
    EXPECT_EQ(window.readingLabel()->text(), c.grid.L_Info_User);
    EXPECT_EQ(c.grid.Help, Position::fieldHelpText(u"Bytes 03-04"_s));
    EXPECT_FALSE(hasCyrillic(c.grid.Help));
    EXPECT_EQ(c.listBox.List, viewListLines(ViewList::Items));
    EXPECT_EQ(c.listBox.ListIndex, 5);
    EXPECT_EQ(c.listBox.List_ToolTip, c.listBox.List[5]);
    ASSERT_EQ(window.listWidget()->count(), c.listBox.List.size());
    EXPECT_EQ(window.listWidget()->item(5)->text(), c.listBox.List[5]);
    EXPECT_EQ(window.listWidget()->currentRow(), 5);
    EXPECT_EQ(c.SBar_3, u"057.NPC - "_s + Position::npcNameOf(57));
    QString coloursNow;
    for (const ByteCell& cell : c.grid.cells)
        coloursNow += QString::number(static_cast<int>(cell.color));
    EXPECT_EQ(coloursNow, colours);
    expectNoCyrillic(shownTexts(window), "main window");
    EXPECT_TRUE(platform.messages.isEmpty());

    window.languageAction(u"ru"_s)->trigger();
    const QList<ShownText> back = shownTexts(window);
    ASSERT_EQ(back.size(), russian.size());
    for (qsizetype i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].text.toStdString(), russian[i].text.toStdString()) << back[i].where.toStdString();
}

TEST_F(WindowLanguage, EveryFieldsReadingAndHelpFollowTheLanguage)
{
    prepare();
    Corvane& c = window.logic();
    window.chooseLanguage(u"en"_s);
    for (int f = 0; f < FieldCount; ++f) {
        const Field& field = Fields[static_cast<size_t>(f)];
        c.cellClick(field.firstCell); // deselects the marked field, or marks this one
        if (c.grid.SelectionFlag != SelectionFlag::Set)
            c.cellClick(field.firstCell);
        window.render();
        EXPECT_EQ(c.grid.L_NByte, field.headingText());
        EXPECT_FALSE(hasCyrillic(window.readingLabel()->text())) << window.readingLabel()->text().toStdString();
        EXPECT_FALSE(hasCyrillic(window.helpLabel()->text())) << field.headingText().toStdString();
    }
    // An empty record reads the same in both languages; the short record's text too.
    c.setSlider(2);
    window.render();
    EXPECT_EQ(c.grid.L_Info_User, u"Bad record"_s);
}

TEST_F(WindowLanguage, TheByteEditorTheRecordsWindowAndTheFolderWindowInEnglish)
{
    prepare();
    window.chooseLanguage(u"en"_s);

    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    QPointer<EditDialog> editor = window.findChild<EditDialog*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), u"EDIT Record #1"_s);
    editor->logic().List_Click(1);
    editor->render();
    window.render();
    expectNoCyrillic(shownTexts(*editor), "byte editor");
    expectNoCyrillic(shownTexts(window), "main window under the byte editor");
    editor->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor; }));

    window.showRecordsWindow();
    RecordsWindow* records = window.recordsWindow();
    ASSERT_NE(records, nullptr);
    expectNoCyrillic(shownTexts(*records), "records window");

    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    FolderWindow* folder = window.folderWindow();
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !folder->scanning(); }, 5000));
    const QList<ShownText> folderTexts = shownTexts(*folder);
    expectNoCyrillic(folderTexts, "folder window");
    // The link to the missing file and the record that never fires are among the findings.
    EXPECT_TRUE(textsOnly(folderTexts).contains(u"no 060.npc in this folder"_s));
    EXPECT_TRUE(textsOnly(folderTexts).contains(u"This record will never fire!"_s));

    // Back in Russian the records and the folder window read their rows again.
    window.chooseLanguage(u"ru"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !folder->scanning(); }, 5000));
    bool russianRow = false;
    for (const QString& text : textsOnly(shownTexts(*records)))
        russianRow = russianRow || hasCyrillic(text);
    EXPECT_TRUE(russianRow);
    EXPECT_TRUE(textsOnly(shownTexts(*folder)).contains(u"Данная запись не сработает никогда!"_s));
}

} // namespace
