#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTextStream>

#include <cstdio>

// Standard output and standard error as UTF-8 text with "\n" line ends.
class Console {
public:
    Console() : out_(stdout), err_(stderr) {}

    // One line of output.
    void line(const QString& text) { out_ << text << u'\n'; }
    // Output that is UTF-8 text already, as it is.
    void write(QByteArrayView utf8)
    {
        out_.flush();
        std::fwrite(utf8.data(), 1, static_cast<size_t>(utf8.size()), stdout);
    }
    // One error or note line, prefixed with the program's name.
    void error(const QString& text)
    {
        out_.flush();
        err_ << QStringLiteral("corvane-tool: ") << text << u'\n';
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
