#pragma once

#include "engine/core/clock.h"
#include "engine/ports/audio_device.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/ports/native_plugin.h"
#include "engine/ports/painter.h"
#include "engine/ports/settings_store.h"
#include "engine/ports/web_view.h"

namespace engine {

/// Everything the engine and the app need of the world outside. Each platform fills one and keeps it alive for as long
/// as the engine runs; the desktop uses Qt, the headless platform of the tests uses stand-ins that a test can steer.
struct Platform {
    Clock& clock;
    Painter& painter;
    Http& http;
    SettingsStore& settings;
    AudioDevice& audio;
    WebViews& webViews;
    Location& location;
    System& system;
    NativePlugin& plugin;
    /// Where the app may write files of its own, and where downloaded packages are cached.
    std::string dataDir;
    std::string cacheDir;
};

}  // namespace engine
