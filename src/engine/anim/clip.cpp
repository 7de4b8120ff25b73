/*
 * Builds keyed clips and puts them on a tree of nodes. The builder methods turn lists of keys into
 * tracks and events sorted by time, and stretch the clip's length to cover them. poseClip then
 * brings a play time into the clip's range, samples the tracks there and writes each result to the
 * node at the track's path. Sampling is a binary search, so it relies on the order the builders
 * set up. No play position is kept here; the caller passes it in.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// The key before the first one later than `time`, or null when `time` lies before all keys. With
// keys at 0, 1, 1 and 2, time 1 gives the second key at 1, so a jump lands on its new value.
template <class Key>
const Key* keyAtOrBefore(const std::vector<Key>& keys, float time) {
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    return after == keys.begin() ? nullptr : &*(after - 1);
}

bool isStepped(Channel channel) {
    return channel == Channel::Sprite || channel == Channel::Active;
}

void sortKeys(Track& track) {
    // Keys given in order stay in order, so that two keys at one time make a jump.
    for (std::size_t i = 1; i < track.keys.size(); ++i)
        for (std::size_t j = i; j > 0 && track.keys[j].time < track.keys[j - 1].time; --j)
            std::swap(track.keys[j], track.keys[j - 1]);
}

}  // namespace

glm::vec4 Track::sample(float time) const {
    if (keys.empty()) return {};
    const ClipKey* before = keyAtOrBefore(keys, time);
    if (!before) return keys.front().value;
    // The last key has to be ruled out here, because the line below reads the key after `before`.
    if (before == &keys.back() || stepped || isStepped(channel)) return before->value;
    const ClipKey& after = *(before + 1);
    const float span = after.time - before->time;
    if (span <= 0) return after.value;
    // With 0 at time 1 and 10 at time 3, time 1.5 gives t = 0.25 and the value 2.5.
    const float t = (time - before->time) / span;
    return before->value + (after.value - before->value) * t;
}

SpritePtr Track::sampleSprite(float time) const {
    if (keys.empty()) return nullptr;
    const ClipKey* before = keyAtOrBefore(keys, time);
    return before ? before->sprite : keys.front().sprite;
}

AnimationClip& AnimationClip::key(std::string path, Channel channel, std::vector<ClipKey> keys, bool stepped) {
    Track track{std::move(path), channel, std::move(keys), stepped};
    sortKeys(track);
    // Needs the sorted keys, so that the last one is the latest. The length only grows: one set
    // longer beforehand, to hold the final pose, is kept.
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::sprites(std::string path, std::vector<std::pair<float, SpritePtr>> keys) {
    std::vector<ClipKey> converted;
    for (auto& [time, sprite] : keys) converted.push_back({time, {}, std::move(sprite)});
    return key(std::move(path), Channel::Sprite, std::move(converted), true);
}

AnimationClip& AnimationClip::active(std::string path, std::vector<std::pair<float, bool>> keys) {
    std::vector<ClipKey> converted;
    for (auto [time, on] : keys) converted.push_back({time, {on ? 1.f : 0.f, 0, 0, 0}, nullptr});
    return key(std::move(path), Channel::Active, std::move(converted), true);
}

AnimationClip& AnimationClip::event(float time, std::string name, std::string argument) {
    // An event goes in behind those already at its time, so equal times keep the order in which
    // they were added.
    const auto at =
        std::upper_bound(events.begin(), events.end(), time, [](float t, const ClipEvent& e) { return t < e.time; });
    events.insert(at, {time, std::move(name), std::move(argument)});
    length = std::max(length, time);
    return *this;
}

void poseClip(Node& root, const AnimationClip& clip, float time) {
    // At time 5, a looping clip of length 2 is posed at 1 and one that does not loop at 2. A loop
    // of length 0 is clamped instead, as fmod by 0 gives NaN.
    time = clip.loop && clip.length > 0 ? std::fmod(time, clip.length) : std::min(time, clip.length);
    for (const Track& track : clip.tracks) {
        Node* target = track.path.empty() ? &root : root.find(track.path);
        if (!target) continue;
        const glm::vec4 value = track.sample(time);
        switch (track.channel) {
            case Channel::Position: target->setLocalPosition(Vec3(value)); break;
            case Channel::Rotation: target->setLocalEulerAngles({0, 0, value.x}); break;
            case Channel::Scale: target->setLocalScale(Vec3(value)); break;
            case Channel::Color:
                if (auto* renderer = target->get<Renderer>()) renderer->color = {value.r, value.g, value.b, value.a};
                if (auto* graphic = target->get<Graphic>()) graphic->color = {value.r, value.g, value.b, value.a};
                break;
            case Channel::Sprite:
                // The picture is sampled separately because `value` carries only numbers.
                if (auto* renderer = target->get<SpriteRenderer>()) renderer->sprite = track.sampleSprite(time);
                if (auto* image = target->get<Image>()) image->sprite = track.sampleSprite(time);
                break;
            case Channel::Active: target->setActive(value.x != 0); break;
        }
    }
}

}  // namespace engine
