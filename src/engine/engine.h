#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/input/input.h"
#include "engine/ports/platform.h"

namespace engine {

class Mixer;
class Scenes;
class Scheduler;
class WebPages;
class World;

/// The drawable area: pixels, and how many of them make one of the window's logical pixels.
struct Screen {
    int width = 1280, height = 720;
    float pixelRatio = 1;
};

/// Turns the loaded scenes into a draw list; the drawing layer provides it.
class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    /// `list` comes sized to the screen, still holding the last frame's items, which the drawer replaces.
    virtual void draw(DrawList& list) = 0;
};

/// Routes pointer events to the interface (its hit test and buttons) before the frame sees them; the interface layer
/// provides it.
class PointerDispatcher {
public:
    virtual ~PointerDispatcher() = default;
    virtual void dispatch(const InputEvent& event) = 0;
};

/// The engine: one world of scenes and objects, stepped at a fixed 60 updates a second by its platform.
class Engine {
public:
    explicit Engine(Platform& platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Queued, and delivered before the next update.
    void post(InputEvent event);
    /// Queued, and run on the main thread before the next update. Any thread may call it; this is how answers from
    /// the web, the toy's plug-in, web pages and the sound device reach the game.
    void post(std::function<void()> message);
    /// The drawable area in pixels, and how many pixels make one of the window's logical pixels.
    void resize(int width, int height, float pixelRatio = 1);
    /// One fixed update, 1/60 s of game time: queued messages and input, starts, updates, routines, animators,
    /// destroys, and then the pages that the frame now covers or uncovers.
    void step();
    /// What the current frame looks like at the current size, in the order it is to be painted.
    const DrawList& draw();

    Platform& platform() { return platform_; }
    const Screen& screen() const { return screen_; }
    const Input& input() const { return input_; }
    Scenes& scenes();
    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    Mixer& mixer() { return *mixer_; }
    /// The game's web pages, each hidden while something the game draws lies over it.
    WebPages& pages() { return *pages_; }

    /// Installs the drawing layer.
    void setDrawer(std::unique_ptr<FrameDrawer> drawer) { drawer_ = std::move(drawer); }
    /// Installs the interface's pointer routing.
    void setPointerDispatcher(std::unique_ptr<PointerDispatcher> dispatcher) { dispatcher_ = std::move(dispatcher); }

private:
    void deliverMessages();
    void deliverInput();

    Platform& platform_;
    Screen screen_;
    Input input_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<WebPages> pages_;
    std::unique_ptr<FrameDrawer> drawer_;
    std::unique_ptr<PointerDispatcher> dispatcher_;
    DrawList list_;

    std::mutex inboxLock_;
    std::vector<std::function<void()>> inbox_;
    std::vector<InputEvent> inputQueue_;
};

}  // namespace engine
