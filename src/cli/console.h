#pragma once

#include "cli/output_check.h"
#include "cli/printable.h"
#include "document/file_access.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <initializer_list>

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
    // One line of output from its pieces, none of them joined first.
    void line(std::initializer_list<QStringView> pieces)
    {
        for (const QStringView piece : pieces)
            out_ << piece;
        out_ << u'\n';
    }
    // Output that is UTF-8 text already, as it is, passed on at once (a whole file's text at
    // a time). A write that fails is noted with its reason for the check at exit, as for the
    // lines.
    void write(QByteArrayView utf8)
    {
        out_.flush();
        const auto size = static_cast<size_t>(utf8.size());
        errno = 0;
        if (std::fwrite(utf8.data(), 1, size, stdout) != size || std::fflush(stdout) != 0)
            cli::noteOutputFailure(errno != 0 ? reasonOfError(errno) : QString());
    }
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
