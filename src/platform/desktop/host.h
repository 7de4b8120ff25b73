#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/desktop/plugin_slot.h"

namespace engine {

class GameWindow;

/// How the desktop app is to start.
struct DesktopOptions {
    /// Made when missing; settings live in the data folder, downloaded packages in the cache folder.
    std::string dataDir;
    std::string cacheDir;
    /// The window's first size, in logical pixels.
    int width = 1280, height = 720;
    /// A position to report in place of the system's location service.
    std::optional<Location::Fix> location;
    /// The address that opened the app, handed out once.
    std::string openingUrl;
};

/// The running desktop app: its window, the ports on Qt and the engine that the window steps and paints.
class DesktopHost {
public:
    /// Needs the QApplication; opens no window until `show`.
    explicit DesktopHost(const DesktopOptions& options);
    ~DesktopHost();

    Engine& engine();
    /// Where the native plug-in goes.
    PluginSlot& plugin();
    void show();
    /// An address from a second start of the app, handed to the app between frames.
    void addressArrived(const std::string& url);

private:
    std::unique_ptr<GameWindow> window_;
};

/// Builds the app's first scene once the host is up.
using FirstScene = std::function<void(DesktopHost&)>;

/// Runs the app until its window closes, and gives the exit status. A second start on the same data folder hands its
/// address to the app already running and ends at once.
int runDesktop(const DesktopOptions& options, const FirstScene& firstScene);

}  // namespace engine
