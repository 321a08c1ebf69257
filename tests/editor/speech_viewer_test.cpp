/*
 * Drives the speech viewer, which shows one message of an .edt file beside the open document.
 * Ticking it asks for a file, and the filter entry chosen there sets SpeechKind and with it the
 * message size. The message number then comes from the two step buttons or from byte 14 of the
 * record while that field is hovered or marked, and Read_EDT turns number and file into text. The
 * file is looked up again for later reads, so the tests can remove or replace it while the viewer
 * is on.
 */
#include "support/corvane_fixture.h"
#include "support/matchers.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using namespace testing_npc;

namespace {

// One .edt message of `size` bytes: each character as its code + 1 and a zero byte.
QByteArray edtMessage(const QString& latin, int size)
{
    // 'M' (4D) becomes 4E 00. The rest is filled with zero bytes, so "Message 0" takes 18 bytes of
    // 480 and 462 zeros follow. The text must fit in `size`: a longer one gets no filling and is
    // not cut, which would shift the messages after it.
    QByteArray m;
    for (const QChar c : latin) {
        m.append(static_cast<char>(c.unicode() + 1));
        m.append('\0');
    }
    m.append(QByteArray(size - m.size(), '\0'));
    return m;
}

QByteArray edtFile(int messages, int size = 480)
{
    // Message n starts at n * size and names its own number, so a read from a wrong offset shows
    // up in the text.
    QByteArray f;
    for (int n = 0; n < messages; ++n)
        f += edtMessage(u"Message "_s + QString::number(n), size);
    return f;
}

class SpeechViewer : public CorvaneFixture {
protected:
    // Full path of the four-message speech file, 4 * 480 = 1920 bytes, next to the document it is
    // named after.
    QString edt;

    void SetUp() override
    {
        // Record 1 names message 2. Record 2 starts at offset 32, so its byte 14 is at 32 + 13.
        // Record 3 stays all zero and serves as the empty record.
        QByteArray npc = fileWithRecord(1, {{14, 2}, {15, 1}});
        npc[32 + 13] = '\xFF'; // record 2: says nothing
        npc[32 + 14] = 1;
        open(writeNpc(u"057.npc"_s, npc));
        edt = writeNpc(u"057.edt"_s, edtFile(4));
    }

    void tick(const QString& file, int entry = 1)
    {
        // The answer must be queued first, because setCheck(true) opens the dialog at once. The
        // viewer has to be off before this, or there is no change to react to.
        platform.openAnswers.push_back(FakePlatform::chosen(file, entry));
        corvane.setCheck(true);
    }
};

TEST_F(SpeechViewer, TickingPresetsTheSpeechFileOfTheOpenDocument)
{
    tick(edt);
    ASSERT_EQ(platform.openRequests.size(), 2);
    // Request 0 was the document's own open dialog in SetUp.
    const FileDialogRequest& r = platform.openRequests[1];
    EXPECT_EQ(r.title, u"CORVANE - OPEN \"EDT\" FILE..."_s);
    EXPECT_EQ(r.fileName, u"057.edt"_s);
    EXPECT_EQ(r.selectedEntry, 1);
    EXPECT_TRUE(r.fileMustExist);
    ASSERT_EQ(filterEntries(r.filter).size(), 4);
    EXPECT_EQ(filterEntries(r.filter)[1].description, u"Диалоги гражданских"_s);
    EXPECT_EQ(filterEntries(r.filter)[1].pattern, u"*edt"_s);
    EXPECT_EQ(filterEntries(r.filter)[3].description, u"Комменнтарии НПЦ (<D_+3num>.edt)"_s);

    EXPECT_EQ(corvane.speech.SpeechKind, 1);
    EXPECT_TRUE(corvane.speech.Com1_Enabled);
    EXPECT_TRUE(corvane.speech.Com2_Enabled);
    EXPECT_EQ(corvane.speech.L_Edt, u"Message 0"_s);

    // A new, unsaved document has no file to name the speech file after.
    corvane.setCheck(false);
    corvane.nNew_Click();
    tick(edt);
    EXPECT_TRUE(platform.openRequests.last().fileName.isEmpty());
}

TEST_F(SpeechViewer, TheFilterEntryChoosesTheKind)
{
    // Pairs of filter entry and resulting kind: entries 2 and 3 share kind 3, whose messages are
    // 320 bytes long, not 480.
    const std::pair<int, int> entries[] = {{1, 1}, {2, 3}, {3, 3}, {4, 4}};
    const QString civilian = writeNpc(u"civ.edt"_s, edtFile(3, 320));
    for (const auto& [entry, kind] : entries) {
        tick(kind == 3 ? civilian : edt, entry);
        EXPECT_EQ(corvane.speech.SpeechKind, kind) << entry;
        EXPECT_EQ(corvane.speech.L_Edt, u"Message 0"_s);
        // With 480 instead of 320 this step would land 160 bytes into message 1, among its filling
        // zeros, and show no text.
        corvane.Com2_Click();
        EXPECT_EQ(corvane.speech.L_Edt, u"Message 1"_s) << entry; // the message size follows the kind
        corvane.setCheck(false);
        EXPECT_EQ(corvane.speech.SpeechKind, 0);
        EXPECT_EQ(corvane.speech.L_Message(), u"0"_s);
        EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());
        EXPECT_FALSE(corvane.speech.Com2_Enabled);
    }
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SpeechViewer, AShortFileBringsANote)
{
    // 300 bytes is less than one message of either size, so each entry must bring the note with
    // its own size.
    const QString small = writeNpc(u"small.edt"_s, QByteArray(300, '\0'));
    const std::pair<int, QString> cases[] = {{1, u"480"_s}, {4, u"480"_s}, {2, u"320"_s}, {3, u"320"_s}};
    for (const auto& [entry, size] : cases) {
        platform.messages.clear();
        tick(small, entry);
        ASSERT_EQ(platform.messages.size(), 1) << entry;
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(platform.messages[0].title, u"NOTE!"_s);
        EXPECT_EQ(platform.messages[0].text,
                  u"File "_s + QDir::toNativeSeparators(small) + u" < "_s + size + u"bytes\r\nOne message have size "_s + size + u" bytes"_s);
        EXPECT_TRUE(corvane.speech.Check_Value); // accepted after the note
        corvane.setCheck(false);
    }
    platform.messages.clear();
    // Exactly one message is enough: the note is for files strictly shorter than that.
    tick(writeNpc(u"enough.edt"_s, QByteArray(320, '\0')), 2);
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SpeechViewer, ACancelledDialogLeavesTheViewerOff)
{
    platform.openAnswers.push_back(FakePlatform::cancelled());
    corvane.setCheck(true);
    EXPECT_FALSE(corvane.speech.Check_Value);
    EXPECT_EQ(corvane.speech.SpeechKind, 0);
    EXPECT_FALSE(corvane.speech.Com1_Enabled);
}

TEST_F(SpeechViewer, SteppingBeepsAtBothEnds)
{
    tick(edt);
    corvane.Com1_Click();
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(corvane.speech.L_Message(), u"0"_s);
    for (int n = 1; n <= 3; ++n)
        corvane.Com2_Click();
    EXPECT_EQ(corvane.speech.L_Message(), u"3"_s);
    EXPECT_EQ(corvane.speech.L_Edt, u"Message 3"_s);
    corvane.Com2_Click(); // message 3 is the last whole one
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_EQ(corvane.speech.L_Message(), u"3"_s);
    corvane.Com1_Click();
    EXPECT_EQ(corvane.speech.L_Edt, u"Message 2"_s);
}

TEST_F(SpeechViewer, ByteFourteenDrivesTheViewer)
{
    tick(edt);
    corvane.setSlider(1);
    corvane.cellMouseMove(14);
    EXPECT_EQ(corvane.speech.L_Message(), u"2"_s);
    EXPECT_EQ(corvane.speech.L_Edt, u"Message 2"_s);

    // A record change with byte 14 highlighted reads the new record's message number.
    corvane.setSlider(2);
    EXPECT_EQ(corvane.speech.L_Edt, u"Игнорируетя"_s);
    EXPECT_EQ(corvane.speech.L_Message(), u"-1"_s);
    corvane.Com2_Click(); // from -1 on to message 0
    EXPECT_EQ(corvane.speech.L_Message(), u"0"_s);
    EXPECT_EQ(corvane.speech.L_Edt, u"Message 0"_s);

    // An empty record empties the text, whether or not the viewer is on.
    corvane.setSlider(3);
    EXPECT_EQ(corvane.grid.L_Info_User, u"Bad record"_s);
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());
    corvane.setCheck(false);
    // A marker text, so that the empty pane below proves the hover cleared it and not the
    // unticking before.
    corvane.speech.L_Edt = u"x"_s;
    corvane.cellMouseMove(14);
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());

    // With the viewer off, byte 14 does not touch the message number.
    corvane.setSlider(1);
    corvane.cellMouseMove(14);
    EXPECT_EQ(corvane.speech.L_Message(), u"0"_s);
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());
}

TEST_F(SpeechViewer, AMessageBeyondTheFileShowsNothing)
{
    tick(edt);
    // Message 100 would start at 100 * 480 = 48000, far past the 1920 bytes of this file. That
    // empties the text but is no error: the viewer stays on and no box appears.
    corvane.speech.message = 100;
    corvane.Read_EDT();
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());
    EXPECT_TRUE(corvane.speech.Check_Value);
    EXPECT_TRUE(platform.messages.isEmpty());

    // Far beyond 16-bit positions, a long enough file still reads.
    const QString longFile = writeNpc(u"long.edt"_s, edtFile(120));
    corvane.setCheck(false);
    tick(longFile);
    corvane.speech.message = 100;
    corvane.Read_EDT();
    EXPECT_EQ(corvane.speech.L_Edt, u"Message 100"_s);
}

TEST_F(SpeechViewer, ByteFourteenNamingAMessageBeyondTheFileEmptiesThePane)
{
    QByteArray npc = fileWithRecord(1, {{14, 2}, {15, 1}});
    npc[32 + 13] = '\xC8'; // record 2: message 200, beyond the four of the file
    npc[32 + 14] = 1;
    open(writeNpc(u"058.npc"_s, npc));
    tick(edt);
    corvane.setSlider(1);
    // The mark on byte 14 is what makes the record change below read the new message number.
    corvane.cellClick(14);
    ASSERT_EQ(corvane.speech.L_Edt, u"Message 2"_s);
    corvane.setSlider(2);
    // The number is kept although 200 * 480 = 96000 lies beyond the file; only the text is
    // emptied.
    EXPECT_EQ(corvane.speech.L_Message(), u"200"_s);
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());

    // A speech file that has gone shows nothing either.
    corvane.setSlider(1);
    ASSERT_EQ(corvane.speech.L_Edt, u"Message 2"_s);
    ASSERT_TRUE(QFile::remove(edt));
    // Read_EDT passes over a missing file silently, unlike a press of the step button, which
    // reports it.
    corvane.Read_EDT();
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SpeechViewer, TheDialogStartsInTheDocumentsFolder)
{
    QDir(dir.path()).mkdir(u"sub"_s);
    open(writeNpc(u"sub/057.npc"_s, fileWithRecord(1, {{14, 2}})));
    tick(edt);
    // The folder and name come from the document, not from the file picked, which lies one folder
    // up.
    EXPECT_EQ(platform.openRequests.last().folder, path(u"sub"_s));
    EXPECT_EQ(platform.openRequests.last().fileName, u"057.edt"_s);
}

TEST_F(SpeechViewer, AVanishedFileSwitchesTheViewerOff)
{
    tick(edt);
    ASSERT_TRUE(QFile::remove(edt));
    // The step button looks for the file before it moves on, and its absence resets kind, number
    // and text.
    corvane.Com2_Click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(platform.messages[0].title, u"ERROR"_s);
    EXPECT_EQ(platform.messages[0].text,
              u"Файл "_s + QDir::toNativeSeparators(edt) + u" не найден!\r\n Возможно он был перемещен или удален"_s);
    EXPECT_FALSE(corvane.speech.Check_Value);
    EXPECT_EQ(corvane.speech.SpeechKind, 0);
    EXPECT_EQ(corvane.speech.L_Message(), u"0"_s);
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());
}

TEST_F(SpeechViewer, AReadingErrorIsReportedAndSwitchesTheViewerOff)
{
    tick(edt);
    corvane.speech.message = 1;
    // The path now names something that exists but cannot be read as a file.
    ASSERT_TRUE(QFile::remove(edt));
    // A folder of the same name passes a check for existence but fails to open, which leads to the
    // reading error instead of the "not found" one.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"057.edt"_s));
    corvane.Read_EDT();
    EXPECT_THAT(platform.messages, ElementsAre(ShownMessage(MessageIcon::Critical, u"ERROR"_s, u"Ошибка во время чтения файла\r\n"_s + QDir::toNativeSeparators(edt))));
    EXPECT_FALSE(corvane.speech.Check_Value);
    // The number was set to 1 above, so 0 here shows a real reset.
    EXPECT_EQ(corvane.speech.L_Message(), u"0"_s);
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());
}

TEST_F(SpeechViewer, OpenAndNewEmptyTheTextAndKeepTheViewer)
{
    tick(edt);
    ASSERT_FALSE(corvane.speech.L_Edt.isEmpty());
    // A new document empties only the text; the viewer stays ticked with its kind, without another
    // dialog.
    corvane.nNew_Click();
    EXPECT_TRUE(corvane.speech.L_Edt.isEmpty());
    EXPECT_TRUE(corvane.speech.Check_Enabled);
    EXPECT_TRUE(corvane.speech.Check_Value);
    EXPECT_EQ(corvane.speech.SpeechKind, 1);
}

} // namespace
