#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// The plain way of animating an object, without states or parameters: named clips, one playing at a time, that
/// others can ask about. It moves things after the updates and routines of the frame, as an animator does.
class Animation : public Component {
public:
    /// Makes a clip playable by its name.
    void add(AnimationClipPtr clip);
    /// Plays this clip from its beginning each time the object is activated; "" plays nothing.
    std::string playAutomatically;

    /// Starts the named clip from its beginning; an unknown name is reported and ignored.
    void play(std::string_view name);
    void stop() { playing_ = nullptr; }
    /// Whether the named clip is playing: until it has passed its end, or until stopped when it loops.
    bool isPlaying(std::string_view name) const;

protected:
    void onEnable() override;
    void animate() override;

private:
    std::vector<AnimationClipPtr> clips_;
    const AnimationClip* playing_ = nullptr;
    float time_ = 0;
};

}  // namespace engine
