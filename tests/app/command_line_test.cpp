// The corvane executable's command line, run as a process: help and the version need no
// display, anything it does not know is a usage error with status 2.

#include "support/process_run.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

struct CorvaneRun {
    // Stays -1 when the process did not finish, which matches neither status the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs corvane; `display` false takes the display away (no X server, no platform named).
CorvaneRun runCorvane(const QStringList& arguments, bool display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables go even when a display is wanted: the offscreen platform stands in for it, so
    // the tests open no window on a real screen and give the same result on a machine without one.
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    if (display)
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    else
        env.remove(u"QT_QPA_PLATFORM"_s);
    testing_process::Options options;
    options.environment = env;
    options.timeoutMs = 30000;
    const testing_process::Run process = testing_process::run(QStringLiteral(CORVANE_PATH), arguments, options);
    CorvaneRun run;
    // The failure is recorded here without ending the test, and the caller goes on with an empty
    // run whose exit code fails its own check too.
    if (!process.finished) {
        ADD_FAILURE() << "corvane did not end by itself";
        return run;
    }
    run.exitCode = process.exitCode;
    run.out = process.out;
    run.err = process.err;
    return run;
}

TEST(CommandLine, HelpAndVersionWorkWithoutADisplay)
{
    for (const QString& help : {u"--help"_s, u"-h"_s}) {
        const CorvaneRun run = runCorvane({help}, false);
        EXPECT_EQ(run.exitCode, 0) << help.toStdString();
        EXPECT_TRUE(run.out.contains(u"[options] [FILE]"_s)) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(u"--version"_s));
        EXPECT_TRUE(run.out.contains(u"--lang <code>"_s)) << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    // The name and version, then the copyright notice, the one corvane-tool prints.
    testing_process::Options options;
    options.timeoutMs = 30000;
    const testing_process::Run tool =
        testing_process::run(QStringLiteral(CORVANE_TOOL_PATH), {u"--version"_s}, options);
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    const QString notice = tool.out.section(u'\n', 1);
    EXPECT_TRUE(notice.startsWith(u"Copyright (C) "_s + QStringLiteral(CORVANE_COPYRIGHT_YEARS) + u" the Corvane developers\n"_s))
        << notice.toStdString();
    for (const QString& version : {u"--version"_s, u"-v"_s}) {
        const CorvaneRun run = runCorvane({version}, false);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, u"Corvane " CORVANE_PROJECT_VERSION "\n"_s + notice);
    }
}

TEST(CommandLine, WhatItDoesNotKnowPrintsTheUsageAndEndsWithStatus2)
{
    struct Case {
        QStringList arguments;
        QString why;
    };
    // Each row breaks one rule. The bad value of --lang is given once as a separate argument and
    // once after an equals sign, with a file and without, and the last row leaves the value out.
    const Case cases[] = {
        {{u"--bogus"_s}, u"Unknown option 'bogus'."_s},
        {{u"-x"_s, u"a.npc"_s}, u"Unknown option 'x'."_s},
        {{u"a.npc"_s, u"b.npc"_s}, u"Only one file can be opened."_s},
        {{u"--lang"_s, u"de"_s}, u"--lang takes ru or en, not \"de\""_s},
        {{u"--lang=klingon"_s, u"a.npc"_s}, u"--lang takes ru or en, not \"klingon\""_s},
        {{u"--lang"_s}, u"Missing value after '--lang'."_s},
    };
    // With a display and without one: the window system is not needed to tell it.
    for (const bool display : {true, false})
        for (const Case& c : cases) {
            // Names the failing arguments and display mode, since all the rows share the same
            // checks.
            SCOPED_TRACE(c.arguments.join(u' ').toStdString() + (display ? " (display)" : " (no display)"));
            const CorvaneRun run = runCorvane(c.arguments, display);
            EXPECT_EQ(run.exitCode, 2);
            // The usage goes to standard error here, unlike the text asked for with --help, so a
            // script reading the output gets nothing.
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
            EXPECT_TRUE(run.err.contains(u"Corvane: "_s + c.why)) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(u"Usage: "_s)) << run.err.toStdString();
        }
}

} // namespace
