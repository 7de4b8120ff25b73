#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string_view>
#include <utility>

/// The game's dice. The platform seeds them, so a test plays the same way every time. Not for secrets.
namespace engine::Random {

/// One sequence of draws. Its numbers are the same with every standard library.
class Stream {
public:
    explicit Stream(std::uint64_t seed = std::mt19937_64::default_seed) : generator_(seed) {}

    void seed(std::uint64_t seed) { generator_.seed(seed); }
    /// Both ends are included.
    int range(int min, int max);
    float range(float min, float max);
    /// From 0 up to, but never, 1.
    float value();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return *std::next(std::begin(list), range(0, int(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[range(0, i)]);
    }

private:
    std::mt19937_64 generator_;
};

/// Seeds the app's own stream, and every named one from it.
void seed(std::uint64_t seed);
/// The stream of one consumer, seeded from the app's seed and its name. A consumer that draws from its own stream
/// keeps its sequence however often the others draw, so that a draw added in one place reshuffles nothing elsewhere.
Stream& stream(std::string_view name);

/// The app's own stream, which every draw without a stream of its own comes from.
Stream& app();

inline int range(int min, int max) {
    return app().range(min, max);
}
inline float range(float min, float max) {
    return app().range(min, max);
}
inline float value() {
    return app().value();
}
template <class List>
decltype(auto) pick(List& list) {
    return app().pick(list);
}
template <class List>
void shuffle(List& list) {
    app().shuffle(list);
}

}  // namespace engine::Random
