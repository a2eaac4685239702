/*
 * Pins down the random numbers that peers must agree on. Counted draws and generic draws come from
 * separate streams, and the number of counted draws is enough to bring another service with the
 * same seed to the same state.
 */
#include "shared/state/random/random_service.h"

#include <limits>

#include <gmock/gmock.h>

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Smallest = std::numeric_limits<int>::min();

std::vector<int> Draw(RandomService& random, int count, int max = Largest) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.GetRandomInt(0, max));
    return draws;
}

TEST(RandomService, GivesTheSequenceThatEveryPeerGives) {
    // These values are a contract between peers: a change to the generator that alters them breaks
    // agreement. The sign of the seed is dropped, so 42 and -42 match, and the smallest int, which
    // has no positive twin, acts like the largest.
    const struct {
        int Seed;
        std::vector<int> FirstEight;
        int ThousandthBareDraw;
    } cases[] = {
        {0, {5, 5, 5, 3, 1, 3, 6, 3}, 1297201354},       {42, {4, 0, 0, 3, 1, 1, 5, 3}, 2076300622},
        {-42, {4, 0, 0, 3, 1, 1, 5, 3}, 2076300622},     {2000000000, {0, 6, 5, 5, 5, 6, 0, 0}, 605194397},
        {Largest, {5, 5, 5, 3, 1, 3, 6, 3}, 1295831522}, {Smallest, {5, 5, 5, 3, 1, 3, 6, 3}, 1295831522},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Seed);
        RandomService random(each.Seed);
        EXPECT_EQ(Draw(random, 8, 7), each.FirstEight);

        SubtractiveGenerator generator(each.Seed);
        // Skips 999 draws so that the next one is the thousandth.
        for (int i = 1; i < 1000; ++i) generator.Next();
        EXPECT_EQ(generator.Next(), each.ThousandthBareDraw);
    }
}

TEST(RandomService, ComputesFloatsInSinglePrecision) {
    RandomService random(42);
    // Hexadecimal literals state the exact bits, so even a rounding difference in the last place
    // fails.
    for (const float expected : {0x1.e748dcp+0f, 0x1.46bf34p-1f, 0x1.33d63ep-1f}) {
        EXPECT_EQ(random.GetGenericRandomFloat(0.3f, 2.7f), expected);
    }
}

TEST(RandomService, DrawsXBeforeYAndKeepsGenericDrawsApart) {
    RandomService random(42);
    EXPECT_EQ(random.GetGenericRandomPosition(), PieceIndex(4, 0));
    // The third value of the stream for seed 42 is 0, which the range shifts to 10.
    EXPECT_EQ(random.GetGenericRandomInt(10, 17), 10);
    EXPECT_EQ(random.GetRandomUseCount(), 0);

    // The counted stream starts at its own first values, 4 and 0, untouched by the three generic
    // draws. A position costs two draws.
    EXPECT_EQ(random.GetRandomPosition(), PieceIndex(4, 0));
    EXPECT_EQ(random.GetRandomUseCount(), 2);

    random.SyncSeed(0);
    // The sync rewinds the counted stream alone; this is the fourth generic value, 3.
    EXPECT_EQ(random.GetGenericRandomInt(0, 7), 3);
}

TEST(RandomService, CountsAnEmptyRangeAndRefusesAReversedOne) {
    RandomService random(42);
    EXPECT_EQ(random.GetRandomInt(3, 3), 3);
    // The empty range used up the first value, so the draws go on with the second: 0, 0, 3.
    EXPECT_EQ(Draw(random, 3, 7), (std::vector{0, 0, 3}));
    EXPECT_THROW(random.GetRandomInt(4, 3), std::invalid_argument);
    // One empty range, three draws and the refused call make five, so a call that throws is
    // counted too.
    EXPECT_EQ(random.GetRandomUseCount(), 5);
}

TEST(RandomService, ReplayingACountLandsOnTheSameState) {
    // The follower stands at 60, so these counts make it go back, stay, and move ahead.
    for (const int count : {0, 58, 60, 63, 200}) {
        SCOPED_TRACE(count);
        RandomService authority(2000000000);
        Draw(authority, count);
        RandomService follower(2000000000);
        Draw(follower, 60);

        follower.SyncSeed(count);

        EXPECT_EQ(follower.GetRandomUseCount(), count);
        EXPECT_EQ(Draw(follower, 100), Draw(authority, 100));
    }
}

} // namespace
} // namespace ZQ::Tessaro::SharedSimulation
