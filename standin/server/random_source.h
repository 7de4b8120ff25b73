#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

/// Where the server's chances and codes come from; tests inject a seeded one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint64_t next() = 0;

    /// Both ends included.
    int range(int min, int max);
    /// `length` characters drawn evenly from the alphabet.
    std::string code(std::string_view alphabet, int length);
};

/// The operating system's secure generator, for login codes, app keys and user codes.
class SecureRandom final : public RandomSource {
public:
    std::uint64_t next() override;
};

/// The same sequence for the same seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() override;

private:
    std::uint64_t state_;
};

}  // namespace standin
