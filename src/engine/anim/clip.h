#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/ext/vector_float4.hpp>

#include "engine/draw/sprite.h"

namespace engine {

/// What a track of a clip moves on the object at its path.
enum class Channel {
    /// Local position, x y z.
    Position,
    /// Local rotation about z, in degrees, in x.
    Rotation,
    /// Local scale, x y z.
    Scale,
    /// The colour of the object's sprite renderer or interface graphic, r g b a.
    Color,
    /// The picture of the object's sprite renderer or interface image; never blended.
    Sprite,
    /// Whether the object is active (x ≠ 0); never blended.
    Active,
};

/// One key of a track. Numbers ride in `value`, pictures in `sprite`.
struct ClipKey {
    float time = 0;
    glm::vec4 value{0, 0, 0, 0};
    SpritePtr sprite;
};

/// The keys of one channel of one object, found by its path below the animated object ("" for the object itself).
struct Track {
    std::string path;
    Channel channel = Channel::Position;
    /// Sorted by time.
    std::vector<ClipKey> keys;
    /// Jumps from key to key rather than blending; always so for pictures and flags.
    bool stepped = false;

    /// The value at `time`; before the first key the first, from the last key on exactly the last.
    glm::vec4 sample(float time) const;
    /// The picture at `time`.
    SpritePtr sampleSprite(float time) const;
};

/// A named moment of a clip that calls a function of the app, by name, with a text.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

/// Keyed motion of an object and its children, built in code by the scene that shows it.
struct AnimationClip {
    std::string name;
    /// Seconds; at least the time of the last key.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// Sorted by time.
    std::vector<ClipEvent> events;

    /// Adds a track of numbers, blended between keys unless `stepped`. Keys are (time, value) pairs.
    AnimationClip& key(std::string path, Channel channel, std::vector<ClipKey> keys, bool stepped = false);
    /// Adds a track of pictures.
    AnimationClip& sprites(std::string path, std::vector<std::pair<float, SpritePtr>> keys);
    /// Adds a track that switches an object on and off.
    AnimationClip& active(std::string path, std::vector<std::pair<float, bool>> keys);
    AnimationClip& event(float time, std::string name, std::string argument = {});

    /// Calls `raise` for the events whose time lies in (from, to], in clip time that runs on past `length` when the
    /// clip loops. `from` below 0 includes an event at time 0. Game time adds up in steps of 1/60, which miss a
    /// key's time by a hair, so the window is shifted by a hair.
    template <class Raise>
    void eventsBetween(float from, float to, Raise&& raise) const {
        if (events.empty() || to <= from) return;
        constexpr float hair = 1e-4f;
        from += hair;
        to += hair;
        if (!loop || length <= 0) {
            for (const ClipEvent& event : events)
                if (event.time > from && event.time <= to) raise(event);
            return;
        }
        const float firstLap = from < 0 ? 0 : float(int(from / length));
        for (float lap = firstLap; lap * length <= to; ++lap) {
            for (const ClipEvent& event : events) {
                const float at = lap * length + event.time;
                if (at > from && at <= to) raise(event);
            }
        }
    }
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

class Node;

/// Puts the clip's tracks on `root` and its children as they stand at `time`: wrapped when the clip loops, held at
/// its end when not.
void poseClip(Node& root, const AnimationClip& clip, float time);

}  // namespace engine
