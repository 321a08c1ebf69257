#pragma once

// Runs the corvane-tool executable and collects what it prints.

#include "support/npc_bytes.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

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

// The tool runs without the variables that choose its language (so in Russian, whatever the
// locale of the machine running the tests), plus `environment` ("NAME=value" each).
inline ToolRun runTool(const QStringList& arguments, const QStringList& environment = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name == u"LANG" || name == u"LANGUAGE" || name == u"CORVANE_LANG" || name.startsWith(u"LC_"))
            env.remove(name);
    for (const QString& entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    QProcess process;
    process.setProgram(QStringLiteral(CORVANE_TOOL_PATH));
    process.setArguments(arguments);
    process.setProcessEnvironment(env);
    process.start();
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "corvane-tool did not finish: " << process.errorString().toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Test messages and gtest's values show QStrings as UTF-8.
inline std::ostream& operator<<(std::ostream& os, const QString& text)
{
    return os << text.toStdString();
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
