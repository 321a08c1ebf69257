#pragma once

#include "cli/output_check.h"
#include "cli/printable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdio>
#include <initializer_list>

namespace cli {

// The UTF-16 text cut into pieces of at most `limit` code units for a console, never between
// the two halves of a surrogate pair (a console shows half a pair as a box).
inline QList<QStringView> consolePieces(QStringView text, qsizetype limit)
{
    QList<QStringView> pieces;
    while (!text.isEmpty()) {
        qsizetype size = text.size() <= limit ? text.size() : limit;
        if (size < text.size() && size > 1 && text[size - 1].isHighSurrogate() && text[size].isLowSurrogate())
            --size;
        pieces.append(text.first(size));
        text = text.sliced(size);
    }
    return pieces;
}

// One standard stream (standard output or error) as UTF-8 text with "\n" line ends, written in
// large pieces. To a Windows console the text goes through the console's own wide-character
// calls, so that it shows right whatever the console's code page; to a file, a pipe or a
// terminal elsewhere it goes as UTF-8 bytes.
class StandardStream {
public:
    explicit StandardStream(FILE* file);
    StandardStream(const StandardStream&) = delete;
    StandardStream& operator=(const StandardStream&) = delete;

    void append(QByteArrayView utf8) { buffer_.append(utf8.data(), utf8.size()); }
    void append(QStringView text) { buffer_.append(text.toUtf8()); }
    void append(char c) { buffer_.append(c); }
    qsizetype pending() const { return buffer_.size(); }
    // Writes what is held; a write that fails is noted with its reason (`noteFailure`) for the
    // check at exit.
    void flush();
    // What is held, then `utf8` without copying it into the buffer first (a large block of
    // text made elsewhere); to a console, as append and flush.
    void writeThrough(QByteArrayView utf8);
    bool isConsole() const { return console_ != nullptr; }

private:
    void writeToConsole();
    void writeToFile(QByteArrayView bytes);

    FILE* file_;
    void* console_ = nullptr; // the Windows console's handle, when the stream is one
    QByteArray buffer_;
    bool isOutput_;
};

} // namespace cli

// Standard output and standard error as UTF-8 text with "\n" line ends. The output is held
// and written in large pieces; it is written out before every line to standard error, so
// that the two keep their order where they go to the same place.
class Console {
public:
    Console();
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // One line of output.
    void line(const QString& text)
    {
        out_.append(QStringView(text));
        out_.append('\n');
        flushIfFull();
    }
    // One line of output from its pieces, none of them joined first.
    void line(std::initializer_list<QStringView> pieces)
    {
        for (const QStringView piece : pieces)
            out_.append(piece);
        out_.append('\n');
        flushIfFull();
    }
    // Output that is UTF-8 text already, as it is (a whole file's text at a time). A block as
    // large as the buffer goes out as it is, after what is held.
    void write(QByteArrayView utf8)
    {
        if (utf8.size() >= BufferSize) {
            out_.writeThrough(utf8);
            return;
        }
        out_.append(utf8);
        flushIfFull();
    }
    // One error or note line, prefixed with the program's name; a file name in it cannot
    // break the line.
    void error(const QString& text);
    // Text to standard error as it is (the usage block).
    void errorText(const QString& text);

    // What is held before it is written.
    static constexpr qsizetype BufferSize = 64 * 1024;

private:
    void flushIfFull()
    {
        if (out_.pending() >= BufferSize)
            out_.flush();
    }

    cli::StandardStream out_;
    cli::StandardStream err_;
};
