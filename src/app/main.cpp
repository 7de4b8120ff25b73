// The desktop app: reads the command line, then runs the window until it closes.
#include <cstdio>

#include "app/options.h"
#include "app/scene_table.h"
#include "app/simulated_toys.h"
#include "platform/desktop/host.h"

// Turns the arguments into options, checks the folders and then runs the window, leaving early
// with a status and a message when either step fails. The callback given to `runDesktop` plugs in
// the toys before it starts the scenes.
int main(int argc, char** argv) {
    using namespace Rux2App;
    const ParsedOptions parsed = parseOptions({argv + 1, argv + argc}, Environment::current());
    if (!parsed.options) {
        // `--help` and `--version` end with status 0 and print to stdout. Errors go to stderr, and
        // their text comes without a final newline.
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        if (parsed.exitCode != 0) std::fputs("\n", stderr);
        return parsed.exitCode;
    }
    const AppOptions& options = *parsed.options;
    if (const std::string problem = prepareFolders(options); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }

    engine::DesktopOptions desktop{.dataDir = options.dataDir,
                                   .cacheDir = options.cacheDir,
                                   .width = options.width,
                                   .height = options.height,
                                   .openingUrl = options.address};
    // `readLocation` sets both coordinates or neither, so testing the latitude covers the
    // longitude too.
    if (options.latitude) desktop.location = engine::Location::Fix{*options.latitude, *options.longitude};
    Lib::ServerSettings server = Lib::ServerSettings::fromEnvironment();
    // Set after reading the environment, so the command line's values win.
    server.server = options.server;
    server.developerTools = options.dev;
    return engine::runDesktop(desktop, [&server, &options](engine::DesktopHost& host) {
        host.plugin().fill(simulatedToys(host.engine(), options.dataDir));
        startApp(host.engine(), server, options.scene);
    });
}
