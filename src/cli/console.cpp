/*
 * Holds text for standard output and standard error in one buffer each and sends it on in large
 * pieces. The constructor picks the route once: WriteConsoleW when the stream is a Windows
 * console, fwrite otherwise. Console flushes the output before it writes an error, so the two
 * streams keep their order. Only a failed write to standard output is noted; a failure on standard
 * error is passed over.
 */
#include "cli/console.h"

#include "document/file_access.h"

#include <cerrno>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace cli {

namespace {

#ifdef Q_OS_WIN
// A console takes this many UTF-16 code units in one call at most (older consoles refuse
// calls of 64 KB and more).
constexpr qsizetype ConsolePiece = 8192;

QString reasonOfWindowsError(DWORD error)
{
    QString text = qt_error_string(int(error)).trimmed();
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}
#endif

} // namespace

StandardStream::StandardStream(FILE* file) : file_(file), isOutput_(file == stdout)
{
    // The size is checked only after a line is appended, so the extra 4096 bytes take the line
    // that carries the buffer past BufferSize.
    buffer_.reserve(Console::BufferSize + 4096);
#ifdef Q_OS_WIN
    const HANDLE handle = GetStdHandle(file == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    // A console handle is the only kind for which GetConsoleMode succeeds.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
        console_ = handle;
#endif
}

void StandardStream::flush()
{
    if (buffer_.isEmpty())
        return;
    if (console_)
        writeToConsole();
    else
        writeToFile(buffer_);
    buffer_.clear();
}

void StandardStream::writeThrough(QByteArrayView utf8)
{
    if (console_) {
        append(utf8);
        flush();
        return;
    }
    flush();
    if (!utf8.isEmpty())
        writeToFile(utf8);
}

void StandardStream::writeToFile(QByteArrayView bytes)
{
    const auto size = static_cast<size_t>(bytes.size());
    // Cleared so that an earlier call's leftover value is not reported as the reason; if it stays
    // 0, the reason is empty.
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, size, file_) == size && std::fflush(file_) == 0;
    if (!written && isOutput_)
        noteOutputFailure(errno != 0 ? reasonOfError(errno) : QString());
}

void StandardStream::writeToConsole()
{
#ifdef Q_OS_WIN
    // Whatever went through the C library before is shown first.
    std::fflush(file_);
    const QString text = QString::fromUtf8(buffer_);
    for (const QStringView piece : consolePieces(text, ConsolePiece)) {
        const auto* units = reinterpret_cast<const wchar_t*>(piece.utf16());
        DWORD left = DWORD(piece.size());
        while (left > 0) {
            DWORD done = 0;
            // A call may take fewer units than asked, so the loop goes on from the rest. Zero
            // units count as a failure, or the loop would never end.
            if (!WriteConsoleW(static_cast<HANDLE>(console_), units, left, &done, nullptr) || done == 0) {
                if (isOutput_)
                    noteOutputFailure(reasonOfWindowsError(GetLastError()));
                return;
            }
            units += done;
            left -= done;
        }
    }
#endif
}

} // namespace cli

Console::Console() : out_(stdout), err_(stderr) {}

Console::~Console()
{
    out_.flush();
}

void Console::error(const QString& text)
{
    out_.flush();
    err_.append(u"corvane-tool: "_s);
    err_.append(QStringView(cli::printableLine(text)));
    err_.append('\n');
    err_.flush();
}

void Console::errorText(const QString& text)
{
    out_.flush();
    err_.append(QStringView(text));
    err_.flush();
}
