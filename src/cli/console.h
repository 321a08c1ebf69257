#pragma once

#include "cli/output_check.h"
#include "cli/printable.h"

#include <QIODevice>
#include <QString>
#include <QTextStream>

#include <cstdio>

// Standard output and standard error as UTF-8 text with "\n" line ends.
class Console {
public:
    Console() : out_(stdout), err_(stderr) {}
    ~Console()
    {
        out_.flush();
        if (out_.status() != QTextStream::Ok)
            cli::noteOutputFailure(out_.device() ? out_.device()->errorString().toLower() : QString());
    }

    // One line of output.
    void line(const QString& text) { out_ << text << u'\n'; }
    // One error or note line, prefixed with the program's name; a file name in it cannot
    // break the line.
    void error(const QString& text)
    {
        out_.flush();
        err_ << QStringLiteral("corvane-tool: ") << cli::printableLine(text) << u'\n';
        err_.flush();
    }
    // Text to standard error as it is (the usage block).
    void errorText(const QString& text)
    {
        err_ << text;
        err_.flush();
    }

private:
    QTextStream out_;
    QTextStream err_;
};
