/*
 * Turns the command line and the environment's folders into `AppOptions`, or into a status and a
 * text to end with. The read functions share one contract: they return "" on success and write to
 * the options only once every check has passed. `parseOptions` runs them after the parser, then
 * settles the scene and the folders. `prepareFolders` comes later, and is the step that touches
 * the disk.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "app/dev_scenes.h"
#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace Rux2App {
namespace {

namespace fs = std::filesystem;

// "" when the text is right, else what is wrong with it.
std::string readSize(const std::string& text, AppOptions& options) {
    // Lower case first, so "1280X720" also splits into two parts; "1280x720x2" gives three and is
    // refused.
    const auto parts = engine::text::split(engine::text::lower(text), 'x');
    const auto width = parts.size() == 2 ? engine::text::toInt(parts[0]) : std::nullopt;
    const auto height = parts.size() == 2 ? engine::text::toInt(parts[1]) : std::nullopt;
    if (!width || !height) return "--size takes WIDTHxHEIGHT, such as 1280x720";
    if (*width < 320 || *height < 240 || *width > 16384 || *height > 16384) {
        return "--size must lie between 320x240 and 16384x16384";
    }
    options.width = *width;
    options.height = *height;
    return "";
}

std::string readLocation(const std::string& text, AppOptions& options) {
    const auto parts = engine::text::split(text, ',');
    const auto latitude = parts.size() == 2 ? engine::text::toFloat(parts[0]) : std::nullopt;
    const auto longitude = parts.size() == 2 ? engine::text::toFloat(parts[1]) : std::nullopt;
    if (!latitude || !longitude) return "--location takes LATITUDE,LONGITUDE, such as 35.68,139.76";
    if (std::abs(*latitude) > 90 || std::abs(*longitude) > 180) {
        return "--location: the latitude lies within ±90 and the longitude within ±180";
    }
    options.latitude = latitude;
    options.longitude = longitude;
    return "";
}

std::string readServer(std::string text, AppOptions& options) {
    if (!text.starts_with("http://") && !text.starts_with("https://")) {
        return "--server takes a web address, such as https://example.org/";
    }
    if (!text.ends_with("/")) text += "/";
    options.server = std::move(text);
    return "";
}

// A relative XDG path counts as unset, as the XDG specification asks. With no XDG path, home
// "/home/a" and fallback ".cache" give "/home/a/.cache/nuvlet". With neither, the result is "",
// which the caller must handle.
std::string standardFolder(const std::string& xdg, const std::string& home, const char* fallback) {
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "nuvlet").string();
    if (home.empty()) return "";
    return (fs::path(home) / fallback / "nuvlet").string();
}

std::string failure(const std::string& line) {
    return "nuvlet: " + line;
}

}  // namespace

Environment Environment::current() {
    auto get = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        // An unset variable gives a null pointer, from which a string must not be built; it reads
        // as "" instead.
        return value ? value : "";
    };
    return {get("HOME"), get("XDG_DATA_HOME"), get("XDG_CACHE_HOME")};
}

ParsedOptions parseOptions(const std::vector<std::string>& arguments, const Environment& environment) {
    AppOptions options;
    // These four are kept as text because they need checks or defaults of their own; the other
    // options are written straight into `options`.
    std::string server, dataDir, size, location;
    CLI::App cli("The companion app of the Nuvlet toys.", "nuvlet");
    cli.add_option("--server", server, "The game server's base address")->option_text("URL");
    cli.add_option("--data-dir", dataDir, "Where the app keeps its settings (default: the XDG data folder)")
        ->option_text("DIR");
    cli.add_option("--size", size, "The window's first size (default: 1280x720)")->option_text("WxH");
    cli.add_option("--location", location, "A fixed position in place of the location service")->option_text("LAT,LON");
    cli.add_flag("--dev", options.dev, "The developers' console, behind a button on every screen");
    cli.add_option("--scene", options.scene, "Open a developers' test scene in place of the start-up scene")
        ->option_text("NAME");
    cli.add_option("address", options.address, "The link that opens the app")->option_text("ADDRESS");
    cli.set_version_flag("--version", std::string("nuvlet ") + engine::BuildInfo::version);

    // CLI11 takes a vector of arguments in reverse order, because it consumes them from the back.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // The order of the handlers matters: the version call is a kind of `Success`, and `Success` is
    // a kind of `ParseError`. With the last one first, `--help` would end as an error.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForVersion& version) {
        return {std::nullopt, 0, std::string(version.what()) + "\n"};
    } catch (const CLI::Success&) {
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, 2, failure(error.what())};
    }

    // The list is built before the loop starts, so all three readers run, and the first problem in
    // the order server, size, location is the one reported. An empty text keeps the default.
    for (const std::string& why :
         {server.empty() ? "" : readServer(server, options), size.empty() ? "" : readSize(size, options),
          location.empty() ? "" : readLocation(location, options)}) {
        if (!why.empty()) return {std::nullopt, 2, failure(why)};
    }
    if (!options.scene.empty() && !isDeveloperScene(options.scene)) {
        return {std::nullopt, 2,
                failure("no scene named \"" + options.scene + "\"; --scene opens one of:\n" + developerSceneList())};
    }
    // A relative folder is resolved against the current directory: "data" given in "/home/a"
    // becomes "/home/a/data".
    options.dataDir = dataDir.empty() ? standardFolder(environment.dataHome, environment.home, ".local/share")
                                      : fs::absolute(dataDir).lexically_normal().string();
    options.cacheDir = standardFolder(environment.cacheHome, environment.home, ".cache");
    if (options.dataDir.empty()) return {std::nullopt, 2, failure("no HOME is set; give the folder with --data-dir")};
    // Reached without HOME when `--data-dir` was given: "/d" then puts the cache in "/d/cache".
    // The data folder must be known to be non-empty first, or this path would be relative.
    if (options.cacheDir.empty()) options.cacheDir = (fs::path(options.dataDir) / "cache").string();
    return {std::move(options), 0, ""};
}

std::string prepareFolders(const AppOptions& options) {
    for (const std::string& folder : {options.dataDir, options.cacheDir}) {
        std::error_code error;
        fs::create_directories(folder, error);
        const std::string probe = (fs::path(folder) / ".writable").string();
        // Making a folder that already exists succeeds even when it is read-only, so a small file
        // is written to find out.
        if (error || !engine::files::replace(probe, engine::asBytes("ok"), engine::files::Access::OwnerOnly,
                                             engine::files::Durability::Lazy)) {
            return failure("cannot write to the folder " + folder + (error ? ": " + error.message() : ""));
        }
        // The result is ignored: a probe file left behind does not stop the app.
        fs::remove(probe, error);
    }
    return "";
}

}  // namespace Rux2App
