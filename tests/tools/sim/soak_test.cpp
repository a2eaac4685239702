/*
 * Runs the soak over a few games, once undisturbed and once with faults, expecting no failures and
 * every turn played: 16 games of 6 turns make 96.
 */
#include "tools/sim/soak/soak.h"

#include <gmock/gmock.h>

namespace GlimoraSim {
namespace {

constexpr int GameCount = 16;
constexpr int TurnsPerGame = 6;

TEST(Soak, FollowersNeverDifferFromTheAuthority) {
    const SoakTally tally = RunSoak({.GameCount = GameCount});

    EXPECT_THAT(tally.Failures, testing::IsEmpty());
    EXPECT_EQ(tally.Turns, GameCount * TurnsPerGame);
}

TEST(Soak, FollowersComeBackFromEveryFault) {
    const SoakTally tally = RunSoak({.GameCount = GameCount, .HasFaults = true});

    EXPECT_THAT(tally.Failures, testing::IsEmpty());
    EXPECT_EQ(tally.Turns, GameCount * TurnsPerGame);
    // More than one resync a game on average, which shows that the faults really struck and were
    // recovered from.
    EXPECT_GT(tally.Resyncs, GameCount);
}

} // namespace
} // namespace GlimoraSim
