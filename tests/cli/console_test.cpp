#include "cli/console.h"
#include "cli/tool_runner.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <vector>
#endif

using namespace Qt::StringLiterals;

namespace {

// A console takes its text in pieces: together they are the whole text, none is longer than
// the limit, and none ends between the halves of a surrogate pair.
TEST(ConsolePieces, CoverTheTextAndNeverSplitASurrogatePair)
{
    const QString clef = u"\U0001D11E"_s; // two UTF-16 code units
    struct Case {
        QString text;
        qsizetype limit;
        QList<qsizetype> sizes;
    };
    const Case cases[] = {
        {QString(), 4, {}},
        {u"abcd"_s, 4, {4}},
        {u"abcdefghij"_s, 4, {4, 4, 2}},
        {u"абв"_s + clef + u"г"_s, 4, {3, 3}},    // the pair would have been cut after its first half
        {u"абвг"_s + clef, 4, {4, 2}},            // a pair right at the edge of a piece
        {clef + clef + clef, 3, {2, 2, 2}},
        {clef, 1, {1, 1}},                        // a limit of one cannot keep a pair whole
    };
    for (const Case& c : cases) {
        const QList<QStringView> pieces = cli::consolePieces(c.text, c.limit);
        QList<qsizetype> sizes;
        QString joined;
        for (const QStringView piece : pieces) {
            sizes.append(piece.size());
            joined += piece;
        }
        EXPECT_EQ(sizes, c.sizes) << c.text.toStdString() << " limit " << c.limit;
        EXPECT_EQ(joined, c.text);
    }
}

#ifdef Q_OS_WIN
// The text as a console of its own shows it: the rows of its screen buffer, each without the
// blanks that fill it.
QString screenText(HANDLE buffer)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(buffer, &info))
        return {};
    QString text;
    std::vector<wchar_t> row(size_t(info.dwSize.X));
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        if (!ReadConsoleOutputCharacterW(buffer, row.data(), DWORD(row.size()), COORD{0, y}, &read))
            break;
        text += QString::fromWCharArray(row.data(), int(read)).trimmed() + u'\n';
    }
    return text;
}

class ConsoleOutput : public ToolTest {};

// In a Russian console (code page 866) the tool's Cyrillic output reads as it does in a pipe:
// it reaches the console as text, not as UTF-8 bytes taken for code page 866.
TEST_F(ConsoleOutput, CyrillicReadsRightInARussianConsole)
{
    const HANDLE shown = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    if (shown == INVALID_HANDLE_VALUE)
        GTEST_SKIP() << "the test program has no console";
    CloseHandle(shown);
    const QString npc = file(u"файл.npc"_s, testing_npc::readFile(QStringLiteral(CORVANE_FIXTURES_DIR "/flow/057.npc")));
    const ToolRun piped = runTool({u"--lang"_s, u"ru"_s, u"show"_s, npc, u"1"_s});
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();

    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE buffer = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                    &inherited, CONSOLE_TEXTMODE_BUFFER, nullptr);
    ASSERT_NE(buffer, INVALID_HANDLE_VALUE);
    COORD size{2000, 300};
    SetConsoleScreenBufferSize(buffer, size);
    const UINT codePage = GetConsoleOutputCP();
    ASSERT_TRUE(SetConsoleOutputCP(866));

    const QString commandLine = u"\"%1\" --lang ru show \"%2\" 1"_s.arg(
        QDir::toNativeSeparators(QStringLiteral(CORVANE_TOOL_PATH)), QDir::toNativeSeparators(npc));
    std::wstring line = commandLine.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = buffer;
    startup.hStdError = buffer;
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    DWORD status = 1;
    if (started) {
        WaitForSingleObject(process.hProcess, 30000);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    SetConsoleOutputCP(codePage);
    const QString screen = screenText(buffer);
    CloseHandle(buffer);
    ASSERT_TRUE(started) << "could not start " << commandLine.toStdString();
    EXPECT_EQ(status, 0u);

    // Every line of the piped output is on the screen, its tabs as the console expands them.
    QStringList screenLines = screen.split(u'\n');
    for (QString& l : screenLines)
        l = l.simplified();
    int cyrillic = 0;
    for (const QString& expected : piped.outLines()) {
        const QString wanted = expected.simplified();
        EXPECT_TRUE(screenLines.contains(wanted)) << "not on the screen: " << wanted.toStdString() << "\nscreen:\n"
                                                  << screen.toStdString();
        for (const QChar c : wanted)
            cyrillic += (c >= u'а' && c <= u'я') ? 1 : 0;
    }
    EXPECT_GT(cyrillic, 100) << "the record's reading is expected in Russian";
}
#endif

} // namespace
