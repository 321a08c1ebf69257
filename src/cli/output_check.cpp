/*
 * Makes lost standard output end the process with a failure status. The functions share one stored
 * reason: the guard may set it at the start, the console during the run, and the check reads it
 * after closing stdout.
 */
#include "cli/output_check.h"

#include "document/file_access.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Never destroyed: the check runs at exit, after the destructors of statics.
QString& firstFailure()
{
    static auto* reason = new QString;
    return *reason;
}

} // namespace

void noteOutputFailure(const QString& reason)
{
    QString& first = firstFailure();
    // An empty string means no failure, so a failure without a reason is stored as "write error".
    if (first.isEmpty())
        first = reason.isEmpty() ? u"write error"_s : reason;
}

void guardStandardDescriptors()
{
#ifdef Q_OS_UNIX
    // Goes upwards because open takes the lowest free number: normally that is fd itself, and dup2
    // is not needed.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
        if (fd == 1)
            noteOutputFailure(reasonOfError(EBADF));
    }
#endif
}

void checkStandardOutput()
{
    // Read before fclose, after which the stream must not be used.
    const bool failedBefore = std::ferror(stdout) != 0;
    errno = 0;
    if (std::fclose(stdout) != 0)
        noteOutputFailure(errno != 0 ? reasonOfError(errno) : QString());
    else if (failedBefore)
        noteOutputFailure(QString());
    const QString& reason = firstFailure();
    if (reason.isEmpty())
        return;
    const QByteArray line = "corvane-tool: cannot write the standard output: " + reason.toUtf8() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // Exit handlers are already running here, so exit must not be called again.
    std::_Exit(2);
}

} // namespace cli
