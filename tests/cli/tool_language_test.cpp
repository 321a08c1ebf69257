// The language of corvane-tool's texts: --lang, CORVANE_LANG and the locale choose it; without
// any of them the tool prints what it always printed.

#include "cli/tool_runner.h"

#include "language/language.h"
#include "tables/view_lists.h"

#include "support/npc_bytes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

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
    ASSERT_EQ(lines.size(), 351);
    EXPECT_EQ(lines, listIn(u"en"_s, ViewList::Items));
    EXPECT_EQ(lines[1], u"№_1 (01 00)   Glock 17"_s);
    EXPECT_EQ(lines[350], u"№_350 (5E 01)   Unnamed"_s);
    for (const QString& line : lines)
        EXPECT_FALSE(hasCyrillic(line)) << line;
}

TEST(ToolLanguage, WithoutAChoiceTheOutputStaysRussian)
{
    const QStringList russian = listIn(u"ru"_s, ViewList::Items);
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
        const ToolRun run = runTool(c.arguments, c.environment);
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.err, QString()) << c.name;
        EXPECT_EQ(run.outLines(), c.english ? english : russian) << c.name;
    }
}

TEST(ToolLanguage, AnUnknownLanguageIsRefusedOrPassedOver)
{
    const ToolRun refused = runTool({u"--lang"_s, u"de"_s, u"list"_s, u"items"_s});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, QString());
    ASSERT_FALSE(refused.errLines().isEmpty());
    EXPECT_EQ(refused.errLines().front(), u"corvane-tool: --lang takes ru or en, not \"de\""_s);

    const ToolRun noValue = runTool({u"list"_s, u"items"_s, u"--lang"_s});
    EXPECT_EQ(noValue.exitCode, 2);
    EXPECT_EQ(noValue.out, QString());

    // A CORVANE_LANG that names no language is noted and the locale decides.
    const ToolRun passedOver = runTool({u"list"_s, u"inputs"_s}, {u"CORVANE_LANG=klingon"_s, u"LANG=en_US.UTF-8"_s});
    EXPECT_EQ(passedOver.exitCode, 0);
    EXPECT_EQ(passedOver.errLines(),
              QStringList{u"corvane-tool: CORVANE_LANG=\"klingon\" names no language (ru or en); passed over"_s});
    EXPECT_EQ(passedOver.outLines(), listIn(u"en"_s, ViewList::InputCodes));
}

class ToolLanguageFiles : public ToolTest {};

TEST_F(ToolLanguageFiles, ReportHelpAndErrorsInEnglish)
{
    const QString buka = file(u"buka.npc"_s, bukaFile());
    const ToolRun info = runTool({u"--lang"_s, u"en"_s, u"info"_s, buka});
    EXPECT_EQ(info.out, u"Type: Agonia Vlasti (Buka, Russian). Records exist: 49 Bad last record\n"_s);
    EXPECT_EQ(runTool({u"info"_s, buka}).out, u"Type: Агония Власти. Records exist: 49 Bad last record\n"_s);

    const ToolRun help = runTool({u"help"_s, u"Byte 14"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(help.exitCode, 0);
    ASSERT_EQ(help.outLines().size(), 3);
    EXPECT_EQ(help.outLines()[0], u"Byte 14 as BYTE"_s);
    EXPECT_EQ(help.outLines()[1], QString());
    EXPECT_TRUE(help.outLines()[2].startsWith(u"Message number."_s)) << help.outLines()[2];

    const QString small = file(u"small.npc"_s, QByteArray(100, '\0'));
    const ToolRun wrongSize = runTool({u"--lang"_s, u"en"_s, u"info"_s, small});
    EXPECT_EQ(wrongSize.exitCode, 2);
    EXPECT_EQ(wrongSize.err,
              u"corvane-tool: "_s + small + u": Wrong file size (100 bytes, an NPC file has 1600)\n"_s);
}

} // namespace
