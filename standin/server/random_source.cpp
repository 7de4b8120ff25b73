/*
 * Draws numbers and code texts on top of one virtual source of 64-bit values. range maps next()
 * onto an interval and code picks letters through range, so both behave alike over the secure and
 * the seeded source.
 */
#include "standin/server/random_source.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace standin {

int RandomSource::range(int min, int max) {
    if (max <= min) return min;
    // Widening first lets even INT_MIN to INT_MAX fit. For range(1, 6) the span is 6, and a draw
    // of 13 leaves 1, which gives 2.
    const std::uint64_t span = std::uint64_t(std::int64_t(max) - min + 1);
    // Rejecting the top of the range keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    return int(min + std::int64_t(draw % span));
}

// The alphabet must hold at least one character, because index 0 is read even then; a length of
// zero or less gives an empty text.
std::string RandomSource::code(std::string_view alphabet, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[std::size_t(range(0, int(alphabet.size()) - 1))];
    return text;
}

std::uint64_t SecureRandom::next() {
    std::uint64_t value = 0;
    // RAND_bytes returns 1 on success; throwing keeps a failed draw from passing as the value 0.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
        throw std::runtime_error("the secure random generator failed");
    return value;
}

std::uint64_t SeededRandom::next() {
    // Only this sum is kept as state, and it wraps at 64 bits; the mixing below works on a copy.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace standin
