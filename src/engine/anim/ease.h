#pragma once

namespace engine {

/// How a tween's progress bends over its time. `Default` is what a tween gets when it names none.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    OutBounce,
    Default = OutQuad,
};

/// The bent progress for `t` clamped to 0..1. Both ends land exactly on 0 and 1, so a finished tween sits on its
/// target.
float ease(Ease curve, float t);

}  // namespace engine
