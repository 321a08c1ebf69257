// The phrase editor on screen: opened from the records table's Phrase cell, typing with the
// room left shown, a character the file's encoding cannot hold refused and named, undo, and
// the table showing the edited phrase.

#include "widgets/corvane_window.h"
#include "widgets/phrase_editor.h"
#include "widgets/records_window.h"
#include "support/fake_platform.h"
#include "support/window_fixture.h"
#include "support/npc_bytes.h"
#include "support/qstring_print.h"

#include "speech/phrase_codec.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Encodes the texts one after another, with the same 480 passed for every one, so a text's place
// in the list is its phrase number: of {"ноль", "Привет", "Пока"}, "Привет" is phrase 1. The tests
// use it both to write the starting file and to work out the exact bytes they expect after a save.
QByteArray edtOf(const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += encodeMessage(text, PhraseEncoding::Russian, 480);
    return bytes;
}

// Types each character as a key event carrying its text (QTest's key clicks know ASCII only).
void typeText(QWidget* widget, const QString& text)
{
    // Goes by UTF-16 units, which is enough for the Cyrillic, "ü" and "ß" typed here; a character
    // outside the basic plane would arrive as two halves. The key code is 0, so the widget has
    // only the event's text to go by. sendEvent delivers at once and straight to the widget, so
    // the result can be checked on the next line.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class PhraseEditorWiring : public ShownWindowTest {
protected:
    // Brings the window to the state that the tests start from: 057.npc open, 057.EDT beside it
    // under the same base name, and the records table on screen. Both files are written before
    // Ctrl+O, and the answer to the open dialog is queued before the key that asks for it.
    void openWithPhrases()
    {
        // Record 1 says phrases 1-2.
        const QString npc = dir.filePath(u"057.npc"_s);
        // Bytes 14 and 15 carry the 1 and the 2 of the phrase range. "ноль" fills phrase 0 in the
        // file below, so that mistaking 0 for the first phrase of the record would show.
        ASSERT_TRUE(writeFile(npc, fileWithRecord(1, {{12, 1}, {14, 1}, {15, 2}})));
        ASSERT_TRUE(writeFile(dir.filePath(u"057.EDT"_s), edtOf({u"ноль"_s, u"Привет"_s, u"Пока"_s})));
        platform.openAnswers.push_back(FakePlatform::chosen(npc));
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(window.logic().SBar_2, QDir::toNativeSeparators(npc));
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(window.recordsWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.recordsWindow()));
    }
};

// Follows one editor from opening to undo, so the steps depend on each other: the text, the room
// left and the star in the title carry over from one check to the next.
TEST_F(PhraseEditorWiring, ThePhraseCellOpensTheEditorWhichRefusesACharacterAndNamesIt)
{
    openWithPhrases();
    RecordsTableModel& model = window.recordsWindow()->model();
    // Row 0 is record 1. The cell has only the first phrase of the range, while the tooltip lists
    // both with their numbers.
    EXPECT_EQ(model.cellText(0, RecordsTableModel::PhraseColumn), u"Привет"_s);
    EXPECT_EQ(model.cellToolTip(0, RecordsTableModel::PhraseColumn), u"1: Привет\n2: Пока"_s);

    // A double click on the cell opens the editor at the record's first phrase.
    QTableView* table = window.recordsWindow()->tableView();
    // The column may lie beyond the right edge of the table; without scrolling, the rectangle's
    // centre could fall outside the viewport and the clicks would miss the cell.
    table->scrollTo(table->model()->index(0, RecordsTableModel::PhraseColumn));
    const QRect cell = table->visualRect(table->model()->index(0, RecordsTableModel::PhraseColumn));
    ASSERT_TRUE(cell.isValid());
    ASSERT_FALSE(table->isColumnHidden(RecordsTableModel::PhraseColumn));
    // The viewport is the widget of an item view that takes the mouse, and visualRect gives its
    // rectangle in the viewport's coordinates.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    PhraseEditorWindow* editor = window.phraseEditor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    EXPECT_EQ(editor->currentMessage(), 1);
    EXPECT_EQ(editor->textEdit()->toPlainText(), u"Привет"_s);
    // The room is 239 characters in all: "Привет" takes 6 and leaves 233. The ending of the
    // Russian noun follows the number, "знака" after 233 but "знаков" after 227.
    EXPECT_EQ(editor->roomLabel()->text(), u"Осталось 233 знака"_s);
    EXPECT_EQ(editor->encodingBox()->currentIndex(), 0);

    editor->activateWindow();
    editor->textEdit()->setFocus();
    // With the cursor at the end, ", друг" is appended: 6 characters become 12, and the room goes
    // from 233 to 227.
    editor->textEdit()->moveCursor(QTextCursor::End);
    typeText(editor->textEdit(), u", друг"_s);
    EXPECT_EQ(editor->textEdit()->toPlainText(), u"Привет, друг"_s);
    EXPECT_EQ(editor->roomLabel()->text(), u"Осталось 227 знаков"_s);
    EXPECT_TRUE(editor->windowTitle().endsWith(u" *"_s)) << editor->windowTitle();
    // The table shows the phrase as it is now.
    EXPECT_EQ(model.cellText(0, RecordsTableModel::PhraseColumn), u"Привет, друг"_s);

    // "ü" has no Windows-1251 code: the text stays, the character is named.
    typeText(editor->textEdit(), u"ü"_s);
    EXPECT_EQ(editor->textEdit()->toPlainText(), u"Привет, друг"_s);
    EXPECT_EQ(editor->refusalLabel()->text(), u"Знака “ü” (U+00FC) нет в Windows-1251 (русское издание)"_s);
    // Typing goes on where it was.
    QTest::keyClicks(editor->textEdit(), u"!"_s);
    // An accepted character clears the refusal, so the message does not outlive the keystroke it
    // was about.
    EXPECT_EQ(editor->textEdit()->toPlainText(), u"Привет, друг!"_s);
    EXPECT_TRUE(editor->refusalLabel()->text().isEmpty());

    // One undo takes the whole typing back.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    // The ", друг" and the "!" go in a single step although a refused character came between them.
    // The text is then what the file holds, so the star must leave the title too.
    EXPECT_EQ(editor->textEdit()->toPlainText(), u"Привет"_s);
    EXPECT_FALSE(editor->windowTitle().endsWith(u" *"_s)) << editor->windowTitle();
    editor->close();
}

// Checks that a new phrase takes the next free number and that saving leaves the phrases before it
// as they were.
TEST_F(PhraseEditorWiring, ANewPhraseGoesAtTheEndAndIsSaved)
{
    openWithPhrases();
    window.showPhraseEditor(0);
    PhraseEditorWindow* editor = window.phraseEditor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    editor->activateWindow();
    // Ctrl+N and Ctrl+S work as shortcuts only in the active window, so the keys have to wait
    // until the editor is the active one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == editor; }));
    QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
    // Phrases 0 to 2 exist, so the new one is number 3 and the list grows to 4 entries.
    EXPECT_EQ(editor->currentMessage(), 3);
    EXPECT_EQ(editor->messageList()->count(), 4);
    typeText(editor->textEdit(), u"Новая"_s);
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    // Comparing the whole file shows that the three old phrases kept their bytes and that the new
    // one was added behind them.
    EXPECT_EQ(readFile(dir.filePath(u"057.EDT"_s)), edtOf({u"ноль"_s, u"Привет"_s, u"Пока"_s, u"Новая"_s}));
    EXPECT_FALSE(window.phrases().document().isModified());
    editor->close();
}

// Closes the same editor three times with different answers. Answers are queued in the order in
// which the questions come, and platform.messages keeps growing through the test.
TEST_F(PhraseEditorWiring, ClosingWithChangesAsksAndAFileChangedMeanwhileIsNotOverwrittenUnasked)
{
    openWithPhrases();
    window.showPhraseEditor(2);
    PhraseEditorWindow* editor = window.phraseEditor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    const QString edt = dir.filePath(u"057.EDT"_s);
    // Nothing moves the cursor first, so "Пока!" also shows that a phrase opens with the cursor at
    // its end.
    typeText(editor->textEdit(), u"!"_s);
    EXPECT_EQ(editor->textEdit()->toPlainText(), u"Пока!"_s);

    // Cancel: the editor stays, with its changes.
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    editor->close();
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages.last().text, u"Сохранить изменения в фразах 057.EDT?"_s);
    EXPECT_EQ(platform.messages.last().buttons, MessageButtons::YesNoCancel);

    // Another program writes the file meanwhile: saving asks before writing over it.
    const QByteArray theirs = edtOf({u"чужое"_s});
    ASSERT_TRUE(writeFile(edt, theirs));
    platform.messageAnswers.push_back(MessageAnswer::Yes); // save
    platform.messageAnswers.push_back(MessageAnswer::No);  // not over the other program's file
    editor->close();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(readFile(edt), theirs);
    // One question from the cancelled close and two from this one: whether to save, then whether
    // to write over the changed file.
    ASSERT_EQ(platform.messages.size(), 3);
    EXPECT_EQ(platform.messages.last().text,
              u"Файл "_s + QDir::toNativeSeparators(edt) + u" изменён другой программой после чтения. Записать поверх?"_s);

    // Yes, and yes over it: written, and the editor closes.
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    // The other program's single phrase is gone: the file is replaced by the editor's three
    // phrases, not merged with them.
    EXPECT_EQ(readFile(edt), edtOf({u"ноль"_s, u"Привет"_s, u"Пока!"_s}));
}

TEST_F(PhraseEditorWiring, TheMainWindowsFileMenuExportsForTranslators)
{
    openWithPhrases();
    const QString po = dir.filePath(u"057.po"_s);
    platform.saveAnswers.push_back(FakePlatform::chosen(po, 1));
    QAction* exportEntry = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == u"Экспорт фраз для перевода..."_s)
            exportEntry = a;
    ASSERT_TRUE(exportEntry);
    exportEntry->trigger();
    const QString text = QString::fromUtf8(readFile(po));
    // The context holds the file and the phrase number, which tells equal phrases apart; the empty
    // msgstr is left for the translator. The "#." line checked next is a comment that PO tools
    // show to translators, here naming the record that speaks the phrase.
    EXPECT_TRUE(text.contains(u"msgctxt \"057.EDT #1\"\nmsgid \"Привет\"\nmsgstr \"\"\n"_s)) << text;
    EXPECT_TRUE(text.contains(u"#. Record #1: "_s)) << text;
    window.phraseEditor()->close();
}

// The language changes while the records table is already open, so its heading has to be
// translated again in place; the editor is shown only after the change.
TEST_F(PhraseEditorWiring, InEnglish)
{
    openWithPhrases();
    window.chooseLanguage(u"en"_s);
    window.showPhraseEditor(1);
    PhraseEditorWindow* editor = window.phraseEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(window.recordsWindow()->model().headerData(RecordsTableModel::PhraseColumn, Qt::Horizontal).toString(),
              u"Phrase"_s);
    EXPECT_EQ(editor->roomLabel()->text(), u"233 characters left"_s);
    EXPECT_EQ(editor->encodingBox()->currentText(), u"Russian edition (Windows-1251)"_s);
    EXPECT_TRUE(editor->windowTitle().startsWith(u"Phrases - 057.EDT"_s)) << editor->windowTitle();
    typeText(editor->textEdit(), u"ß"_s);
    EXPECT_EQ(editor->refusalLabel()->text(), u"The character “ß” (U+00DF) is not in Windows-1251 (the Russian edition)"_s);
    editor->close();
    // The other tests here compare Russian texts, so the language is put back.
    window.chooseLanguage(u"ru"_s);
}

} // namespace
