// Start-up time as the user sees it: launches programs alternately under $DISPLAY, each
// with a fresh data folder, and times from the launch to the X server's MapNotify of the
// program's first top-level window; then reads the program's resident memory after it
// has rested 1.5 s. Prints the medians, and their ratio for two programs.
//
//   window_map_time RUNS program [args...] [-- other-program [args...]]
//   e.g. Xvfb :99 & DISPLAY=:99 ./window_map_time 41 ./zub-q7k -- ./empty_window
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ResidentMiB(pid_t pid) {
    // The kernel gives this figure in kB: atof skips the blanks after the six characters of
    // "VmRSS:" and stops at the unit, so 51200 kB becomes 50.0 MiB.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    // No such line is found once the process has ended; main leaves negative results out.
    return -1;
}

xcb_connection_t* Connect() {
    // Xvfb now and then refuses a connection made right after another one closed.
    for (int attempt = 0; attempt < 50; ++attempt) {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(c)) return c;
        // xcb_connect returns an object even when it fails, and that must be released as well.
        xcb_disconnect(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

// A field still at -1 was not measured; main checks the two separately.
struct Run {
    double mapMs = -1;
    double residentMiB = -1;
};

Run Launch(char** argv) {
    Run run;
    xcb_connection_t* c = Connect();
    if (!c) return run;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request waits for the server's answer, so the root window already reports its
    // children being mapped before the program starts. A null result means success, and free
    // accepts it.
    free(xcb_request_check(
        c, xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask)));
    char folder[] = "/tmp/window_map_timeXXXXXX";
    if (!mkdtemp(folder)) return run;

    // The clock starts before the fork, so creating the process and loading the program count as
    // start-up.
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        setenv("XDG_DATA_HOME", folder, 1);
        setenv("HOME", folder, 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv);
        // Reached only if execvp failed; _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(127);
    }
    for (bool mapped = false; !mapped;) {
        // Empty the queue before polling: xcb may already have read an event off the socket, and
        // poll would then wait for nothing.
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            // The top bit only marks events sent by another client.
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
                // Override-redirect windows, such as menus and tooltips, do not count as the
                // program's window.
                if (map->event == screen->root && !map->override_redirect) {
                    run.mapMs = Ms(Clock::now() - start);
                    mapped = true;
                }
            }
            free(e);
        }
        if (mapped) break;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        // Ten seconds without an event end the wait and leave mapMs at -1; each event starts the
        // ten seconds anew.
        if (poll(&fd, 1, 10000) <= 0) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    run.residentMiB = ResidentMiB(pid);
    kill(pid, SIGKILL);
    // Reaping the child first ensures it can no longer write into the folder removed next.
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(folder);
    xcb_disconnect(c);
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the middle two: 10, 20, 30, 40 gives 30.
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS program [args...] [-- program [args...]]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<char**> programs{argv + 2};
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) {
            // The null ends the preceding program's argument list for execvp; the last list ends
            // at argv[argc], which is null already. With "5 a x -- b", the lists start at argv[2]
            // and argv[5].
            argv[i] = nullptr;
            programs.push_back(argv + i + 1);
        }
    std::vector<std::vector<double>> maps(programs.size()), resident(programs.size());
    for (int r = 0; r < runs; ++r)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Run run = Launch(programs[p]);
            if (run.mapMs >= 0) maps[p].push_back(run.mapMs);
            if (run.residentMiB >= 0) resident[p].push_back(run.residentMiB);
        }
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("%s: window mapped after %.1f ms, %.1f MiB resident (medians of %zu)\n",
                    programs[p][0], Median(maps[p]), Median(resident[p]), maps[p].size());
    if (programs.size() == 2)
        std::printf("ratio: %.3f in time, %.3f in memory\n", Median(maps[0]) / Median(maps[1]),
                    Median(resident[0]) / Median(resident[1]));
}
