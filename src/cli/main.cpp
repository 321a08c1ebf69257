#include "cli/tool.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#endif

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    // "\n" stays "\n": scripts read the output line by line.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"corvane-tool"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf16(cli::Version));
    return cli::runTool(QCoreApplication::arguments());
}
