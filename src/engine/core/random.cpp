#include "engine/core/random.h"

#include <map>
#include <string>

namespace engine::Random {
namespace {

struct Streams {
    std::uint64_t seed = std::mt19937_64::default_seed;
    Stream app;
    /// A map, so that a reference handed out stays good as streams are added.
    std::map<std::string, Stream, std::less<>> named;
};

Streams& streams() {
    static Streams instance;
    return instance;
}

/// Mixes the app's seed with a name, so that neighbouring seeds or similar names still give unrelated streams.
std::uint64_t seedFor(std::uint64_t seed, std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const char c : name) hash = (hash ^ std::uint8_t(c)) * 0x100000001b3;
    std::uint64_t z = seed ^ hash;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

}  // namespace

// The standard distributions differ between libraries; these give one sequence everywhere.
int Stream::range(int min, int max) {
    if (max <= min) return min;
    return int(min + std::int64_t(generator_() % std::uint64_t(std::int64_t(max) - min + 1)));
}

float Stream::value() {
    return float(generator_() >> 40) / (1 << 24);
}

float Stream::range(float min, float max) {
    return min + (max - min) * value();
}

void seed(std::uint64_t seed) {
    Streams& all = streams();
    all.seed = seed;
    all.app.seed(seed);
    for (auto& [name, named] : all.named) named.seed(seedFor(seed, name));
}

Stream& stream(std::string_view name) {
    Streams& all = streams();
    auto found = all.named.find(name);
    if (found == all.named.end()) found = all.named.emplace(std::string(name), Stream(seedFor(all.seed, name))).first;
    return found->second;
}

Stream& app() {
    return streams().app;
}

}  // namespace engine::Random
