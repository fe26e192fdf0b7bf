/*
 * Tests the random numbers behind the shuffle: repeatable after seeding, evenly spread under a
 * remainder, and replaceable by a scripted source. The generator and the current source are shared
 * state, so the tests seed or set the source before relying on a sequence.
 */
#include "game/random.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>

#include "scripted_random.h"

namespace {

TEST(RandomTest, SameSeedGivesTheSameNonNegativeSequence) {
    SetRandomSource(nullptr);
    SeedRandom(1734000000);
    std::vector<std::int32_t> first;
    for (int k = 0; k < 1000; ++k) first.push_back(Random());
    SeedRandom(1734000000);
    for (int k = 0; k < 1000; ++k) {
        const std::int32_t value = Random();
        EXPECT_EQ(value, first[static_cast<std::size_t>(k)]);
        // A negative value would give a negative remainder in C++ and so a position in front of
        // the first card.
        EXPECT_GE(value, 0);
    }
}

// Every draw is reduced with a remainder; small moduli must still see all
// their values, in roughly equal shares.
TEST(RandomTest, RemaindersOfSmallModuliAreEvenlySpread) {
    SeededRandom seeded(42);
    for (int modulus : {2, 3, 36, 100}) {
        std::vector<int> counts(static_cast<std::size_t>(modulus));
        // Makes the expected count 2000 for any modulus, so the same limits of 15 percent either
        // way fit all four.
        const int draws = 2000 * modulus;
        for (int k = 0; k < draws; ++k) ++counts[static_cast<std::size_t>(Random() % modulus)];
        for (int count : counts) {
            EXPECT_GT(count, 1700) << "modulus " << modulus;
            EXPECT_LT(count, 2300) << "modulus " << modulus;
        }
    }
}

TEST(RandomTest, ScriptedSourceReplacesAndRestoresTheGenerator) {
    SeedRandom(9);
    const std::int32_t expected = Random();
    // Rewinds the generator. If the scripted draws below advanced it, or the script stayed
    // installed after its scope, the last check would not see the first value again.
    SeedRandom(9);
    {
        ScriptedRandom scripted{5, 6};
        EXPECT_EQ(Random(), 5);
        EXPECT_EQ(Random(), 6);
        EXPECT_EQ(scripted.draws(), 2);
        EXPECT_NONFATAL_FAILURE(Random(), "draw 3 was not scripted");
    }
    EXPECT_EQ(Random(), expected);
}

}  // namespace
