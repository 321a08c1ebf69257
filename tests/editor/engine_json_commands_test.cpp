// File > Import engine JSON... and Export engine JSON...: the window logic over the scripted
// platform and real files.

#include "support/corvane_fixture.h"
#include "support/language_scope.h"
#include "support/qstring_print.h"

#include "formats/engine_json.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include "support/child_process.h"

#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Supplies real files in the test folder and queues the dialog answers that the two menu commands
// will consume.
class EngineJsonCommands : public CorvaneFixture {
protected:
    QString writeText(const QString& name, const QByteArray& text)
    {
        const QString p = path(name);
        EXPECT_TRUE(testing_npc::writeFile(p, text));
        return p;
    }
    // Suits imports that reach the open dialog. If the save prompt is cancelled first, the queued
    // answer would stay behind for the next dialog.
    void import(const QString& json)
    {
        platform.openAnswers.push_back(FakePlatform::chosen(json));
        corvane.nImportEngine_Click();
    }
    // Returns the bytes the export wrote. It expects the command to reach the save dialog;
    // otherwise the queued answer remains and allAnswersUsed() fails.
    QByteArray exported(const QString& name)
    {
        const QString p = path(name);
        platform.saveAnswers.push_back(FakePlatform::chosen(p));
        corvane.nExportEngine_Click();
        return testing_npc::readFile(p);
    }
};

// Holds a // line, which plain JSON does not allow, so the import has to accept comments. The two
// entries use different record indexes, which shows whose records were taken.
const QByteArray TwoCharacters = R"([
    // two of them
    {"profile": "LYNX", "records": [{"index": 0, "quoteNum": 5}]},
    {"profile": "BLOOD", "records": [{"index": 1, "quoteNum": 9, "triggerSelf": true, "triggerRecord": 2}]}
])";

// A Ja2Ub file whose record `index` holds the engine's defaults but for these (offset, byte) pairs.
QByteArray fileWith(int index, std::initializer_list<std::pair<int, int>> changes)
{
    // Offsets count from 0 within the record's 28 field bytes, so offset 13 is byte 14. The
    // record's last four bytes and all the other records stay zero.
    QByteArray bytes(npc::FileSize, '\0');
    QByteArray fields = QByteArray::fromHex("00000000FFFFFFFFFF00FF0000FFFFFFFFFFFF00FFFF0000FFFF0000");
    for (const auto& [at, value] : changes)
        fields[at] = char(value);
    // Puts 28 bytes in place of 28, which keeps the file size; record index 3 starts at 32 * 3 =
    // 96.
    bytes.replace(32 * index, 28, fields);
    return bytes;
}

TEST_F(EngineJsonCommands, ImportAsksWhichCharacterOfSeveral)
{
    // The answer is a position in the offered list: 0 picks LYNX, whose quoteNum 5 lands at offset
    // 13.
    platform.itemAnswers.push_back(0);
    import(writeText(u"scripts.json"_s, TwoCharacters));
    ASSERT_EQ(platform.itemRequests.size(), 1);
    EXPECT_EQ(platform.itemRequests[0], QStringList({u"LYNX"_s, u"BLOOD"_s}));
    EXPECT_EQ(platform.openRequests.value(0).filter.section(u'|', 0, 1), u"*.json|*.json"_s);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(corvane.Document.bytes().toHex(), fileWith(0, {{13, 5}}).toHex());
}

TEST_F(EngineJsonCommands, ImportOfOneOfSeveralAndOfTheOnlyOne)
{
    platform.itemAnswers.push_back(1);
    import(writeText(u"scripts.json"_s, TwoCharacters));
    EXPECT_TRUE(platform.messages.isEmpty());
    ASSERT_TRUE(corvane.hasDocument());
    // BLOOD's entry sets three bytes: quoteNum 9 at offset 13, triggerSelf as 1 at 17 and
    // triggerRecord 2 at 18. The record of LYNX must not appear.
    EXPECT_EQ(corvane.Document.bytes().toHex(), fileWith(1, {{13, 9}, {17, 1}, {18, 2}}).toHex());
    EXPECT_TRUE(corvane.Document.isUntitled());
    EXPECT_TRUE(corvane.Document.hasUnsavedChanges());
    // The imported document counts as unsaved, yet there is no earlier state for Undo to return
    // to.
    EXPECT_FALSE(corvane.Document.canUndo());

    // Another import asks about the unsaved one first; Cancel keeps it.
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    const QString one = writeText(u"one.json"_s, R"([{"profile": "GRIZZLY", "records": [{"index": 3, "quoteNum": 1}]}])");
    // Clicked directly instead of through the helper: Cancel ends the command before the open
    // dialog, so no file may be queued.
    corvane.nImportEngine_Click();
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(corvane.Document.bytes().toHex(), fileWith(1, {{13, 9}, {17, 1}, {18, 2}}).toHex());

    // No: the one character of the file comes in without a question.
    platform.messageAnswers.push_back(MessageAnswer::No);
    import(one);
    // Still the one request from the first import, as a file with a single character needs no
    // choice.
    EXPECT_EQ(platform.itemRequests.size(), 1);
    EXPECT_EQ(corvane.Document.bytes().toHex(), fileWith(3, {{13, 1}}).toHex());
    EXPECT_TRUE(platform.allAnswersUsed());
}

// Saving an imported script proposes its character's file name; a document of another origin
// proposes none, and a saved one names its own file.
TEST_F(EngineJsonCommands, SavingAnImportedScriptProposesTheCharactersFileName)
{
    const QString skyrider = writeText(u"sky.json"_s, R"([{"profile": "SKYRIDER", "records": [{"index": 0, "quoteNum": 1}]}])");
    const QString lynx = writeText(u"lynx.json"_s, R"([{"profile": "LYNX", "records": [{"index": 0, "quoteNum": 1}]}])");
    struct Case {
        QString json;
        QString proposed;
    };
    for (const Case& c : {Case{skyrider, u"097.npc"_s}, Case{lynx, u"002.npc"_s}}) {
        SCOPED_TRACE(c.proposed.toStdString());
        if (corvane.hasDocument())
            platform.messageAnswers.push_back(MessageAnswer::No); // the one before is not saved
        import(c.json);
        ASSERT_TRUE(corvane.Document.isUntitled());
        platform.saveAnswers.push_back(FakePlatform::cancelled());
        corvane.nSaveas_Click();
        ASSERT_FALSE(platform.saveRequests.isEmpty());
        EXPECT_EQ(platform.saveRequests.constLast().fileName, c.proposed);
    }

    // Saved, the document is its file; File > New proposes nothing of the import.
    platform.saveAnswers.push_back(FakePlatform::chosen(path(u"002.npc"_s)));
    corvane.nSaveas_Click();
    EXPECT_FALSE(corvane.Document.isUntitled());
    corvane.nNew_Click();
    platform.saveAnswers.push_back(FakePlatform::cancelled());
    corvane.nSaveas_Click();
    EXPECT_TRUE(platform.saveRequests.constLast().fileName.isEmpty());
}

TEST_F(EngineJsonCommands, ARefusedImportListsWhyAndKeepsTheDocument)
{
    const QByteArray original = fileWith(0, {{13, 4}});
    open(writeNpc(u"057.npc"_s, original));
    // 300 does not fit in a byte. The message must name the profile, the record, the field and the
    // range, and the open file must stay as it was.
    const QString bad = writeText(u"bad.json"_s, R"([{"profile": "LYNX", "records": [{"index": 0, "quoteNum": 300}]}])");
    import(bad);
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text,
              u"Файл bad.json не принят:\r\nprofile LYNX: record 0: \"quoteNum\" is 300, outside 0..255"_s);
    EXPECT_EQ(corvane.Document.bytes(), original);
    EXPECT_FALSE(corvane.Document.isUntitled());

    // A choice cancelled changes nothing either.
    platform.itemAnswers.push_back(-1);
    import(writeText(u"two.json"_s, TwoCharacters));
    EXPECT_EQ(corvane.Document.bytes(), original);
    EXPECT_TRUE(platform.allAnswersUsed());
}

// The file is read with a progress box; Cancel there changes nothing, and asks nothing more.
TEST_F(EngineJsonCommands, ImportShowsItsProgressAndCancelChangesNothing)
{
    const QByteArray original = fileWith(0, {{13, 4}});
    open(writeNpc(u"057.npc"_s, original));
    QByteArray json = R"([{"profile": "LYNX", "records": [)";
    for (int i = 0; i < 10000; ++i)
        json += QByteArray(i == 0 ? "" : ",") + R"({"index": 0, "quoteNum": 1})";
    json += R"(]}, {"profile": "BLOOD", "records": []}])";
    const QString big = writeText(u"big.json"_s, json);

    // The list of characters first, then the one chosen: Cancel in either.
    for (const int cancelAt : {1, 0}) {
        SCOPED_TRACE(cancelAt);
        platform.progressReports.clear();
        platform.cancelAtReport = cancelAt;
        if (cancelAt == 0)
            platform.itemAnswers.push_back(0);
        import(big);
        EXPECT_FALSE(platform.progressReports.isEmpty());
        EXPECT_LE(*std::max_element(platform.progressReports.begin(), platform.progressReports.end()), 100);
        if (cancelAt == 1) {
            EXPECT_EQ(platform.progressReports.size(), 1);
            EXPECT_EQ(platform.progressLabels.size(), 1);
            EXPECT_TRUE(platform.messages.isEmpty());
            EXPECT_TRUE(platform.itemRequests.isEmpty());
            EXPECT_EQ(corvane.Document.bytes(), original);
        }
    }
    EXPECT_EQ(platform.progressLabels.value(0), u"Чтение big.json..."_s);
    // Without Cancel, LYNX's 9999 repeated indexes are refused: 12 listed, the rest counted.
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].text.endsWith(u"\r\n... и ещё 9987"_s)) << platform.messages[0].text;
    EXPECT_EQ(corvane.Document.bytes(), original);
    EXPECT_TRUE(platform.allAnswersUsed());
}

// An export that cannot be written says why.
TEST_F(EngineJsonCommands, AnExportThatCannotBeWrittenNamesTheReason)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs and RLIMIT_FSIZE are POSIX only";
#else
    open(writeNpc(u"057.npc"_s, fileWith(0, {{13, 4}})));
    const QString fifo = path(u"pipe.json"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    platform.saveAnswers.push_back(FakePlatform::chosen(fifo));
    corvane.nExportEngine_Click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, u"Ошибка во время сохранения файла\r\nэто не файл, а канал (FIFO)"_s);

    // A full disk, in a child that may write 100 bytes a file.
    testing_child::ChildLimits limits;
    limits.fileSizeLimit = 100;
    const QString out = path(u"out.json"_s);
    const testing_child::ChildExit exit = testing_child::runInChild(
        [&] {
            platform.messages.clear();
            platform.saveAnswers.push_back(FakePlatform::chosen(out));
            corvane.nExportEngine_Click();
            return platform.messages.size() == 1
                           && platform.messages[0].text == u"Ошибка во время сохранения файла\r\nфайл слишком большой для предела размера файлов"_s
                       ? 0
                       : 1;
        },
        limits);
    EXPECT_TRUE(exit.exited && exit.code == 0) << exit.code << " signal " << exit.signal;
    EXPECT_FALSE(QFile::exists(out));
#endif
}

TEST_F(EngineJsonCommands, ExportWritesTheDocumentAsOneEntryOfItsCharacter)
{
    // Bytes F5 01 at offsets 26 and 27 are a word with the low byte first, 0x01F5 = 501, which the
    // export writes as turnToFace with a name. The all-zero records are left out, and the number
    // 057 in the file name gives the profile MIGUEL.
    open(writeNpc(u"057.npc"_s, fileWith(2, {{13, 4}, {26, 0xF5}, {27, 0x01}})));
    EXPECT_EQ(exported(u"out.json"_s), QByteArray("[\n    {\n        \"profile\": \"MIGUEL\",\n        \"records\": [\n"
                                                  "            {\"index\": 2, \"quoteNum\": 4, \"actionData\": "
                                                  "{\"turnToFace\": \"BLOOD\"}}\n        ]\n    }\n]\n"));
    EXPECT_EQ(platform.saveRequests.value(0).fileName, u"script-records-NPCs.json"_s);
    EXPECT_TRUE(platform.itemRequests.isEmpty());

    // A document whose name tells no character: the character is chosen.
    corvane.nNew_Click();
    // Position 2 in the list is LYNX. The new document has no filled record, so the entry is
    // written with an empty list.
    platform.itemAnswers.push_back(2);
    EXPECT_EQ(exported(u"new.json"_s),
              QByteArray("[\n    {\n        \"profile\": \"LYNX\",\n        \"records\": []\n    }\n]\n"));
    ASSERT_EQ(platform.itemRequests.size(), 1);
    // The list position equals the character's number, as entry 57 shows.
    EXPECT_EQ(platform.itemRequests[0].size(), 170);
    EXPECT_EQ(platform.itemRequests[0][57], u"057 MIGUEL"_s);
    EXPECT_TRUE(platform.allAnswersUsed());
}

TEST_F(EngineJsonCommands, ExportAsksBeforeLeavingOutUnusedBytesAndRefusesWhatHasNoName)
{
    QByteArray bytes = fileWith(0, {{13, 4}});
    // The engine's JSON has no place for this byte, so exporting would lose it. The user is asked
    // first: No stops before the save dialog, Yes exports without the byte.
    bytes[19] = '\x05'; // byte 20
    open(writeNpc(u"058.npc"_s, bytes));
    platform.messageAnswers.push_back(MessageAnswer::No);
    corvane.nExportEngine_Click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(platform.messages[0].text.startsWith(u"058.npc: Record #1: Byte 20: 05 is not zero"_s))
        << platform.messages[0].text;
    EXPECT_TRUE(platform.saveRequests.isEmpty());

    platform.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(exported(u"out.json"_s), QByteArray("[\n    {\n        \"profile\": \"CARLOS\",\n        \"records\": [\n"
                                                  "            {\"index\": 0, \"quoteNum\": 4}\n        ]\n    }\n]\n"));

    // An approach without a name: told, nothing asked, nothing written.
    open(writeNpc(u"059.npc"_s, fileWith(4, {{11, 40}})));
    // The two questions above are already recorded, so the refusal is counted from here. Index 4
    // and offset 11 appear in its text as Record #5 and Byte 12, both counted from 1.
    const qsizetype before = platform.messages.size();
    corvane.nExportEngine_Click();
    ASSERT_EQ(platform.messages.size(), before + 1);
    EXPECT_EQ(platform.messages.last().text, u"Документ не записать в JSON движка:\r\n059.npc: Record #5: Byte 12: approach "
                                              u"40 has no name in the engine's JSON"_s);
    // The one request is from the export answered with Yes; the refused document never reached the
    // save dialog.
    EXPECT_EQ(platform.saveRequests.size(), 1);
    EXPECT_TRUE(platform.allAnswersUsed());
}

// The records that the game runs otherwise from the JSON than from the NPC file (a fact above
// 368, an interface code the engine's JSON reader does not know) are written with a warning:
// once the file is written, a message lists them, a line per record.
TEST_F(EngineJsonCommands, AfterTheExportTheRecordsTheGameRunsOtherwiseAreListed)
{
    // Record #3: bytes 05-06 fact 400 (0x190); Record #6: bytes 23-24 65002.
    const QByteArray bytes = [] {
        QByteArray b = fileWith(2, {{4, 0x90}, {5, 0x01}});
        b.replace(32 * 5, 28, fileWith(5, {{22, 0xEA}, {23, 0xFD}}).mid(32 * 5, 28));
        return b;
    }();
    const QString npc = writeNpc(u"058.npc"_s, bytes);
    const engine_json::ExportResult expected = engine_json::exportScripts({{u"058.npc"_s, 58, bytes}});
    ASSERT_TRUE(expected.ok());
    ASSERT_EQ(expected.warnings.size(), 2);
    EXPECT_TRUE(expected.warnings[0].startsWith(u"058.npc: Record #3: "_s)) << expected.warnings[0];
    EXPECT_TRUE(expected.warnings[1].startsWith(u"058.npc: Record #6: "_s)) << expected.warnings[1];

    for (const QString& language : {u"ru"_s, u"en"_s}) {
        SCOPED_TRACE(language.toStdString());
        LanguageScope scope(language);
        open(npc);
        platform.messages.clear();
        EXPECT_FALSE(exported(u"out.json"_s).isEmpty());
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
        const QString intro = language == u"ru"_s
                                  ? u"Записано в out.json, но из этого JSON игра выполнит записи не так, как из файла NPC:"_s
                                  : u"Written to out.json, but from this JSON the game runs these records otherwise than from "
                                    u"the NPC file:"_s;
        EXPECT_EQ(platform.messages[0].text, intro + u"\r\n"_s + expected.warnings.join(u"\r\n"_s));
    }

    // Nothing that the game runs otherwise: nothing to tell.
    open(writeNpc(u"057.npc"_s, fileWith(2, {{13, 4}})));
    platform.messages.clear();
    EXPECT_FALSE(exported(u"plain.json"_s).isEmpty());
    EXPECT_TRUE(platform.messages.isEmpty());

    // Not written (the chosen path is a folder): the failure is told, not the warnings.
    open(npc);
    platform.messages.clear();
    QDir(dir.path()).mkdir(u"taken.json"_s);
    EXPECT_TRUE(exported(u"taken.json"_s).isEmpty());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(platform.allAnswersUsed());
}

// Many such records: the first dozen are listed, the rest counted.
TEST_F(EngineJsonCommands, ManyWarningsAreListedUpToADozen)
{
    QByteArray bytes(npc::FileSize, '\0');
    for (int r = 0; r < 20; ++r)
        bytes.replace(32 * r, 28, fileWith(r, {{4, 0x90}, {5, 0x01}}).mid(32 * r, 28));
    open(writeNpc(u"058.npc"_s, bytes));
    EXPECT_FALSE(exported(u"out.json"_s).isEmpty());
    ASSERT_EQ(platform.messages.size(), 1);
    const QStringList lines = platform.messages[0].text.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 1 + 12 + 1);
    EXPECT_TRUE(lines[1].startsWith(u"058.npc: Record #1: "_s)) << lines[1];
    EXPECT_TRUE(lines[12].startsWith(u"058.npc: Record #12: "_s)) << lines[12];
    EXPECT_EQ(lines[13], u"... и ещё 8"_s);
}

} // namespace
