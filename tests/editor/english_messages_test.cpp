// The window's messages and dialogs with English in use: every title, text and filter entry
// of a message box or a file dialog that the window's commands show is English; in Russian the
// same commands show the Russian texts as they always did.

#include "editor/corvane_host.h"
#include "record_grid/edit.h"

#include "support/corvane_fixture.h"
#include "support/language_scope.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class EnglishMessages : public CorvaneFixture {
protected:
    // Runs every command that shows a message box or a file dialog of the window's own.
    void runEveryCommand()
    {
        // Type > Current without a document; New, then New again over a change: the save prompt.
        corvane.nCurrent_Click();
        corvane.nNew_Click();
        corvane.setSlider(1);
        corvane.grid.cell(1).text = u"01"_s;
        corvane.setSlider(2);
        platform.messageAnswers.push_back(MessageAnswer::Cancel);
        corvane.nNew_Click();
        // Save of the new document: its Save as dialog, cancelled.
        platform.saveAnswers.push_back(FakePlatform::cancelled());
        corvane.nSave_Click();

        // A file of the wrong size, then a real one and Type > Current on it.
        const QString small = writeNpc(u"small.npc"_s, QByteArray(100, '\0'));
        const QString file = writeNpc(u"057.npc"_s, fileWithRecord(1, {{1, 2}}));
        platform.messageAnswers.push_back(MessageAnswer::No);
        platform.openAnswers.push_back(FakePlatform::chosen(small));
        platform.openAnswers.push_back(FakePlatform::cancelled());
        corvane.nOpen_Click();
        platform.messageAnswers.push_back(MessageAnswer::No); // the new document's change again
        open(file);
        corvane.nCurrent_Click();

        // The file changed behind the editor's back, then gone: Save asks, then says so.
        corvane.setSlider(1);
        corvane.grid.cell(2).text = u"07"_s;
        corvane.setSlider(2);
        ASSERT_TRUE(writeFile(file, fileWithRecord(1, {{1, 4}})));
        platform.messageAnswers.push_back(MessageAnswer::No);
        corvane.nSave_Click();
        QFile::remove(file);
        platform.saveAnswers.push_back(FakePlatform::cancelled());
        corvane.nSave_Click();

        // Type > Change on a Buka file and on a Ja2Ub file: both save dialogs' titles.
        const QString buka = writeNpc(u"buka.npc"_s, bukaFile());
        const QString ja2 = writeNpc(u"ja2.npc"_s, patternedFile());
        for (const QString& path : {buka, ja2}) {
            platform.openAnswers.push_back(FakePlatform::chosen(path));
            platform.saveAnswers.push_back(FakePlatform::cancelled());
            corvane.nChaing_Click();
        }

        // The speech viewer: its dialog, the note on a short file, the file gone.
        const QString edt = path(u"057.edt"_s);
        ASSERT_TRUE(writeFile(edt, QByteArray(100, 'A')));
        platform.openAnswers.push_back(FakePlatform::chosen(edt, 1));
        corvane.setCheck(true);
        QFile::remove(edt);
        corvane.Com2_Click();

        // The byte editor: a byte for a word, and a word for a byte.
        platform.messageAnswers.push_back(MessageAnswer::No); // 057.npc's change
        open(writeNpc(u"058.npc"_s, fileWithRecord(1, {{1, 2}})));
        corvane.setSlider(1);
        CorvaneHost host(corvane, platform);
        Edit edit(host, platform);
        edit.Form_Load();
        edit.List_Click(0);
        edit.Txt_1_Change(u"7"_s);
        edit.O_1_Click();
        edit.ComApply_Click();
        edit.List_Click(4);
        edit.O_2_Click();
        edit.ComApply_Click();
        caption = edit.Caption;
    }

    // Every title, text and filter entry that the commands showed.
    QStringList shown() const
    {
        QStringList texts;
        for (const RecordedMessage& m : platform.messages)
            texts << m.title << m.text;
        for (const QList<FileDialogRequest>* requests : {&platform.openRequests, &platform.saveRequests})
            for (const FileDialogRequest& r : *requests)
                texts << r.title << r.filter;
        return texts;
    }

    QString caption;
};

TEST_F(EnglishMessages, EveryMessageAndDialogOfTheCommandsIsEnglish)
{
    const LanguageScope english(u"en"_s);
    runEveryCommand();
    EXPECT_TRUE(platform.allAnswersUsed());
    // Type > Current twice, the save prompt, the wrong size, the changed file, the gone file,
    // the speech note and the speech file gone, the two byte editor refusals.
    ASSERT_GE(platform.messages.size(), 10);
    for (const QString& text : shown())
        EXPECT_FALSE(hasCyrillic(text)) << text.toStdString();
    const QStringList texts = shown();
    EXPECT_TRUE(texts.contains(u"Save ...\\new.npc?"_s));
    EXPECT_TRUE(texts.contains(u"*.npc|*.npc|all files (*.*)|*.*"_s));
    EXPECT_TRUE(texts.contains(u"CORVANE - CURRENT TYPE: BUKA: AV. SAVE AS..."_s));
    EXPECT_TRUE(texts.contains(u"Buka:AV|*.npc|Ja2:eng.,UB:eng.&rus.|*.npc"_s));
    EXPECT_TRUE(texts.contains(u"NPC dialogues (<3num>.edt)|*.edt|Civilian dialogues|*edt|"
                               u"(<Civ+2num>.edt or <Sector>.edt)|*.edt|NPC comments (<D_+3num>.edt)|*.edt"_s));
    EXPECT_TRUE(texts.contains(u"Can`t overwrite current Word as Byte"_s));
    EXPECT_EQ(caption, u"EDIT Record #1"_s);
}

TEST_F(EnglishMessages, InRussianTheSameCommandsShowTheirRussianTexts)
{
    runEveryCommand();
    const QStringList texts = shown();
    EXPECT_TRUE(texts.contains(u"Сохранить ...\\new.npc?"_s));
    EXPECT_TRUE(texts.contains(u"*.npc|*.npc|все файлы (*.*)|*.*"_s));
    EXPECT_TRUE(texts.contains(u"CORVANE - CURRENT TYPE: BUKA: АВ. SAVE AS..."_s));
    EXPECT_TRUE(texts.contains(u"Файл "_s + QDir::toNativeSeparators(path(u"057.npc"_s))
                               + u" изменён на диске после открытия или сохранения.\r\nЗаменить его?"_s));
    EXPECT_TRUE(texts.contains(u"Файл "_s + QDir::toNativeSeparators(path(u"057.edt"_s)) + u" не найден!\r\n Возможно он был перемещен или удален"_s));
    EXPECT_TRUE(texts.contains(u"File "_s + QDir::toNativeSeparators(path(u"057.edt"_s)) + u" < 480bytes\r\nOne message have size 480 bytes"_s));
    EXPECT_EQ(caption, u"EDIT Record #1"_s);
}

} // namespace
