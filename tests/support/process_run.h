#pragma once

// Runs a program to its end and collects what it prints: the tool, the editor, git and the
// desktop's tools in the tests that start them as processes.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace testing_process {

struct Run {
    bool finished = false; // the program started and ended by itself
    int exitCode = -1;
    QString out;
    QString err;
    QString failure; // why it did not finish: the process's error string

    QString all() const { return out + err; }
};

struct Options {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString workingDirectory;          // the test's own when empty
    QByteArray input;                  // written to its standard input, which is then closed
    std::function<void()> childSetup;  // run in the child before the program starts (POSIX only)
    QString standardOutputFile;        // where its standard output goes, when named
    int timeoutMs = 60000;
};

// A program that does not end in time is killed and reported as not finished.
inline Run run(const QString& program, const QStringList& arguments, const Options& options = {})
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(options.environment);
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
#ifdef Q_OS_UNIX
    if (options.childSetup)
        process.setChildProcessModifier(options.childSetup);
#endif
    if (!options.standardOutputFile.isEmpty())
        process.setStandardOutputFile(options.standardOutputFile);
    process.start();
    if (!options.input.isEmpty())
        process.write(options.input);
    process.closeWriteChannel();
    Run result;
    if (!process.waitForFinished(options.timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        result.failure = process.errorString();
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.finished = true;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace testing_process
