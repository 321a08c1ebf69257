#pragma once

// Runs the corvane-tool executable and collects what it prints.

#include "support/qstring_print.h"
#include "support/npc_bytes.h"
#include "support/process_run.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;

    // The output's lines; every line ends in "\n".
    QStringList outLines() const { return linesOf(out); }
    QStringList errLines() const { return linesOf(err); }

    static QStringList linesOf(const QString& text)
    {
        QStringList lines = text.split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

// How a run of the tool differs from a plain one.
struct ToolRunOptions {
    QStringList environment;               // "NAME=value" each, added to the environment
    QByteArray input;                      // written to its standard input
    std::function<void()> childSetup;      // run in the child before the tool starts (POSIX only)
    QString standardOutputFile;            // where its standard output goes, when named
    QString program;                       // the tool itself when empty
};

// The tool runs without the variables that choose its language (so in Russian, whatever the
// locale of the machine running the tests), plus the options' environment. On Windows the
// system's language is the user's setting, not a variable: there the tool is told Russian
// through CORVANE_LANG unless the options name a language themselves.
inline ToolRun runToolWithOptions(const QStringList& arguments, const ToolRunOptions& options)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name == u"LANG" || name == u"LANGUAGE" || name == u"CORVANE_LANG" || name.startsWith(u"LC_"))
            env.remove(name);
#ifdef Q_OS_WIN
    env.insert(QStringLiteral("CORVANE_LANG"), QStringLiteral("ru"));
#endif
    for (const QString& entry : options.environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    testing_process::Options processOptions;
    processOptions.environment = env;
    processOptions.input = options.input;
    processOptions.childSetup = options.childSetup;
    processOptions.standardOutputFile = options.standardOutputFile;
    const testing_process::Run process = testing_process::run(
        options.program.isEmpty() ? QStringLiteral(CORVANE_TOOL_PATH) : options.program, arguments, processOptions);
    ToolRun run;
    if (!process.finished) {
        ADD_FAILURE() << "corvane-tool did not finish: " << process.failure.toStdString();
        return run;
    }
    run.exitCode = process.exitCode;
    run.out = process.out;
    run.err = process.err;
    return run;
}

inline ToolRun runTool(const QStringList& arguments, const QStringList& environment = {})
{
    ToolRunOptions options;
    options.environment = environment;
    return runToolWithOptions(arguments, options);
}

// A test that runs the tool on files in its own temporary folder.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Writes a file into the folder and returns its path.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString p = dir_.filePath(name);
        EXPECT_TRUE(testing_npc::writeFile(p, bytes));
        return p;
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
