// Kills a process the moment it begins to write a file: usage `kill_on_write PID SECONDS NAME FOLDER...`. Files are
// written as a draft ending in ".part" and then renamed over the old one, so the draft's creation, seen through inotify
// in the folders and any folder made below them, is the middle of a write; only drafts of files whose name begins with
// NAME count (an empty NAME takes any). Prints the draft's path and exits 0 once the process is killed; exits 1 if the
// process ends, or the time runs out, first.
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

void watch(int watcher, const fs::path& folder, std::map<int, fs::path>& folders) {
    const int id = inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_ONLYDIR);
    if (id >= 0) folders[id] = folder;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_directory(error)) watch(watcher, entry.path(), folders);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: kill_on_write PID SECONDS NAME FOLDER...\n");
        return 2;
    }
    const pid_t victim = pid_t(std::atoi(argv[1]));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watcher < 0) return 2;
    std::map<int, fs::path> folders;
    const std::string name = argv[3];
    for (int i = 4; i < argc; ++i) {
        std::error_code ignored;
        fs::create_directories(argv[i], ignored);
        watch(watcher, argv[i], folders);
    }
    alignas(inotify_event) char buffer[64 * 1024];
    while (std::chrono::steady_clock::now() < deadline && ::kill(victim, 0) == 0) {
        const ssize_t got = read(watcher, buffer, sizeof buffer);
        if (got <= 0) {
            if (got < 0 && errno != EAGAIN) return 2;
            usleep(100);
            continue;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->len == 0) continue;
            const fs::path path = folders[event->wd] / event->name;
            if (event->mask & IN_ISDIR) {
                watch(watcher, path, folders);
            } else if (path.extension() == ".part" && std::string_view(event->name).starts_with(name)) {
                ::kill(victim, SIGKILL);
                std::printf("%s\n", path.c_str());
                return 0;
            }
        }
    }
    return 1;
}
