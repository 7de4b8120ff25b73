#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"
#include "platform/desktop/paint/image_painter.h"
#include "platform/headless/headless_host.h"

namespace engine {
class Node;
}

namespace nuvlet::testing {

/// Plays the app the way a player would, with no window: it steps frames, taps and drags what is on screen through
/// the real hit test, types into the focused field, and reads back the texts and sounds a player would notice. Every
/// check that fails reports a plain message to the running test and answers false.
class Harness {
public:
    using Options = engine::headless::HeadlessHost::Options;

    explicit Harness(Options options = {});

    engine::headless::HeadlessHost& host() { return host_; }
    engine::Engine& engine() { return host_.engine(); }
    engine::ImagePainter& painter() { return *painter_; }

    void step(int frames = 1) { host_.step(frames); }
    /// Steps until the condition holds; fails the test naming `what` when it still fails after `maxFrames`.
    bool waitFor(const std::function<bool()>& condition, int maxFrames, std::string_view what);

    /// An object by path from a scene's root ("Canvas/Dialog/Button_yes"), or else by its name anywhere, active or
    /// not. Null when there is none.
    engine::Node* find(std::string_view pathOrName);
    /// Whether a tap on the object would reach it: it shows, lies on screen and nothing covers it; a failure names
    /// what stands in the way.
    bool reaches(std::string_view pathOrName) { return aim(pathOrName).has_value(); }
    /// Presses and releases on the middle of the object, after checking that it shows, lies on screen and is what a
    /// tap there meets first. Interface objects are found on their canvas, world objects through their scene's camera.
    bool tap(std::string_view pathOrName);
    /// Presses at the object's middle, moves by `by` pixels over `frames` frames, and releases.
    bool drag(std::string_view pathOrName, engine::Vec2 by, int frames = 10);
    /// Presses at a pixel of the screen, moves by `by` pixels over `frames` frames, and releases.
    void dragAt(engine::Vec2 from, engine::Vec2 by, int frames = 10);
    /// Presses on the object as `tap` aims and keeps the finger there over one frame; `release` lifts it.
    bool hold(std::string_view pathOrName);
    void release();
    /// Presses and releases at a pixel of the screen, y running down.
    void tapAt(engine::Vec2 pixel);
    /// Types into the field that has the keyboard; fails when none has.
    bool type(std::string_view text);

    /// The texts on screen now, bottom up, without their markup.
    std::vector<std::string> visibleTexts();
    /// Whether some visible text holds `part`.
    bool showsText(std::string_view part);
    /// The sounds played since the engine started, oldest first.
    const std::vector<engine::PlayedSound>& sounds();

    /// Paints the frame with the real painter and saves it; false, and a failure, when it cannot be written.
    bool saveScreenshot(const std::string& path);
    /// Saves `$NUVLET_SHOTS/<name>.png` when that variable is set, and does nothing otherwise.
    bool screenshot(std::string_view name);

private:
    /// Where a tap on the object lands, after the checks; fails the test and answers nothing when it cannot.
    std::optional<engine::Vec2> aim(std::string_view pathOrName);

    /// Where the held finger is.
    std::optional<engine::Vec2> held_;
    /// Set while the host is made, which owns it.
    engine::ImagePainter* painter_ = nullptr;
    engine::headless::HeadlessHost host_;
};

/// Whether the object is there (by path or name, as `Harness::find` takes it) and shows, with every parent active.
bool shows(Harness& play, std::string_view pathOrName);

}  // namespace nuvlet::testing
