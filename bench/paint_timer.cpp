// paint_timer [--timeout MS] -- PROGRAM [ARGS...]
//
// Starts PROGRAM with CORVANE_FIRST_PAINT_MARK=1 in its environment and prints the wall time
// in milliseconds from just before it is started until it writes its line "painted" on
// standard output: the editor and the yardstick windows write it, and end, once their first
// paint pass has drawn and flushed the window (src/app/first_paint.h). Then it waits for
// PROGRAM to end. Exit status 1 when PROGRAM ends or the time runs out without the line.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int usage()
{
    std::fprintf(stderr, "usage: paint_timer [--timeout MS] -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long timeoutMs = 20000;
    int i = 1;
    if (i + 1 < argc && std::strcmp(argv[i], "--timeout") == 0) {
        timeoutMs = std::atol(argv[i + 1]);
        i += 2;
    }
    if (i + 1 >= argc || std::strcmp(argv[i], "--") != 0)
        return usage();
    char** program = argv + i + 1;

    // The program's environment: ours and the mark.
    std::vector<char*> env;
    static char mark[] = "CORVANE_FIRST_PAINT_MARK=1";
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "CORVANE_FIRST_PAINT_MARK=", 25) != 0)
            env.push_back(*e);
    env.push_back(mark);
    env.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        std::perror("paint_timer: pipe");
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program[0], &actions, nullptr, program, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "paint_timer: cannot start %s\n", program[0]);
        return 1;
    }

    const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    std::string text;
    bool painted = false;
    while (!painted) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break; // the program ended without the line
        text.append(buffer, static_cast<size_t>(n));
        painted = text.find("painted\n") != std::string::npos;
    }
    const Clock::time_point seen = Clock::now();
    close(out[0]);
    if (!painted)
        kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (!painted) {
        std::fprintf(stderr, "paint_timer: %s did not report its first paint\n", program[0]);
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(seen - start).count());
    return 0;
}
