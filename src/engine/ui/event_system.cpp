/*
 * Routes each pointer event to components found by walking up from the topmost hit node. A press
 * chooses its press target and its drag target once, and keeps both until the pointer is released,
 * so later moves go to those targets rather than to whatever lies beneath by then. Hit tests lay
 * the interface out afresh first, so they see the tree as earlier callbacks left it. Presses are
 * kept by pointer id, which lets several fingers act independently.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

/// The first component at or above the node that implements the pointer interface and passes the test.
template <class Wants>
Component* handlerFor(Node* node, Wants&& wants) {
    // The nearest ancestor wins, so a label without a handler passes its tap to the button around
    // it. A null node skips the loop and gives null, which lets callers pass the result of a miss.
    for (; node; node = node->parent()) {
        for (Component* component : node->getAll<Component>()) {
            auto* handler = dynamic_cast<PointerHandler*>(component);
            if (handler && component->live() && wants(*handler)) return component;
        }
    }
    return nullptr;
}

PointerHandler* handler(const Handle<Component>& component) {
    // A handle that yields null gives null here too, since casting a null pointer is null.
    return dynamic_cast<PointerHandler*>(component.get());
}

}  // namespace

std::vector<Node*> hitTest(Engine& engine, Vec2 pixel) {
    InterfaceFrame frame;
    frame.build(engine);
    return frame.hitTest(pixel);
}

std::vector<Node*> EventSystem::hitsAt(Vec2 pixel) {
    frame_.build(engine_);
    return frame_.hitTest(pixel);
}

EventSystem::Press* EventSystem::find(int pointer) {
    for (Press& press : presses_)
        if (press.pointer == pointer) return &press;
    // The pointer given above leads into presses_, so adding or erasing a press invalidates it.
    return nullptr;
}

void EventSystem::dispatch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown: down(event); break;
        case Kind::PointerMove:
            // A pointer that is not down has no press, so its moves are dropped.
            if (Press* press = find(event.pointer)) move(*press, event);
            break;
        case Kind::PointerUp: up(event); break;
        case Kind::Wheel: wheel(event); break;
        default: break;
    }
}

void EventSystem::down(const InputEvent& event) {
    // Keeps at most one press for each pointer id, even when a down arrives with no up before it.
    std::erase_if(presses_, [&](const Press& press) { return press.pointer == event.pointer; });
    const std::vector<Node*> hits = hitsAt(event.position);
    Node* top = hits.empty() ? nullptr : hits.front();
    Press press{event.pointer};
    press.press = handlerFor(top, [](PointerHandler& h) { return h.handlesPress(); });
    // Looked up apart from the press target, so a button inside a draggable list can take the
    // press while the list waits for the drag.
    press.drag = handlerFor(top, [](PointerHandler& h) { return h.handlesDrag(); });
    press.pressed = top;
    press.start = press.last = event.position;
    // Pressing anything but an input field makes the cast null, which takes the focus away and
    // ends the current edit.
    InputField::focus(dynamic_cast<InputField*>(press.press.get()));
    const PointerEvent pointer{event.pointer, event.position, {0, 0}};
    if (PointerHandler* target = handler(press.press)) target->pointerDown(pointer);
    presses_.push_back(press);
}

void EventSystem::move(Press& press, const InputEvent& event) {
    // The step is measured from the last position, so it must be taken before that position is
    // overwritten.
    const PointerEvent pointer{event.pointer, event.position, event.position - press.last};
    press.last = event.position;
    if (press.dragging) {
        if (PointerHandler* target = handler(press.drag)) target->drag(pointer);
        return;
    }
    // Logical pixels become screen pixels: at a ratio of 3 the threshold is 30, and ratios below 1
    // count as 1.
    const float threshold = dragThreshold * std::max(engine_.screen().pixelRatio, 1.f);
    if (press.drag && length(event.position - press.start) > threshold) {
        press.dragging = true;
        // The press target is let go without a click before the drag begins, and forgotten, so no
        // further event of this press reaches it.
        if (PointerHandler* target = handler(press.press)) target->pointerUp(pointer);
        press.press.reset();
        if (PointerHandler* target = handler(press.drag)) {
            target->beginDrag(pointer);
            // The first step covers the whole way from the start, so the distance spent reaching
            // the threshold is not lost.
            target->drag({event.pointer, event.position, event.position - press.start});
        }
        return;
    }
    if (PointerHandler* target = handler(press.press)) {
        const std::vector<Node*> hits = hitsAt(event.position);
        const Node* over = hits.empty() ? nullptr : hits.front();
        target->pointerInside(over && press.pressed &&
                              (over == press.pressed.get() || over->isChildOf(*press.pressed)));
    }
}

void EventSystem::up(const InputEvent& event) {
    Press* found = find(event.pointer);
    if (!found) return;
    // Copied because the erase below destroys the original; erasing before the callbacks means
    // they run with the press already gone.
    const Press press = *found;
    std::erase_if(presses_, [&](const Press& p) { return p.pointer == event.pointer; });
    const PointerEvent pointer{event.pointer, event.position, event.position - press.last};
    if (press.dragging) {
        if (PointerHandler* target = handler(press.drag)) target->endDrag(pointer);
        return;
    }
    PointerHandler* target = handler(press.press);
    if (!target) return;
    target->pointerUp(pointer);
    const std::vector<Node*> hits = hitsAt(event.position);
    Node* top = hits.empty() ? nullptr : hits.front();
    // A click needs the release to find the same handler as the press: sliding off a button clicks
    // nothing, while sliding between two children of one button still clicks.
    if (handlerFor(top, [](PointerHandler& h) { return h.handlesPress(); }) == press.press.get()) {
        target->click(pointer);
    }
}

void EventSystem::wheel(const InputEvent& event) {
    const std::vector<Node*> hits = hitsAt(event.position);
    Node* top = hits.empty() ? nullptr : hits.front();
    if (auto* target =
            dynamic_cast<PointerHandler*>(handlerFor(top, [](PointerHandler& h) { return h.handlesScroll(); })))
        target->scroll(event.wheel);
}

}  // namespace engine
