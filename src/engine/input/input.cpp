/*
 * Folds a stream of input events into the state one frame sees: what is held, and which edges
 * happened in this frame. Each frame starts by clearing the edges, then events are applied until
 * one would reverse an edge already recorded. That event is refused with false and must be offered
 * again after the next clearing.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

int Input::touchCount() const {
    // A pointer lifted this frame is still listed but no longer held, so the list's size would
    // count too many.
    return int(std::ranges::count_if(pointers_, [](const Pointer& pointer) { return pointer.held; }));
}

const Input::Pointer& Input::primary() const {
    return pointers_.empty() ? last_ : pointers_.front();
}

Input::Pointer* Input::find(int id) {
    const auto found = std::ranges::find_if(pointers_, [&](const Pointer& pointer) { return pointer.id == id; });
    return found == pointers_.end() ? nullptr : &*found;
}

void Input::beginFrame() {
    if (!pointers_.empty()) last_ = {pointers_.front().id, pointers_.front().position};
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.up; });
    for (Pointer& pointer : pointers_) pointer.down = false;
    pressed_.clear();
    released_.clear();
    typed_.clear();
    wheel_ = 0;
}

bool Input::apply(const InputEvent& event) {
    Pointer* pointer = find(event.pointer);
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            // The pointer's release is still showing in this frame; a new press has to wait until
            // that entry is erased.
            if (pointer && pointer->up) return false;
            if (!pointer) {
                pointers_.push_back({.id = event.pointer});
                pointer = &pointers_.back();
                pointer->down = true;
                pointer->held = true;
            }
            // A second press of a pointer already held only moves it and makes no new edge.
            pointer->position = event.position;
            break;
        case InputEvent::Kind::PointerMove:
            if (pointer) pointer->position = event.position;
            // With nothing pressed, moves still update the position that primary() reports, as for
            // a hovering mouse.
            if (!pointer && pointers_.empty()) last_.position = event.position;
            break;
        case InputEvent::Kind::PointerUp:
            if (!pointer || pointer->up) break;
            if (pointer->down) return false;
            pointer->position = event.position;
            pointer->held = false;
            pointer->up = true;
            break;
        case InputEvent::Kind::Wheel: wheel_ += event.wheel; break;
        case InputEvent::Kind::KeyDown:
            if (released_.contains(event.key)) return false;
            // A repeated key-down finds the key already in held_, so auto-repeat doesn't count as
            // a new press.
            if (held_.insert(event.key).second) pressed_.insert(event.key);
            break;
        case InputEvent::Kind::KeyUp:
            if (pressed_.contains(event.key)) return false;
            if (held_.erase(event.key)) released_.insert(event.key);
            break;
        case InputEvent::Kind::Text: typed_ += event.text; break;
        // Replaces rather than appends, and outlives the frame: the text stays until the next
        // composing event changes it.
        case InputEvent::Kind::Composing: composing_ = event.text; break;
    }
    return true;
}

}  // namespace engine
