// map_timer [--settle MS] [--timeout MS] TITLE -- PROGRAM [ARGS...]
//
// Starts PROGRAM and prints the wall time in milliseconds from just before it is started
// until a top-level window titled exactly TITLE is mapped on the X display. Then, after
// MS more milliseconds (0 unless --settle), it ends that window's process with SIGTERM (the
// process named by the window's _NET_WM_PID, else PROGRAM itself) and waits for PROGRAM.
//
// The wait is an X event, not a poll: the root window's substructure events are selected
// before PROGRAM starts, so no map is missed and nothing spins while PROGRAM starts up.
// (`xdotool search --sync` polls twice a second, too coarse for start-up times.)

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int usage()
{
    std::fprintf(stderr, "usage: map_timer [--settle MS] [--timeout MS] TITLE -- PROGRAM [ARGS...]\n");
    return 2;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

std::optional<std::string> textProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<std::string> text;
    if (reply->type == type && reply->format == 8)
        text = std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                           static_cast<size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return text;
}

std::optional<pid_t> windowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmPid)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<pid_t> pid;
    if (reply->type == XCB_ATOM_CARDINAL && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

// The parent of process pid, from /proc; 0 when unknown.
pid_t parentOf(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return 0;
    char buffer[512] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = '\0';
    // "pid (comm) state ppid ...": the name may hold spaces and parentheses, the last ')' ends it.
    const char* close = std::strrchr(buffer, ')');
    int ppid = 0;
    if (!close || std::sscanf(close + 1, " %*c %d", &ppid) != 1)
        return 0;
    return static_cast<pid_t>(ppid);
}

// Ends PROGRAM: through the window's own process when that is PROGRAM or a child of it
// (PROGRAM may be a wrapper such as /usr/bin/time), else PROGRAM itself.
void endChild(pid_t child, pid_t target)
{
    if (target != child && parentOf(target) != child)
        target = child;
    kill(target, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

} // namespace

int main(int argc, char** argv)
{
    long settleMs = 0;
    long timeoutMs = 20000;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0 && argv[i][2] != '\0'; i += 2) {
        if (i + 1 >= argc)
            return usage();
        if (std::strcmp(argv[i], "--settle") == 0)
            settleMs = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--timeout") == 0)
            timeoutMs = std::atol(argv[i + 1]);
        else
            return usage();
    }
    if (i + 2 >= argc || std::strcmp(argv[i + 1], "--") != 0)
        return usage();
    const std::string title = argv[i];
    char** program = argv + i + 2;

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int s = 0; s < screenNumber; ++s)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected = xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(c, selected)) {
        std::fprintf(stderr, "map_timer: cannot watch the root window\n");
        std::free(error);
        return 1;
    }

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, program[0], nullptr, nullptr, program, environ) != 0) {
        std::fprintf(stderr, "map_timer: cannot start %s\n", program[0]);
        return 1;
    }

    const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    const int fd = xcb_get_file_descriptor(c);
    while (true) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                break;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                break;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, static_cast<int>(left));
            continue;
        }
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (!mapped)
            continue;
        const Clock::time_point seen = Clock::now();
        std::optional<std::string> name = textProperty(c, window, netWmName, utf8);
        if (!name)
            name = textProperty(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        if (!name || *name != title)
            continue;
        const double ms = std::chrono::duration<double, std::milli>(seen - start).count();
        std::printf("%.1f\n", ms);
        std::fflush(stdout);
        if (settleMs > 0)
            usleep(static_cast<useconds_t>(settleMs * 1000));
        const pid_t target = windowPid(c, window, netWmPid).value_or(child);
        endChild(child, target);
        xcb_disconnect(c);
        return 0;
    }

    std::fprintf(stderr, "map_timer: no window titled \"%s\" was mapped\n", title.c_str());
    endChild(child, child);
    xcb_disconnect(c);
    return 1;
}
