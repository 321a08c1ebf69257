// The characters' phrases through corvane-tool: the list, the translators' round trip (PO,
// CSV, the .edt.json list) in both encodings, refusals with the source's line, and faults
// of the files written and read.

#include "cli/tool_runner.h"
#include "support/npc_bytes.h"
#include "support/qstring_print.h"

#include "speech/phrase_codec.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Checks the phrases commands of corvane-tool by building EDT files in memory, running the tool on
// them in the test's folder and comparing exit status, output lines and file bytes. edtOf encodes
// the messages, randomTexts supplies repeatable contents, and copiedTranslation plays the
// translator between export and import. The tests of refused imports and failed writes list the
// folder with entries before the run and compare the list afterwards, so a stray temporary file
// counts as a failure just like a changed target. Expected bytes come from the codec's own
// encodeMessage, so the tests bear on the tool's handling of files more than on the codec.
QByteArray edtOf(const QStringList& texts, PhraseEncoding encoding, int messageBytes = 480)
{
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += encodeMessage(text, encoding, messageBytes);
    return bytes;
}

QStringList randomTexts(PhraseEncoding encoding, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    // Both sets hold quotes, commas, backslashes and newlines, which one format or another has to
    // escape or quote. The Russian set stays within Windows-1251; the other adds letters beyond
    // it.
    const QString alphabet = encoding == PhraseEncoding::Russian
                                 ? u"abz XY09!?\",.\\\nабвгдеёжзийклмнопрстуфхцчшщъыьэюяАЯЁ№—«»"_s
                                 : u"abz XY09!?\",.\\\nабвгдеёжзийАЯЁ№—«»üßéç漢字ÆŁ"_s;
    QStringList texts;
    for (int m = 0; m < count; ++m) {
        QString text;
        // Messages 2, 7, 12 and so on are empty, to carry empty entries through the formats. The
        // others have 0 to 239 characters, 239 being the most that a 480-byte message takes.
        const int length = m % 5 == 2 ? 0 : int(random.bounded(240));
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        texts.append(text);
    }
    return texts;
}

// Fills every empty msgstr with its msgid, as a translator who copies the source would.
QByteArray copiedTranslation(const QByteArray& po)
{
    QString out;
    QString id;
    for (const QString& line : QString::fromUtf8(po).split(u'\n')) {
        // For msgid "Hi" this turns msgstr "" into msgstr "Hi": mid(6) drops the keyword and its
        // space, and continuation lines gathered in id come along. A header entry, with its empty
        // msgid, gets an empty msgstr again, so the lines below it still fit.
        if (line == u"msgstr \"\""_s && !id.isEmpty()) {
            out += u"msgstr "_s + id.mid(6) + u'\n';
            // Cleared so that quoted lines after this msgstr are copied as they stand and not
            // gathered as part of the source text.
            id.clear();
            continue;
        }
        if (line.startsWith(u"msgid "))
            id = line;
        else if (line.startsWith(u'"') && id.startsWith(u"msgid"))
            id += u'\n' + line;
        out += line + u'\n';
    }
    return out.toUtf8();
}

class PhrasesTool : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // The ru and utf16 folders are named like the values of --encoding, which lets the round
        // trip use one string for both. ru also serves the script test as a folder without
        // phrases.
        for (const QString& sub : {u"ru"_s, u"utf16"_s, u"speech"_s})
            ASSERT_TRUE(QDir().mkpath(path(sub)));
    }
    QStringList entries() const
    {
        // Hidden names are included because a temporary file could have one. Subfolders appear by
        // name alone, without their contents.
        return QDir(path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(PhrasesTool, ListsTheMessagesOfEachFile)
{
    const QString a = file(u"057.edt"_s, edtOf({u"Привет!"_s, QString(), u"Две\nстроки"_s}, PhraseEncoding::Russian));
    // Messages of 320 bytes instead of 480, with no option to say so: the tool has to find the
    // size itself.
    const QString b = file(u"civ01.edt"_s, edtOf({u"Hi"_s}, PhraseEncoding::Russian, 320));
    const ToolRun one = runTool({u"phrases"_s, a});
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.outLines(), (QStringList{u"0\tПривет!"_s, u"1\t"_s, u"2\tДве\\nстроки"_s}));
    const ToolRun two = runTool({u"phrases"_s, a, b});
    EXPECT_EQ(two.outLines(), (QStringList{u"==> "_s + a + u" <=="_s, u"0\tПривет!"_s, u"1\t"_s, u"2\tДве\\nстроки"_s,
                                           QString(), u"==> "_s + b + u" <=="_s, u"0\tHi"_s}));

    // The English edition's units read as the Russian edition's: said so, with the way out.
    const QString english = file(u"058.edt"_s, edtOf({u"naïve Ω"_s}, PhraseEncoding::Utf16));
    const ToolRun wrong = runTool({u"phrases"_s, english});
    EXPECT_EQ(wrong.exitCode, 2);
    // The message names unit 6 because the units before it pass as Windows-1251 codes, even the
    // one for ï. The stored unit is one above the character's code: Ω is U+03A9 and reads as
    // 0x03AA.
    EXPECT_EQ(wrong.errLines(), QStringList{u"corvane-tool: "_s + english
                                            + u": message 0, unit 6 (0x03AA) is not a Windows-1251 code: not the "
                                              u"Russian edition's text (try --encoding utf16)"_s});
    const ToolRun right = runTool({u"phrases"_s, english, u"--encoding"_s, u"utf16"_s});
    EXPECT_EQ(right.outLines(), QStringList{u"0\tnaïve Ω"_s});
}

TEST_F(PhrasesTool, RoundTripsAreExactInBothEncodings)
{
    for (const auto& [encoding, name] : {std::pair{PhraseEncoding::Russian, u"ru"_s}, std::pair{PhraseEncoding::Utf16, u"utf16"_s}}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray original = edtOf(randomTexts(encoding, 90, name.size()), encoding);
        const QString edt = file(name + u"/057.edt"_s, original);
        const QStringList enc{u"--encoding"_s, name};

        // .edt -> PO -> (translated by copying) -> a blank .edt of as many messages -> the same bytes.
        const QString po = path(name + u"/057.po"_s);
        const ToolRun exported = runTool(QStringList{u"phrases"_s, u"export"_s, edt, u"--output"_s, po} + enc);
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        writeFile(po, copiedTranslation(readFile(po)));
        // The zero-filled file gives the import its number of messages and none of their text, so
        // a match below means that the text came out of the PO file.
        const QString blank = file(name + u"/blank.edt"_s, QByteArray(original.size(), '\0'));
        const QString back = path(name + u"/back.edt"_s);
        const ToolRun imported = runTool(QStringList{u"phrases"_s, u"import"_s, po, u"--into"_s, blank, u"--output"_s, back} + enc);
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(readFile(back), original);
        // With --output given, the --into file serves as a pattern and must stay as it was.
        EXPECT_EQ(readFile(blank), QByteArray(original.size(), '\0'));

        // .edt -> .edt.json -> a new .edt -> the same bytes; and the JSON back again the same.
        const QString json = path(name + u"/057.edt.json"_s);
        ASSERT_EQ(runTool(QStringList{u"phrases"_s, u"export"_s, edt, u"--format"_s, u"json"_s, u"--output"_s, json} + enc).exitCode, 0);
        // The target does not exist yet: from the JSON list the import makes a new file, where the
        // PO and CSV imports here start from an existing one. Its folder is made beforehand.
        const QString made = path(name + u"/made/057.edt"_s);
        QDir().mkpath(path(name + u"/made"_s));
        const ToolRun fromJson = runTool(QStringList{u"phrases"_s, u"import"_s, json, u"--into"_s, made} + enc);
        ASSERT_EQ(fromJson.exitCode, 0) << fromJson.err;
        EXPECT_EQ(readFile(made), original);
        const ToolRun again = runTool(QStringList{u"phrases"_s, u"export"_s, made, u"--format"_s, u"json"_s} + enc);
        EXPECT_EQ(again.out.toUtf8(), readFile(json));

        // CSV the same way.
        const QString csv = path(name + u"/057.csv"_s);
        ASSERT_EQ(runTool(QStringList{u"phrases"_s, u"export"_s, edt, u"--format"_s, u"csv"_s, u"--output"_s, csv} + enc).exitCode, 0);
        const QString fromCsv = path(name + u"/csv.edt"_s);
        ASSERT_EQ(runTool(QStringList{u"phrases"_s, u"import"_s, csv, u"--into"_s, blank, u"--output"_s, fromCsv} + enc).exitCode, 0);
        EXPECT_EQ(readFile(fromCsv), original);
    }
}

TEST_F(PhrasesTool, PoCommentsNameTheRecordsBeside)
{
    const QString edt = file(u"057.edt"_s, edtOf({u"zero"_s, u"one"_s, u"two"_s}, PhraseEncoding::Russian));
    // The suffix in capitals checks that the script beside the EDT file is found although its
    // letter case differs.
    file(u"057.NPC"_s, fileWithRecord(4, {{12, 1}, {14, 1}, {15, 2}}));
    const ToolRun run = runTool({u"phrases"_s, u"export"_s, edt, u"--lang"_s, u"en"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QString po = run.out;
    // Messages 1 and 2 are said by record 4 (byte 14 = 1, byte 15 = 2), message 0 by none.
    const qsizetype zero = po.indexOf(u"msgctxt \"057.edt #0\""_s);
    const qsizetype one = po.indexOf(u"msgctxt \"057.edt #1\""_s);
    ASSERT_GT(zero, 0);
    ASSERT_GT(one, zero);
    EXPECT_TRUE(po.mid(0, zero).endsWith(u"#. No record says it.\n"_s)) << po;
    // The stretch between the two msgctxt lines holds the comments of message 1, since comments
    // come before their entry.
    const QString oneComment = po.mid(zero, one - zero);
    EXPECT_TRUE(oneComment.contains(u"#. Record #4: On approach 1 "_s)) << po;
    EXPECT_TRUE(oneComment.contains(u"says phrases 1–2"_s)) << po;
}

TEST_F(PhrasesTool, ImportRefusesWithFileAndLineAndWritesNothing)
{
    const QByteArray original = edtOf({u"раз"_s, u"два"_s}, PhraseEncoding::Russian);
    const QString edt = file(u"057.edt"_s, original);
    const QString po = file(u"de.po"_s, "msgctxt \"057.edt #0\"\nmsgid \"раз\"\nmsgstr \"eins\"\n\n"
                                        "msgctxt \"057.edt #1\"\nmsgid \"два\"\nmsgstr \"zwei über\"\n\n"
                                        "msgctxt \"057.edt #2\"\nmsgid \"\"\nmsgstr \"" + QByteArray(240, 'x') + "\"\n");
    const QStringList before = entries();
    const ToolRun run = runTool({u"phrases"_s, u"import"_s, po, u"--into"_s, edt});
    EXPECT_EQ(run.exitCode, 2);
    // Both faults are reported in one run before the closing line. A 480-byte message has 240
    // two-byte units and 239 of them can carry text, so 240 characters are one too many.
    EXPECT_EQ(run.errLines(), (QStringList{u"corvane-tool: "_s + po + u": line 7: message 1: “ü” (U+00FC) is not in Windows-1251"_s,
                                           u"corvane-tool: "_s + po + u": line 11: message 2: too long: 240 characters, 239 fit"_s,
                                           u"corvane-tool: nothing written"_s}));
    EXPECT_EQ(readFile(edt), original);
    EXPECT_EQ(entries(), before);
    // Once the long one is cut, the character alone is refused, and still nothing is written.
    writeFile(po, QByteArray(readFile(po)).replace(QByteArray(240, 'x'), "drei"));
    const ToolRun again = runTool({u"phrases"_s, u"import"_s, po, u"--into"_s, edt});
    EXPECT_EQ(again.errLines(), (QStringList{u"corvane-tool: "_s + po + u": line 7: message 1: “ü” (U+00FC) is not in Windows-1251"_s,
                                             u"corvane-tool: nothing written"_s}));
    EXPECT_EQ(readFile(edt), original);
    // In the other editions' units it is a character like any other.
    const QString english = file(u"058.edt"_s, edtOf({u"one"_s, u"two"_s}, PhraseEncoding::Utf16));
    // The msgctxt lines name the EDT file, so they follow the change of target. The msgids still
    // hold the Russian texts, and the import is expected to succeed although the target's messages
    // read "one" and "two".
    writeFile(po, QByteArray(readFile(po)).replace("057.edt", "058.edt"));
    const ToolRun utf16 = runTool({u"phrases"_s, u"import"_s, po, u"--into"_s, english, u"--encoding"_s, u"utf16"_s});
    EXPECT_EQ(utf16.exitCode, 0) << utf16.err;
    EXPECT_EQ(readFile(english), edtOf({u"eins"_s, u"zwei über"_s, u"drei"_s}, PhraseEncoding::Utf16));
}

TEST_F(PhrasesTool, BadArguments)
{
    const QString edt = file(u"057.edt"_s, edtOf({u"a"_s}, PhraseEncoding::Russian));
    const struct {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{u"phrases"_s, edt, u"--encoding"_s, u"koi8"_s}, u"corvane-tool: phrases: --encoding takes ru or utf16, not \"koi8\""_s},
        {{u"phrases"_s, u"export"_s, edt, u"--format"_s, u"xliff"_s}, u"corvane-tool: phrases: --format takes po, csv or json, not \"xliff\""_s},
        {{u"phrases"_s, u"export"_s, edt, edt, u"--format"_s, u"json"_s},
         u"corvane-tool: phrases: --format json takes one EDT file (it writes its .edt.json list)"_s},
        {{u"phrases"_s, u"import"_s, edt}, u"corvane-tool: phrases: import needs --into EDT"_s},
        {{u"phrases"_s, edt, u"--into"_s, edt}, u"corvane-tool: phrases: --output, --into and --format belong to export and import"_s},
        {{u"script"_s, edt, u"--encoding"_s, u"ru"_s}, u"corvane-tool: script: --encoding goes with --speech"_s},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(u' ');
        // value(0) gives an empty text when nothing was printed, so such a case fails here instead
        // of reading past the list. Usage lines may follow the first.
        EXPECT_EQ(run.errLines().value(0), c.error);
    }
}

TEST_F(PhrasesTool, ScriptQuotesThePhrases)
{
    QByteArray npc = fileWithRecord(2, {{4, 1}, {14, 1}, {15, 2}});
    file(u"speech/057.Edt"_s, edtOf({u"zero"_s, u"one \"1\""_s}, PhraseEncoding::Russian));
    const QString npcFile = file(u"057.npc"_s, npc);
    const ToolRun run = runTool({u"script"_s, npcFile, u"--speech"_s, path(u"speech"_s), u"--lang"_s, u"en"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ToolRun plain = runTool({u"script"_s, npcFile, u"--lang"_s, u"en"_s});
    ASSERT_EQ(run.outLines().size(), plain.outLines().size());
    // The tab in the pattern keeps records 20 to 29 from matching.
    const qsizetype at = plain.outLines().indexOf(plain.outLines().filter(u"Record #2\t"_s).value(0));
    ASSERT_GE(at, 0);
    // The EDT file ends at message 1, so phrase 2 is reported as not there instead of failing the
    // run. Quotes inside a phrase are printed unescaped.
    EXPECT_EQ(run.outLines()[at], plain.outLines()[at] + u"\t1 \"one \"1\"\"; 2 (not in 057.Edt)"_s);
    // A file named itself serves every NPC file given.
    const ToolRun named = runTool({u"script"_s, npcFile, u"--speech"_s, path(u"speech/057.Edt"_s), u"--lang"_s, u"en"_s});
    EXPECT_EQ(named.out, run.out);
    // A folder without the file: the rules alone.
    const ToolRun none = runTool({u"script"_s, npcFile, u"--speech"_s, path(u"ru"_s), u"--lang"_s, u"en"_s});
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, plain.out);
}

#ifdef Q_OS_UNIX
TEST_F(PhrasesTool, WriteFaultsLeaveTheOldFilesWhole)
{
    const QByteArray original = edtOf(randomTexts(PhraseEncoding::Russian, 40, 9), PhraseEncoding::Russian);
    const QString edt = file(u"057.edt"_s, original);
    const QString po = path(u"057.po"_s);
    ASSERT_EQ(runTool({u"phrases"_s, u"export"_s, edt, u"--output"_s, po}).exitCode, 0);
    // The added mark makes the import differ from the old file; otherwise an unchanged target
    // would prove nothing. It also makes the PO file differ from a fresh export, which the export
    // check below relies on.
    writeFile(po, copiedTranslation(readFile(po)).replace("msgstr \"", "msgstr \"!"));
    const QStringList before = entries();

    // A full disk while the phrases are written: the old file stays, nothing is left beside it.
    ToolRunOptions full;
    // Writing stops at 1000 bytes. With SIGXFSZ ignored the process gets EFBIG from the write
    // instead of being killed, so it can still report the error and clean up.
    full.childSetup = [] {
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    };
    const ToolRun run = runToolWithOptions({u"phrases"_s, u"import"_s, po, u"--into"_s, edt}, full);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errLines(), QStringList{u"corvane-tool: "_s + edt + u": cannot write the file: file too large"_s});
    EXPECT_EQ(readFile(edt), original);
    EXPECT_EQ(entries(), before);

    // The export the same.
    const QByteArray oldPo = readFile(po);
    const ToolRun exported = runToolWithOptions({u"phrases"_s, u"export"_s, edt, u"--output"_s, po}, full);
    EXPECT_EQ(exported.exitCode, 2);
    EXPECT_EQ(readFile(po), oldPo);
    EXPECT_EQ(entries(), before);

    // FIFOs are refused without waiting, as source and as phrase file.
    const QString fifo = path(u"pipe.po"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const ToolRun piped = runTool({u"phrases"_s, u"import"_s, fifo, u"--into"_s, edt});
    EXPECT_EQ(piped.errLines(), QStringList{u"corvane-tool: "_s + fifo + u": cannot read the file: not a regular file (a FIFO)"_s});
    const QString fifoEdt = path(u"pipe.edt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoEdt).constData(), 0600), 0);
    const ToolRun into = runTool({u"phrases"_s, u"import"_s, po, u"--into"_s, fifoEdt});
    EXPECT_EQ(into.exitCode, 2);
    EXPECT_EQ(into.errLines(), QStringList{u"corvane-tool: "_s + fifoEdt + u": cannot read the file: not a regular file (a FIFO)"_s});
    EXPECT_EQ(readFile(edt), original);
}
#endif

} // namespace
