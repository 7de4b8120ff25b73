#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Colours along 0..1, blended between their keys; before the first key the first, after the last the last.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    /// Sorted by time; none means white.
    std::vector<Key> keys;

    Color at(float t) const {
        if (keys.empty()) return Color::white();
        if (t <= keys.front().time) return keys.front().color;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                const Key &a = keys[i - 1], &b = keys[i];
                const float span = b.time - a.time;
                return span <= 0 ? b.color : a.color + (b.color - a.color) * ((t - a.time) / span);
            }
        }
        return keys.back().color;
    }
};

}  // namespace engine
