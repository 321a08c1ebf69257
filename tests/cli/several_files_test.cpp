// info, show and dump on several files, run as a process: one file prints what it always
// printed; several print each file's text under a "==> FILE <==" line, as head does.

#include "cli/tool_runner.h"

#include "support/npc_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class SeveralFiles : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        ja2 = file(u"a.npc"_s, variedFile(3, FileKind::Ja2Ub));
        buka = file(u"b b.npc"_s, variedFile(4, FileKind::Buka));
        russian = file(u"файл.npc"_s, patternedFile());
        missing = path(u"missing.npc"_s);
        wrongSize = file(u"short.npc"_s, QByteArray(100, '\0'));
    }

    QString ja2, buka, russian, missing, wrongSize;
};

// What head prints for these files' texts: an empty line before every header but the first.
QString headed(const QStringList& names, const QStringList& texts)
{
    QString out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out += (i == 0 ? u"==> "_s : u"\n==> "_s) + names[i] + u" <==\n"_s + texts[i];
    return out;
}

TEST_F(SeveralFiles, EachFilesTextUnderItsHeaderAsHeadPrintsThem)
{
    const struct {
        const char* name;
        QStringList before; // the command and its options before the files
        QStringList after;
    } commands[] = {
        {"info", {u"info"_s}, {}},
        {"show", {u"show"_s}, {u"7"_s}},
        {"dump", {u"dump"_s}, {}},
        {"script", {u"script"_s}, {}},
    };
    const QStringList files = {ja2, buka, russian, ja2};
    for (const auto& c : commands) {
        QStringList singles;
        for (const QString& f : files) {
            const ToolRun one = runTool(c.before + QStringList{f} + c.after);
            ASSERT_EQ(one.exitCode, 0) << c.name << one.err;
            EXPECT_FALSE(one.out.contains(u"==>"_s)) << c.name;
            singles.append(one.out);
        }
        const ToolRun all = runTool(c.before + files + c.after);
        EXPECT_EQ(all.exitCode, 0) << c.name;
        EXPECT_EQ(all.err, QString()) << c.name;
        EXPECT_EQ(all.out, headed(files, singles)) << c.name;
    }
}

TEST_F(SeveralFiles, UnusableFilesAreReportedLeftOutAndMakeItAnError)
{
    const ToolRun run = runTool({u"dump"_s, missing, ja2, wrongSize, buka});
    EXPECT_EQ(run.exitCode, 2);
    // The first file that prints gets the first header, without an empty line before it.
    EXPECT_EQ(run.out, headed({ja2, buka}, {runTool({u"dump"_s, ja2}).out, runTool({u"dump"_s, buka}).out}));
    ASSERT_EQ(run.errLines().size(), 2);
    EXPECT_TRUE(run.errLines()[0].contains(missing));
    EXPECT_TRUE(run.errLines()[1].contains(wrongSize));

    const ToolRun info = runTool({u"info"_s, ja2, missing});
    EXPECT_EQ(info.exitCode, 2);
    EXPECT_EQ(info.out, headed({ja2}, {runTool({u"info"_s, ja2}).out}));
}

TEST_F(SeveralFiles, ABadRecordNumberIsOneErrorBeforeAnyFile)
{
    const ToolRun several = runTool({u"show"_s, ja2, buka, u"51"_s});
    EXPECT_EQ(several.exitCode, 2);
    EXPECT_EQ(several.out, QString());
    EXPECT_EQ(several.errLines(), QStringList{u"corvane-tool: no record 51 (records are 1..50)"_s});

    // One file: the message names it, as it always did.
    const ToolRun one = runTool({u"show"_s, ja2, u"0"_s});
    EXPECT_EQ(one.exitCode, 2);
    EXPECT_EQ(one.errLines(), QStringList{u"corvane-tool: "_s + ja2 + u": no record 0 (records are 1..50)"_s});
}

TEST_F(SeveralFiles, DumpJsonOfSeveralFilesIsOneArrayLaidOutAsQtDoesIt)
{
    const QStringList files = {ja2, buka, russian};
    QJsonArray documents;
    for (const QString& f : files) {
        const ToolRun one = runTool({u"dump"_s, f, u"--json"_s});
        ASSERT_EQ(one.exitCode, 0);
        const QJsonDocument document = QJsonDocument::fromJson(one.out.toUtf8());
        ASSERT_TRUE(document.isObject());
        // One file's output is that document exactly as Qt writes it.
        EXPECT_EQ(one.out.toUtf8(), document.toJson(QJsonDocument::Indented));
        documents.append(document.object());
    }
    const ToolRun all = runTool(QStringList{u"dump"_s, u"--json"_s} + files);
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.out.toUtf8(), QJsonDocument(documents).toJson(QJsonDocument::Indented));

    // Unusable files are left out of the array; it stays valid JSON.
    const ToolRun some = runTool({u"dump"_s, u"--json"_s, missing, ja2, wrongSize});
    EXPECT_EQ(some.exitCode, 2);
    EXPECT_EQ(some.out.toUtf8(), QJsonDocument(QJsonArray{documents[0]}).toJson(QJsonDocument::Indented));
    EXPECT_EQ(some.errLines().size(), 2);
    const ToolRun none = runTool({u"dump"_s, u"--json"_s, missing, wrongSize});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.out, u"[\n]\n"_s);
}

} // namespace
