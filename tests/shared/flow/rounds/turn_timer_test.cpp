/*
 * Drives a simulated game with messages and ticks of fixed length, then checks the countdown of a
 * turn through the timer messages sent and the hold that is left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/installation.h"
#include "platform/core/yaml.h"
#include "shared/flow/rounds/round_helpers.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

TEST(TurnTimer, StartsWithoutTheHoldsOfTheTurnChangeAndTwoSecondsLongerOnTheAuthority) {
    DelayDefinitions delays = NoDelays();
    // A hold of 9 would outlast the one second ticked after the start, so a timer that waited for
    // it could not send a second, lower value below.
    delays.GameStartDelay = 9;
    delays.TurnChangeDelay = 1;

    for (const bool isServer : {true, false}) {
        TestSimulation game({.RoundTime = 20, .Delays = delays, .IsServer = isServer});
        game.Send<Kind::StartGame>();
        game.Tick(4, 0.25f);
        EXPECT_FALSE(game.Context().isTurnStarted());
        // The follower does not start the turn by itself; it waits for this message from the
        // authority.
        if (!isServer) game.Send<Kind::TurnStarted>();
        game.Tick(4, 0.25f);

        const float full = isServer ? 22 : 20;
        EXPECT_THAT(game.Sent<Kind::TurnTimerChanged>(), ElementsAre(full, full - 0.25f));
    }
}

TEST(TurnTimer, StandsStillWhileItsHoldsRunDown) {
    TestSimulation game;
    game.Start();
    game.Tick(1, 0);
    const float time = game.Context().roundEntity().remainingTime().Value;
    AddDelayToRoundTimer(game.Context(), 0.5f);
    AddDelayToRoundTimer(game.Context(), 0.25f);
    game.Tick(1, 0.25f);
    game.Forget();
    game.Tick(3, 0.25f);

    // Four ticks of 0.25 make one second. The two holds add up to 0.75 and use that much of it,
    // which leaves a single 0.25 to come off the turn's time.
    EXPECT_THAT(game.Sent<Kind::TurnDelayChanged>(), ElementsAre(0.5f, 0.25f, 0));
    EXPECT_THAT(game.Sent<Kind::TurnTimerChanged>(), ElementsAre(time - 0.25f));
}

TEST(TurnTimer, IsHeldForAMatchByTheShippedDelays) {
    const auto delays = Platform::LoadYaml<DelayDefinitions>(Platform::AssetsFolder() / "server/delays.yaml");
    EXPECT_EQ(delays.SpecialPieceDelays.value().size(), 5u);

    TestSimulation game({.Delays = delays});
    game.Start({"R R Y R . . ."});
    game.Swap({3, 0}, {2, 0});
    game.Tick();
    EXPECT_EQ(GetRoundTimerDelay(game.Context()), delays.MatchDelay);
}

} // namespace
} // namespace Testing
