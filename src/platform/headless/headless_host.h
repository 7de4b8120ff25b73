#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/headless/courier.h"
#include "platform/headless/fixed_location.h"
#include "platform/headless/in_process_http.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/plugin_slot.h"
#include "platform/headless/recording_system.h"
#include "platform/headless/scripted_web_views.h"
#include "platform/headless/silent_audio.h"

namespace engine::headless {

/// An engine on stand-in ports, for tests: no window, no sound card, no network. Time moves only by `step`.
class HeadlessHost {
public:
    struct Options {
        int width = 1280, height = 720;
        float pixelRatio = 1;
        DateTime start = DateTime::from({2026, 4, 1, 10, 0, 0});
        std::string dataDir;
        std::string cacheDir;
    };

    /// The painter draws the screenshots and measures text; the tests hand in the real one.
    explicit HeadlessHost(std::unique_ptr<Painter> painter, Options options);
    explicit HeadlessHost(std::unique_ptr<Painter> painter) : HeadlessHost(std::move(painter), Options()) {}
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;
    ~HeadlessHost();

    Engine& engine() { return *engine_; }
    Platform& platform() { return platform_; }
    Painter& painter() { return *painter_; }
    ManualClock& clock() { return clock_; }
    InProcessHttp& http() { return http_; }
    MemorySettings& settings() { return settings_; }
    SilentAudio& audio() { return audio_; }
    ScriptedWebViews& webViews() { return webViews_; }
    FixedLocation& location() { return location_; }
    RecordingSystem& system() { return system_; }
    PluginSlot& plugin() { return plugin_; }

    /// Runs frames, each 1/60 s of real and game time.
    void step(int frames = 1);
    /// Steps until the condition holds, testing it before each frame; false if it still fails after `maxFrames`.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames);
    /// Draws the current frame with the painter, and gives the list it drew.
    const DrawList& paint();

private:
    Courier courier_;
    ManualClock clock_;
    std::unique_ptr<Painter> painter_;
    InProcessHttp http_{courier_};
    MemorySettings settings_;
    SilentAudio audio_;
    ScriptedWebViews webViews_{courier_};
    FixedLocation location_;
    RecordingSystem system_{courier_};
    PluginSlot plugin_{courier_};
    Platform platform_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::headless
