/*
 * Plays one clip at a time by posing the node at a running time: `play` chooses the clip and
 * `animate` moves it on each frame.
 */
#include "engine/anim/animation.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

void Animation::add(AnimationClipPtr clip) {
    // Null clips are dropped here, so the other methods can use each entry unchecked.
    if (clip) clips_.push_back(std::move(clip));
}

void Animation::play(std::string_view name) {
    for (const AnimationClipPtr& clip : clips_) {
        if (clip->name != name) continue;
        playing_ = clip.get();
        time_ = 0;
        poseClip(node(), *playing_, 0);
        return;
    }
    Log::warning("animation on {}: no clip {}", node().name(), name);
}

bool Animation::isPlaying(std::string_view name) const {
    return playing_ && playing_->name == name;
}

void Animation::onEnable() {
    if (playAutomatically.empty())
        stop();
    else
        play(playAutomatically);
}

void Animation::animate() {
    if (!playing_) return;
    time_ += Time::delta;
    poseClip(node(), *playing_, time_);
    // Cleared after posing, so the frame that passes the end still shows the final pose.
    if (!playing_->loop && time_ >= playing_->length) playing_ = nullptr;
}

}  // namespace engine
