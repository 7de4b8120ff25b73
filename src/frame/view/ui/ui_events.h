#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace Rux2App::UI {

/// A list of pictures kept together, such as the parts an avatar picker offers.
struct SpriteList {
    std::vector<engine::SpritePtr> Sprites;

    engine::SpritePtr Last() const { return Sprites.empty() ? nullptr : Sprites.back(); }
    /// Null outside the list.
    engine::SpritePtr GetSprite(int num) const {
        return num >= 0 && num < Count() ? Sprites[std::size_t(num)] : nullptr;
    }
    engine::SpritePtr operator[](int num) const { return GetSprite(num); }
    int Count() const { return int(Sprites.size()); }
};

namespace Events {

/// An event with one whole number, such as the index chosen in a list.
using StageIntEvent = engine::Event<int>;

/// Passes on the end of an animation to whoever subscribed.
class EventReceiver_AnimationFinished final : public engine::Component {
public:
    using Subscription = engine::Event<>::Subscription;

    Subscription Subscribe(std::function<void()> action) { return _onAnimationFinished.add(std::move(action)); }
    void UnSubscribe(Subscription subscription) { _onAnimationFinished.remove(subscription); }
    /// Called by the animation at its end.
    void AnimationFinished() { _onAnimationFinished.raise(); }

private:
    engine::Event<> _onAnimationFinished;
};

}  // namespace Events
}  // namespace Rux2App::UI
