#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Rux2App {

/// What the command line asks of the app.
struct AppOptions {
    /// The game server's base address, ending in "/".
    std::string server = "http://127.0.0.1:8642/";
    /// Absolute paths.
    std::string dataDir;
    std::string cacheDir;
    /// The window's first size.
    int width = 1280, height = 720;
    /// A fixed position in place of the location service.
    std::optional<float> latitude, longitude;
    /// Developer tools on.
    bool dev = false;
    /// The developer scene to open in place of the start-up scene.
    std::string scene;
    /// The address that opened the app.
    std::string address;
};

/// Where the standard folders are, from the environment.
struct Environment {
    std::string home, dataHome, cacheHome;

    static Environment current();
};

/// The options, or how the program is to end instead: after `--help` or `--version` with status 0 and the text to
/// print, or with one line saying what was wrong and a non-zero status.
struct ParsedOptions {
    std::optional<AppOptions> options;
    int exitCode = 0;
    std::string output;
};

/// Reads the arguments that follow the program's name.
ParsedOptions parseOptions(const std::vector<std::string>& arguments, const Environment& environment);

/// Makes the data and cache folders; "" when the app can write to both, otherwise the line to show.
std::string prepareFolders(const AppOptions& options);

}  // namespace Rux2App
