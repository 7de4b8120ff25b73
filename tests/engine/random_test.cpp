/*
 * Checks that seeded random numbers replay exactly: lists drawn from equal seeds are compared
 * whole, with draws from other streams mixed in, and with a stream that is first named after one
 * seeding and already there at the next. Seeding changes static state, so the tests of named
 * streams seed before they draw. The bounds are tested on a stream built from a seed of its own.
 */
#include "engine/core/random.h"

#include <vector>

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

std::vector<int> draws(Random::Stream& stream, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(stream.range(0, 1'000'000));
    return out;
}

TEST(Random, ANamedStreamKeepsItsSequenceWhateverTheOthersDraw) {
    Random::seed(7);
    const std::vector<int> alone = draws(Random::stream("party"), 20);

    Random::seed(7);
    std::vector<int> mixed;
    for (int i = 0; i < 20; ++i) {
        // Draws elsewhere, between each of the party's, in the app's stream and another named one.
        Random::range(0, 9);
        Random::stream("town").value();
        mixed.push_back(Random::stream("party").range(0, 1'000'000));
    }
    EXPECT_EQ(mixed, alone);
    // Another name, or another seed, is another sequence.
    Random::seed(7);
    EXPECT_NE(draws(Random::stream("town"), 20), alone);
    Random::seed(8);
    EXPECT_NE(draws(Random::stream("party"), 20), alone);
}

TEST(Random, AStreamReplaysFromTheSeedWhetherMadeBeforeOrAfterIt) {
    Random::seed(11);
    const std::vector<int> first = draws(Random::stream("first asked late"), 10);
    Random::seed(11);
    EXPECT_EQ(draws(Random::stream("first asked late"), 10), first);
}

TEST(Random, RangesIncludeBothEnds) {
    Random::Stream stream(3);
    bool low = false, high = false;
    for (int i = 0; i < 1000; ++i) {
        const int n = stream.range(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        low |= n == -2;
        high |= n == 2;
        const float f = stream.value();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(stream.range(5, 5), 5);
    // Reversed ends must give the first argument, 5, rather than a draw between 1 and 5.
    EXPECT_EQ(stream.range(5, 1), 5);
}

}  // namespace
}  // namespace engine::testing
