#include "cli/output_check.h"
#include "cli/tool.h"

#include "document/file_access.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#endif

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // A write beyond the file size limit fails with "file too large" and status 2.
    ignoreFileSizeSignal();
#ifdef Q_OS_WIN
    // "\n" stays "\n": scripts read the output line by line; standard input is taken as the
    // bytes it is.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    cli::guardStandardDescriptors();
    std::atexit(cli::checkStandardOutput);
    // The version alone needs nothing of Qt's: no application object, no arguments decoded,
    // no language, no tables. (The text that `COMMAND --version` prints too.)
    if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
        const QByteArray text = QString::fromUtf16(cli::VersionText).toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"corvane-tool"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf16(cli::Version));
#ifdef Q_OS_WIN
    const QStringList arguments = QCoreApplication::arguments();
#else
    // The arguments as the bytes they are: a file name that is not UTF-8 still opens.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(fileNameFromNative(argv[i]));
#endif
    return cli::runTool(arguments);
}
