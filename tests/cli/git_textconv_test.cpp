// git diffs NPC files readably with the README's recipe: `*.npc diff=npc` in .gitattributes
// and corvane-tool dump as the textconv of that diff driver.

#include "cli/tool_runner.h"
#include "support/qstring_print.h"

#include "support/npc_bytes.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class GitTextconv : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
#ifdef Q_OS_WIN
        GTEST_SKIP() << "git's textconv runs the tool through a POSIX shell";
#endif
        ASSERT_TRUE(QDir().mkpath(path(u"repo"_s)));
        ASSERT_TRUE(QDir().mkpath(path(u"home"_s)));
        ASSERT_EQ(git({u"init"_s, u"-q"_s}).exitCode, 0);
    }

    // git in the repository, away from the user's and the system's configuration.
    ToolRun git(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, path(u"home"_s));
        environment.insert(u"GIT_CONFIG_NOSYSTEM"_s, u"1"_s);
        environment.insert(u"GIT_CONFIG_GLOBAL"_s, path(u"home/gitconfig"_s));
        environment.insert(u"GIT_AUTHOR_NAME"_s, u"Corvane"_s);
        environment.insert(u"GIT_AUTHOR_EMAIL"_s, u"corvane@example.org"_s);
        environment.insert(u"GIT_COMMITTER_NAME"_s, u"Corvane"_s);
        environment.insert(u"GIT_COMMITTER_EMAIL"_s, u"corvane@example.org"_s);
        testing_process::Options options;
        options.environment = environment;
        options.workingDirectory = path(u"repo"_s);
        const testing_process::Run process = testing_process::run(u"git"_s, arguments, options);
        ToolRun run;
        if (!process.finished) {
            ADD_FAILURE() << "git " << arguments.join(u' ').toStdString()
                          << " did not run: " << process.failure.toStdString();
            return run;
        }
        run.exitCode = process.exitCode;
        run.out = process.out;
        run.err = process.err;
        return run;
    }

    // The lines that a diff takes out and puts in, without the file headers.
    static QStringList changedLines(const QString& diff)
    {
        QStringList lines;
        for (const QString& line : ToolRun::linesOf(diff))
            if ((line.startsWith(u'-') && !line.startsWith(u"---"_s))
                || (line.startsWith(u'+') && !line.startsWith(u"+++"_s)))
                lines.append(line);
        return lines;
    }
};

TEST_F(GitTextconv, GitDiffOfAOneByteChangeShowsTheChangedReading)
{
    // Record 3 says phrase 12 (byte 14 = 0C); the change makes it phrase 13.
    QByteArray bytes = fileWithRecord(3, {{1, 0x02}, {14, 0x0C}, {15, 0x01}});
    const QString npc = path(u"repo/057.npc"_s);
    ASSERT_TRUE(writeFile(npc, bytes));
    ASSERT_TRUE(writeFile(path(u"repo/.gitattributes"_s), "*.npc diff=npc\n"));
    ASSERT_EQ(git({u"add"_s, u"."_s}).exitCode, 0);
    const ToolRun commit = git({u"commit"_s, u"-q"_s, u"-m"_s, u"Script of NPC 57"_s});
    ASSERT_EQ(commit.exitCode, 0) << commit.err;

    bytes[2 * 32 + 13] = '\x0D';
    ASSERT_TRUE(writeFile(npc, bytes));

    // Without the driver's textconv git sees two binary files.
    const ToolRun binary = git({u"--no-pager"_s, u"diff"_s, u"--no-color"_s});
    EXPECT_EQ(binary.exitCode, 0) << binary.err;
    EXPECT_TRUE(binary.out.contains(u"Binary files"_s)) << binary.out;

    const QString textconv = u"'"_s + QStringLiteral(CORVANE_TOOL_PATH) + u"' dump"_s;
    ASSERT_EQ(git({u"config"_s, u"diff.npc.textconv"_s, textconv}).exitCode, 0);
    const ToolRun diff = git({u"--no-pager"_s, u"diff"_s, u"--no-color"_s});
    EXPECT_EQ(diff.exitCode, 0) << diff.err;
    EXPECT_FALSE(diff.out.contains(u"Binary files"_s)) << diff.out;
    // Byte 14 changed; the reading of byte 15 names byte 14's phrase, so it changes with it.
    EXPECT_EQ(changedLines(diff.out), (QStringList{u"-Byte 14\t0C\tНПЦ скажет фразу №_12"_s,
                                                   u"-Byte 15\t01\tНПЦ скажет только фразу №_12"_s,
                                                   u"+Byte 14\t0D\tНПЦ скажет фразу №_13"_s,
                                                   u"+Byte 15\t01\tНПЦ скажет только фразу №_13"_s}))
        << diff.out;
}

} // namespace
