#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// The game's dice. The platform seeds them, so a test plays the same way every time. Not for secrets.
namespace engine::Random {

void seed(std::uint64_t seed);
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

}  // namespace engine::Random
