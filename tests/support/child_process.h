#pragma once

// Faults as they happen, in a child process: a file size limit below what is written (the
// write fails with EFBIG, SIGXFSZ ignored, as a full disk fails with ENOSPC), a user that a
// folder's modes shut out (root's children become "nobody", so the modes count for them
// too), and an alarm that ends a child that blocks.

#include <QFile>
#include <QString>

// POSIX only: on Windows the tests that need these are skipped.
#ifdef Q_OS_UNIX

#include <csignal>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_child {

constexpr uid_t NobodyId = 65534;

struct ChildLimits {
    long long fileSizeLimit = -1; // RLIMIT_FSIZE in bytes; -1 leaves it
    bool ignoreFileSizeSignal = true; // with the limit: SIGXFSZ ignored, else at its default
    bool unprivileged = false;    // run as "nobody" when the tests run as root
    unsigned alarmSeconds = 20;   // a child that blocks longer is ended by SIGALRM
    long long addressSpaceLimit = -1; // RLIMIT_AS in bytes: a child that would take more fails
};

struct ChildExit {
    bool exited = false; // ended through _exit, not by a signal
    int code = -1;
    int signal = 0;
};

inline bool isRoot()
{
    return ::geteuid() == 0;
}

// The limits, in the child after fork (also before exec). Only async-signal-safe calls.
inline bool applyLimits(const ChildLimits& limits)
{
    ::alarm(limits.alarmSeconds);
    if (limits.fileSizeLimit >= 0) {
        ::signal(SIGXFSZ, limits.ignoreFileSizeSignal ? SIG_IGN : SIG_DFL);
        const rlimit limit{static_cast<rlim_t>(limits.fileSizeLimit), static_cast<rlim_t>(limits.fileSizeLimit)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return false;
    }
    if (limits.addressSpaceLimit >= 0) {
        const rlimit limit{static_cast<rlim_t>(limits.addressSpaceLimit), static_cast<rlim_t>(limits.addressSpaceLimit)};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            return false;
    }
    if (limits.unprivileged && ::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
            return false;
    }
    return true;
}

// Runs body in a forked child under the limits; its result is the child's exit status
// (keep it below 125). The child reports nothing to the test framework itself.
inline ChildExit runInChild(const std::function<int()>& body, const ChildLimits& limits = {})
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        if (!applyLimits(limits))
            ::_exit(125);
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    ChildExit result;
    result.exited = WIFEXITED(status);
    result.code = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

// Makes path usable by the unprivileged child: owned by "nobody" when running as root.
inline bool giveToChild(const QString& path)
{
    return !isRoot() || ::chown(QFile::encodeName(path).constData(), NobodyId, NobodyId) == 0;
}

// Whether the unprivileged child may start program: a folder above a build that shuts others
// out (a clone in a mode-700 folder) keeps "nobody" from it, and then a test that runs the
// program as "nobody" has nothing to test.
inline bool childCanRun(const QString& program)
{
    const QByteArray name = QFile::encodeName(program);
    ChildLimits limits;
    limits.unprivileged = true;
    return runInChild([&name] { return ::access(name.constData(), X_OK) == 0 ? 0 : 1; }, limits).code == 0;
}

inline bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace testing_child

#endif // Q_OS_UNIX
