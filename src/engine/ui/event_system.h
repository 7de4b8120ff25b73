#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/engine.h"
#include "engine/ui/interface.h"

namespace engine {

class Component;

/// Turns the pointer's presses, moves, releases and wheel into the interface's presses, clicks, drags and scrolls,
/// through the same hit test as `hitTest`. A press that moves more than a few pixels becomes a drag and clicks nothing.
class EventSystem final : public PointerDispatcher {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}
    void dispatch(const InputEvent& event) override;

    /// How far a press may wander, in logical pixels, and still be a tap.
    static constexpr float dragThreshold = 10;

private:
    struct Press {
        int pointer = 0;
        Handle<Component> press, drag;
        Handle<Node> pressed;
        Vec2 start{0, 0}, last{0, 0};
        bool dragging = false;
    };

    std::vector<Node*> hitsAt(Vec2 pixel);
    Press* find(int pointer);
    void down(const InputEvent& event);
    void move(Press& press, const InputEvent& event);
    void up(const InputEvent& event);
    void wheel(const InputEvent& event);

    Engine& engine_;
    InterfaceFrame frame_;
    std::vector<Press> presses_;
};

/// The objects that catch taps at the pixel, topmost first, as the interface stands now.
std::vector<Node*> hitTest(Engine& engine, Vec2 pixel);

}  // namespace engine
