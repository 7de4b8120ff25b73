// How soon the app shows its first frame: from the moment its process is started to the window's first paint, as the
// app reports it. The middle one of a few starts, each on a data folder of its own, with no server to talk to.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int starts = 5;
constexpr double limitMs = 500;
constexpr auto patience = std::chrono::seconds(20);
constexpr const char* paintedLine = "first frame painted";

/// Milliseconds from spawning the app to its report of the first paint; negative when it never came.
double timeOneStart(const std::string& program, const fs::path& folder) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string data = (folder / "data").string();
    // A port that nothing listens on: the first frame must not wait for the network.
    std::vector<std::string> arguments{program, "--server", "http://127.0.0.1:9/", "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto started = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    double elapsed = -1;
    if (spawned == 0) {
        std::string seen;
        char chunk[4096];
        fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
        while (Clock::now() - started < patience) {
            const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
            if (got > 0) {
                seen.append(chunk, std::size_t(got));
                if (seen.find(paintedLine) != std::string::npos) {
                    elapsed = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                    break;
                }
            } else if (got == 0) {
                break;  // the app ended without painting
            } else {
                usleep(200);
            }
        }
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        if (elapsed < 0) std::fprintf(stderr, "first_frame: no first frame; the app said:\n%s\n", seen.c_str());
    }
    close(pipeEnds[0]);
    return elapsed;
}

}  // namespace

int main() {
    // Offscreen unless a display is there to show the window on.
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("NUVLET_LOG", "info", 1);
    // The app is built beside its benchmarks.
    const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "nuvlet").string();
    const fs::path work = fs::temp_directory_path() / ("nuvlet-first-frame-" + std::to_string(getpid()));
    std::vector<double> times;
    for (int i = 0; i < starts; ++i) {
        const fs::path folder = work / std::to_string(i);
        fs::create_directories(folder);
        setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
        const double ms = timeOneStart(program, folder);
        if (ms >= 0) times.push_back(ms);
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (times.empty()) return 1;
    std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
    const double middle = times[times.size() / 2];
    std::printf("first_frame_ms %.1f\n", middle);
    if (middle > limitMs) std::fprintf(stderr, "first_frame: %.1f ms is over the %.0f ms allowed\n", middle, limitMs);
    return 0;
}
