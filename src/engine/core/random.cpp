#include "engine/core/random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance;
    return instance;
}

}  // namespace

void seed(std::uint64_t seed) {
    generator().seed(seed);
}

// The standard distributions differ between libraries; these give one sequence everywhere.
int range(int min, int max) {
    if (max <= min) return min;
    return int(min + std::int64_t(generator()() % std::uint64_t(std::int64_t(max) - min + 1)));
}

float value() {
    return float(generator()() >> 40) / (1 << 24);
}
float range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine::Random
