/*
 * Turns a tween's linear progress into curved progress, settling both ends first and working out
 * the chosen curve's formula in between.
 */
#include "engine/anim/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// Four parabolas of equal steepness that meet at 1. The comma operator first shifts t to the
// centre of its arc: 0.5 becomes about -0.045, which gives about 0.766.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float ease(Ease curve, float t) {
    // The exponential formulas miss their ends, so these are answered first: InExpo would give
    // 2^-10, about 0.001, at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float back = 1.70158f;
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
        // The two back curves leave 0..1 on the way: at 0.5 InBack is about -0.088 and OutBack
        // about 1.088.
        case Ease::InBack: return t * t * ((back + 1) * t - back);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((back + 1) * u + back);
        }
        case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

}  // namespace engine
