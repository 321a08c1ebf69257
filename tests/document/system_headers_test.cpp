// The sources build on every system: a header of POSIX, of Linux or of Windows is included
// only by the file layer's POSIX part or under a guard that names the system.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Headers that only some systems have.
bool isSystemHeader(const QString& header)
{
    static const QStringList exact = {
        u"unistd.h"_s,  u"fcntl.h"_s,   u"dirent.h"_s,  u"pwd.h"_s,     u"grp.h"_s,    u"poll.h"_s,
        u"termios.h"_s, u"dlfcn.h"_s,   u"pthread.h"_s, u"signal.h"_s,  u"csignal"_s,  u"spawn.h"_s,
        u"io.h"_s,      u"windows.h"_s, u"direct.h"_s,  u"libgen.h"_s,  u"glob.h"_s,   u"fnmatch.h"_s,
    };
    return exact.contains(header) || header.startsWith(u"sys/"_s) || header.startsWith(u"linux/"_s)
           || header.startsWith(u"asm/"_s);
}

// The lines of `text` that include a system header outside an #if/#ifdef that names the
// system (Q_OS_..., _WIN32, __unix__, __linux__).
QStringList unguardedIncludes(const QString& text)
{
    static const QRegularExpression include(uR"(^\s*#\s*include\s*<([^>]+)>)"_s);
    static const QRegularExpression opening(uR"(^\s*#\s*if(n?def)?\b(.*)$)"_s);
    static const QRegularExpression closing(uR"(^\s*#\s*endif\b)"_s);
    static const QRegularExpression systemName(
        uR"(\bQ_OS_\w+|\b_WIN32\b|\b__unix__\b|\b__linux__\b|\b__APPLE__\b)"_s);
    QStringList found;
    QList<bool> guards; // one per open #if: whether it names a system
    int lineNumber = 0;
    for (const QString& line : text.split(u'\n')) {
        ++lineNumber;
        if (const QRegularExpressionMatch m = opening.match(line); m.hasMatch()) {
            guards.append(systemName.match(m.captured(2)).hasMatch());
            continue;
        }
        if (closing.match(line).hasMatch()) {
            if (!guards.isEmpty())
                guards.removeLast();
            continue;
        }
        const QRegularExpressionMatch m = include.match(line);
        if (m.hasMatch() && isSystemHeader(m.captured(1)) && !guards.contains(true))
            found.append(u"%1: %2"_s.arg(lineNumber).arg(line.trimmed()));
    }
    return found;
}

TEST(SystemHeaders, TheCheckFindsWhatItLooksFor)
{
    const struct {
        const char* name;
        QString text;
        qsizetype found;
    } cases[] = {
        {"plain", u"#include <QString>\n#include <unistd.h>\n"_s, 1},
        {"sys/", u"#include <sys/stat.h>\n"_s, 1},
        {"guarded", u"#ifdef Q_OS_UNIX\n#include <unistd.h>\n#endif\n"_s, 0},
        {"after the guard", u"#if defined(Q_OS_WIN)\n#include <io.h>\n#endif\n#include <fcntl.h>\n"_s, 1},
        {"a guard of something else", u"#ifdef NDEBUG\n#include <unistd.h>\n#endif\n"_s, 1},
        {"nested", u"#ifdef Q_OS_UNIX\n#if X\n#include <sys/wait.h>\n#endif\n#endif\n"_s, 0},
        {"standard headers", u"#include <cerrno>\n#include <filesystem>\n#include <cstdio>\n"_s, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unguardedIncludes(c.text).size(), c.found) << c.name;
}

TEST(SystemHeaders, OnlyTheFileLayersPosixPartIncludesThemUnguarded)
{
    const QString root = QStringLiteral(CORVANE_SOURCE_DIR) + u"/src"_s;
    // The one file that is all POSIX; its whole body stands under a guard of its own.
    const QString posixPart = root + u"/document/file_access_posix.cpp"_s;
    QStringList offenders;
    int files = 0;
    QDirIterator it(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        if (path == posixPart) {
            EXPECT_TRUE(text.contains(u"\n#ifdef Q_OS_UNIX\n"_s)) << "the POSIX part builds on Unix only";
            continue;
        }
        for (const QString& line : unguardedIncludes(text))
            offenders.append(path.mid(root.size() + 1) + u':' + line);
    }
    EXPECT_GT(files, 100) << "the sources were not found under " << root.toStdString();
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

} // namespace
