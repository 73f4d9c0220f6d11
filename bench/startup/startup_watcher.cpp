// Measures how long a program takes from its start until its first top-level window is mapped
// on the X server, and its peak memory:
//   kalorium_startup_watcher /path/to/kalorium  ->  prints "182.4 61236" (ms, KiB), exit 0
// The program runs in the watcher's current folder. The watcher listens on the root window
// for the map of any child, so the time is the X server's own view of "first shown", with no
// help from the measured program. The program is then left a moment to paint its first
// frame, so that the peak memory includes it, and is killed.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::seconds(60);
constexpr auto kFirstPaintAllowance = std::chrono::milliseconds(500);

struct FreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

bool WatchChildrenOfRoot(xcb_connection_t* connection, xcb_window_t root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the subscription is in force before the program can map anything.
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, cookie), &std::free);
    return error == nullptr;
}

bool IsTopLevelMap(const xcb_generic_event_t& event, xcb_window_t root) {
    if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY) {
        return false;
    }
    return reinterpret_cast<const xcb_map_notify_event_t&>(event).event == root;
}

bool HasExited(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG | WNOWAIT) == child;
}

// Waits for the first top-level map; false when the program ended or hung before it.
bool AwaitFirstMap(xcb_connection_t* connection, xcb_window_t root, pid_t child,
                   Clock::time_point started) {
    pollfd connectionFd{.fd = xcb_get_file_descriptor(connection), .events = POLLIN, .revents = 0};
    while (Clock::now() - started < kGiveUpAfter) {
        while (Event event{xcb_poll_for_event(connection)}) {
            if (IsTopLevelMap(*event, root)) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) != 0 || HasExited(child)) {
            return false;
        }
        poll(&connectionFd, 1, 20);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "cannot connect to the X server (is DISPLAY set?)\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    if (!WatchChildrenOfRoot(connection, root)) {
        std::fprintf(stderr, "cannot watch the root window\n");
        return 1;
    }

    const Clock::time_point started = Clock::now();
    pid_t child = 0;
    // posix_spawn starts the program without a copy of the watcher's memory, which would
    // otherwise count towards the program's peak.
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const bool mapped = AwaitFirstMap(connection, root, child, started);
    const Clock::time_point shown = Clock::now();
    if (mapped) {
        std::this_thread::sleep_for(kFirstPaintAllowance);
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "%s showed no window\n", argv[1]);
        return 1;
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(shown - started).count();
    std::printf("%.1f %ld\n", milliseconds, usage.ru_maxrss);
    return 0;
}
