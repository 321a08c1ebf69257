// The language of corvane-tool's texts: --lang, CORVANE_LANG and the locale choose it; without
// any of them the tool prints what it always printed.

#include "cli/tool_runner.h"

#include "language/language.h"
#include "tables/view_lists.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Looks for a character from U+0400 to U+04FF. The sign № lies outside that block, so an English
// line such as "№_1 (01 00)   Glock 17" passes.
bool hasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// The lines of a View list in a language, as this process builds them.
QStringList listIn(const QString& code, ViewList list)
{
    // The language is a setting of the whole test process, so it is put back to the source
    // language before returning; otherwise later lists would depend on the order of the calls. It
    // has no effect on the tool, which runs as its own process.
    EXPECT_TRUE(language::useLanguage(code));
    const QStringList lines = viewListLines(list);
    EXPECT_TRUE(language::useLanguage(language::SourceLanguage));
    return lines;
}

TEST(ToolLanguage, EnglishItemListHas351EnglishLines)
{
    const ToolRun run = runTool({u"--lang"_s, u"en"_s, u"list"_s, u"items"_s});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    const QStringList lines = run.outLines();
    // This has to stop the test on failure, because index 350 is read below.
    ASSERT_EQ(lines.size(), 351);
    EXPECT_EQ(lines, listIn(u"en"_s, ViewList::Items));
    EXPECT_EQ(lines[1], u"№_1 (01 00)   Glock 17"_s);
    // The index equals the item number since the list starts at 0. The code in brackets has its
    // low byte first: 5E 01 is 0x015E, or 350.
    EXPECT_EQ(lines[350], u"№_350 (5E 01)   Unnamed"_s);
    for (const QString& line : lines)
        EXPECT_FALSE(hasCyrillic(line)) << line;
}

TEST(ToolLanguage, WithoutAChoiceTheOutputStaysRussian)
{
    const QStringList russian = listIn(u"ru"_s, ViewList::Items);
    // Checks the reference itself first. If listIn returned the wrong language, the comparisons
    // below would be made against a wrong list.
    ASSERT_EQ(russian[1], u"№_1 (01 00)   Глок 17"_s);
    // runTool takes LANG, LC_* and LANGUAGE away: the tool sees the C locale.
    const std::pair<const char*, QStringList> environments[] = {
        {"no locale", {}},
        {"C", {u"LANG=C"_s}},
        {"C.UTF-8", {u"LC_ALL=C.UTF-8"_s}},
        {"POSIX", {u"LANG=POSIX"_s}},
        {"Russian", {u"LANG=ru_RU.UTF-8"_s}},
        {"German", {u"LANG=de_DE.UTF-8"_s}},
    };
    for (const auto& [name, environment] : environments) {
        const ToolRun run = runTool({u"list"_s, u"items"_s}, environment);
        EXPECT_EQ(run.exitCode, 0) << name;
        EXPECT_EQ(run.err, QString()) << name;
        EXPECT_EQ(run.outLines(), russian) << name;
    }
}

// The cases go up the order of precedence: locale variables first, then CORVANE_LANG over them,
// then --lang over both. In the cases where two sources disagree, the expected language is that of
// the stronger one.
TEST(ToolLanguage, OptionThenEnvironmentThenLocaleChoose)
{
    const QStringList russian = listIn(u"ru"_s, ViewList::NpcNames);
    const QStringList english = listIn(u"en"_s, ViewList::NpcNames);
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList environment;
        bool english;
    };
    // The last two cases cover the forms of the option: it may stand after the command or between
    // the command and its argument, take its value after a space or an equals sign, and be written
    // in capitals.
    const Case cases[] = {
        {"English locale", {u"list"_s, u"npcs"_s}, {u"LANG=en_US.UTF-8"_s}, true},
        {"LC_ALL wins over LANG", {u"list"_s, u"npcs"_s}, {u"LANG=ru_RU.UTF-8"_s, u"LC_ALL=en_GB.UTF-8"_s}, true},
        {"LANGUAGE lists English first", {u"list"_s, u"npcs"_s}, {u"LANG=ru_RU.UTF-8"_s, u"LANGUAGE=en:ru"_s}, true},
        {"CORVANE_LANG", {u"list"_s, u"npcs"_s}, {u"CORVANE_LANG=en"_s}, true},
        {"CORVANE_LANG over the locale", {u"list"_s, u"npcs"_s}, {u"CORVANE_LANG=ru"_s, u"LANG=en_US.UTF-8"_s}, false},
        {"--lang over CORVANE_LANG", {u"--lang"_s, u"ru"_s, u"list"_s, u"npcs"_s}, {u"CORVANE_LANG=en"_s}, false},
        {"--lang after the command", {u"list"_s, u"npcs"_s, u"--lang=en"_s}, {}, true},
        {"--lang in capitals", {u"list"_s, u"--lang"_s, u"EN"_s, u"npcs"_s}, {}, true},
    };
    for (const Case& c : cases) {
#ifdef Q_OS_WIN
        // There the locale is the user's setting, not these variables.
        if (c.environment.filter(u"CORVANE_LANG"_s).isEmpty() && c.arguments.filter(u"--lang"_s).isEmpty())
            continue;
#endif
        const ToolRun run = runTool(c.arguments, c.environment);
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.err, QString()) << c.name;
        EXPECT_EQ(run.outLines(), c.english ? english : russian) << c.name;
    }
}

// A wrong --lang stops the run with exit code 2 and no list, while a wrong CORVANE_LANG costs one
// line on the error stream and the command still succeeds.
TEST(ToolLanguage, AnUnknownLanguageIsRefusedOrPassedOver)
{
    const ToolRun refused = runTool({u"--lang"_s, u"de"_s, u"list"_s, u"items"_s});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, QString());
    ASSERT_FALSE(refused.errLines().isEmpty());
    // The first line alone is compared, which leaves room for further text after it.
    EXPECT_EQ(refused.errLines().front(), u"corvane-tool: --lang takes ru or en, not \"de\""_s);

    // The option is the last argument here, so there is nothing left to take as its value.
    const ToolRun noValue = runTool({u"list"_s, u"items"_s, u"--lang"_s});
    EXPECT_EQ(noValue.exitCode, 2);
    EXPECT_EQ(noValue.out, QString());

    // A CORVANE_LANG that names no language is noted and the locale decides.
    const ToolRun passedOver = runTool({u"list"_s, u"inputs"_s}, {u"CORVANE_LANG=klingon"_s, u"LANG=en_US.UTF-8"_s});
    EXPECT_EQ(passedOver.exitCode, 0);
    EXPECT_EQ(passedOver.errLines(),
              QStringList{u"corvane-tool: CORVANE_LANG=\"klingon\" names no language (ru or en); passed over"_s});
#ifdef Q_OS_WIN
    // There the locale is the user's setting, the same for the tool as for the test.
    EXPECT_EQ(passedOver.outLines(),
              listIn(language::languageForUiLanguages(QLocale::system().uiLanguages()), ViewList::InputCodes));
#else
    EXPECT_EQ(passedOver.outLines(), listIn(u"en"_s, ViewList::InputCodes));
#endif
}

// Adds the temporary folder for the language tests that need files; the tests above read built-in
// lists and do without it.
class ToolLanguageFiles : public ToolTest {};

TEST_F(ToolLanguageFiles, ReportHelpAndErrorsInEnglish)
{
    const QString buka = file(u"buka.npc"_s, bukaFile());
    const ToolRun info = runTool({u"--lang"_s, u"en"_s, u"info"_s, buka});
    // The type name changes with the language, while "Records exist" and "Bad last record" are the
    // same in both reports.
    EXPECT_EQ(info.out, u"Type: Agonia Vlasti (Buka, Russian). Records exist: 49 Bad last record\n"_s);
    EXPECT_EQ(runTool({u"info"_s, buka}).out, u"Type: Агония Власти. Records exist: 49 Bad last record\n"_s);

    const ToolRun help = runTool({u"help"_s, u"Byte 14"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(help.exitCode, 0);
    // The three lines are the heading, an empty line and the text. The count is asserted first
    // because all three are read by index.
    ASSERT_EQ(help.outLines().size(), 3);
    EXPECT_EQ(help.outLines()[0], u"Byte 14 as BYTE"_s);
    EXPECT_EQ(help.outLines()[1], QString());
    EXPECT_TRUE(help.outLines()[2].startsWith(u"Message number."_s)) << help.outLines()[2];

    const QString small = file(u"small.npc"_s, QByteArray(100, '\0'));
    const ToolRun wrongSize = runTool({u"--lang"_s, u"en"_s, u"info"_s, small});
    EXPECT_EQ(wrongSize.exitCode, 2);
    // The whole error stream is compared, including the line end, so a second message would fail
    // the test.
    EXPECT_EQ(wrongSize.err,
              u"corvane-tool: "_s + small + u": Wrong file size (100 bytes, an NPC file has 1600)\n"_s);
}

} // namespace

namespace {

TEST_F(ToolLanguageFiles, DumpReadsInEnglishUnderAnEnglishLocaleAndInRussianWithoutOne)
{
    // Record 1 fires once and never hands control on; record 2 links to the missing 060.npc.
    QByteArray bytes(npc::FileSize, '\0');
    for (const int record : {0, 1})
        for (const auto& [byte, value] : cleanRecord())
            bytes[record * 32 + byte - 1] = static_cast<char>(value);
    // Set after the loop, since cleanRecord may give this byte a value of its own. Index 0 is byte
    // 1 of record 1.
    bytes[0] = 2;
    // Indexes 17 and 18 within record 2 are its bytes 18 and 19. The 60 in byte 18 is what the
    // links command later reports as the missing 060.npc.
    bytes[32 + 17] = 60;
    bytes[32 + 18] = 0;
    const QString npcFile = file(u"057.npc"_s, bytes);

    // Three runs over one file: no choice at all, Russian by option, English by environment. The
    // first two must agree to the letter, and the third is then compared with the first line by
    // line.
    const ToolRun bare = runTool({u"dump"_s, npcFile});
    const ToolRun russian = runTool({u"--lang"_s, u"ru"_s, u"dump"_s, npcFile});
    const ToolRun english = runTool({u"dump"_s, npcFile}, {u"CORVANE_LANG=en"_s});
    for (const ToolRun* run : {&bare, &russian, &english}) {
        EXPECT_EQ(run->exitCode, 0);
        EXPECT_EQ(run->err, QString());
    }
    // Without a locale the output is what it always was.
    EXPECT_EQ(bare.out, russian.out);
    EXPECT_TRUE(bare.outLines().contains(
        u"Bytes 01-02\t02 00\tЭта запись сработает только один раз во всей игре и управление передастся стандартной записи"_s))
        << bare.out;
    // The same lines with the same bytes, each reading English.
    const QStringList en = english.outLines();
    const QStringList ru = bare.outLines();
    // Both lists are read with the same index below, so unequal lengths must end the test here.
    ASSERT_EQ(en.size(), ru.size());
    for (qsizetype i = 0; i < en.size(); ++i) {
        EXPECT_FALSE(hasCyrillic(en[i])) << en[i];
        // A line is made of heading, bytes and reading, separated by tabs. Sections 0 to 1 are the
        // first two, for example "Bytes 01-02" and "02 00"; the reading after them is the part
        // that may differ.
        EXPECT_EQ(en[i].section(u'\t', 0, 1), ru[i].section(u'\t', 0, 1)) << en[i];
    }
    EXPECT_TRUE(en.contains(u"Bytes 01-02\t02 00\tThis record fires only once in the whole game, and control passes to the standard record"_s))
        << english.out;
    EXPECT_TRUE(en.contains(u"Bytes 03-04\t00 00\t№_0 The record does not check that the NPC has an item"_s)) << english.out;

    // The findings of the folder commands too.
    const ToolRun links = runTool({u"links"_s, npcFile}, {u"CORVANE_LANG=en"_s});
    EXPECT_TRUE(links.out.contains(u"no 060.npc in this folder"_s)) << links.out;
    EXPECT_FALSE(hasCyrillic(links.out));
    const ToolRun check = runTool({u"--lang"_s, u"en"_s, u"check"_s, npcFile});
    // Both streams are joined, so a Russian word fails the test wherever it is printed.
    EXPECT_FALSE(hasCyrillic(check.out + check.err)) << check.out;
}

} // namespace

namespace {

// check in either language: "Record #N" and the field headings as they are, every other word
// of its lines (the findings, the files it cannot read, a wrong size) in the language chosen.
TEST_F(ToolLanguageFiles, CheckSpeaksOneLanguage)
{
    QByteArray faulty(1600, '\0');
    // Index 1 is byte 2, so the pair reads 00 02.
    faulty[1] = '\x02'; // record 1, bytes 01-02: no such code
    ASSERT_TRUE(QDir().mkpath(path(u"mods"_s)));
    file(u"mods/057.npc"_s, faulty);
    const QString small = file(u"mods/058.npc"_s, QByteArray(1599, '\0'));
    const QString missing = path(u"gone.npc"_s);
    // The errors are listed in the order of the arguments: the missing file is named first on the
    // command line, and 058.npc is met afterwards in the mods folder.
    const struct {
        QString language;
        QStringList errors;
        QString wordsOfTheOther; // none of these in any line
    } cases[] = {
        {u"ru"_s,
         {missing + u": не удалось прочитать файл: нет такого файла"_s,
          small + u": Неверный размер файла (1599 байт, а у файла NPC их 1600)"_s},
         u"bytes|file|cannot|has"_s},
        {u"en"_s,
         {missing + u": cannot read the file: no such file"_s,
          small + u": Wrong file size (1599 bytes, an NPC file has 1600)"_s},
         u"байт|файл|Неверный"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const ToolRun run = runTool({u"--lang"_s, c.language, u"check"_s, missing, path(u"mods"_s)});
        // The two unusable files decide the exit code, although 057.npc has findings too.
        EXPECT_EQ(run.exitCode, 2);
        QStringList expected;
        for (const QString& e : c.errors)
            expected.append(u"corvane-tool: "_s + e);
        EXPECT_EQ(run.errLines(), expected);
        // Without this the loop below could run zero times and prove nothing.
        ASSERT_FALSE(run.outLines().isEmpty());
        for (const QString& line : run.outLines()) {
            EXPECT_TRUE(line.startsWith(path(u"mods/057.npc"_s) + u": Record #1: Byte"_s)) << line.toStdString();
            // Splitting at ": " gives the path, "Record #1", the field heading and then the
            // finding. Taking everything from section 3 on keeps a finding whole even if it
            // contains ": " itself.
            const QString text = line.section(u": "_s, 3);
            if (text != u"<?>"_s) { // the reading of a code that no table has, alike in both
                EXPECT_EQ(hasCyrillic(text), c.language == u"ru"_s) << line.toStdString();
            }
        }
        // The search respects case, which is why the heading "Bytes 01-02" may stay in a Russian
        // line while the word "bytes" may not.
        for (const QString& word : c.wordsOfTheOther.split(u'|'))
            for (QString line : run.errLines() + run.outLines()) {
                // The paths are cut out first, as a folder name could happen to contain one of the
                // words, such as "file" or "has". The loop takes each line by value so that it can
                // be changed.
                for (const QString& named : {missing, small, path(u"mods/057.npc"_s)})
                    line.remove(named);
                EXPECT_FALSE(line.contains(word)) << word.toStdString() << " in " << line.toStdString();
            }
    }
}

} // namespace
