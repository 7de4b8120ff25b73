// The stand-in game server: the API, the asset packages and the pages on one loopback port.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/core/clock.h"
#include "standin/server/http/http_front.h"
#include "standin/server/random_source.h"
#include "standin/server/server.h"

namespace {

// Sets everything up in order of dependence, then sleeps until a signal comes. Returns 0 after
// SIGINT or SIGTERM and 1 when the settings or the key cannot be had; other failures reach main()
// as exceptions.
int serve(int argc, char** argv) {
    CLI::App app("The stand-in game server of the Nuvlet companion app");
    std::string dataDir, contentDir, configFile;
    int port = 8642;
    app.add_option("--data-dir", dataDir, "Folder for the database and the signature key")->required();
    app.add_option("--content", contentDir, "The content builder's output folder")->required();
    app.add_option("--port", port, "Port on 127.0.0.1 (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--config", configFile, "JSON file with the server's settings");
    bool development = false;
    app.add_flag("--development", development, "Answer the developers' console grant of points (never for players)");
    // The macro returns from serve() itself on --help or a bad argument, so nothing below has
    // touched the disk by then.
    CLI11_PARSE(app, argc, argv);

    standin::ServerOptions options{
        .dataDir = dataDir, .contentDir = contentDir, .config = {}, .apiKey = {}, .development = development};
    if (!configFile.empty()) {
        std::string error;
        auto config = standin::Config::load(configFile, error);
        if (!config) {
            std::fprintf(stderr, "nuvlet-server: %s\n", error.c_str());
            return 1;
        }
        options.config = *config;
    }
    standin::SecureRandom random;
    // The key is kept in this folder, so it must exist first; a folder that is there already is no
    // error.
    std::filesystem::create_directories(dataDir);
    options.apiKey = standin::loadApiKey(dataDir, random);
    if (options.apiKey.empty()) {
        std::fprintf(stderr, "nuvlet-server: cannot make the signature key in %s\n", dataDir.c_str());
        return 1;
    }

    // Wait for the signal in one place, so that Poco's threads never see it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it must be set before the front starts its pool. sigwait
    // also needs the signals blocked, or their default action would end the process without
    // running any destructor.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    engine::SystemClock clock;
    standin::Server server(options, clock, random);
    // Declared before the front, whose workers lock it through the log callback: locals are
    // destroyed in reverse, so the front stops its threads while the mutex and the server still
    // exist.
    std::mutex output;
    standin::HttpFront front(server, port, [&output](const std::string& line) {
        std::lock_guard lock(output);
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    });
    {
        // The front already answers requests here, so a worker may be writing its log line at the
        // same moment.
        std::lock_guard lock(output);
        // url() asks the socket for its port, so with --port 0 this line tells which one was
        // picked.
        std::fprintf(stdout, "listening on %s\n", front.url().c_str());
        std::fflush(stdout);
    }
    int received = 0;
    sigwait(&signals, &received);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A database or a port that cannot be opened ends the server with its reason, not with an abort.
    try {
        return serve(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "nuvlet-server: %s\n", failure.what());
        return 1;
    }
}
