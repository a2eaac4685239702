/*
 * Runs the time systems on bare entities, with a Delay as a hold before the start and a Duration
 * as the length of the countdown. Ticks have a chosen length, so each expected value is the number
 * of ticks times the step. The tests cover the handover from hold to countdown, the pause and the
 * end at zero.
 */
#include <gtest/gtest.h>

#include "platform/ecs/collector.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

TEST(Time, ACountdownStartsInTheTickInWhichItsHoldRunsOut) {
    TestSimulation game;
    const ServerEntity timer = game.Context().CreateEntity();
    timer.AddDuration(3);
    timer.AddDelay(1);

    // Three ticks use 0.75 of the hold of 1. The fourth ends it and already takes its 0.25 from
    // the duration, leaving 2.75, while the elapsed time appears one tick later.
    game.Tick(3, 0.25f);
    EXPECT_EQ(timer.delay().Value, 0.25f);
    EXPECT_FALSE(timer.hasRemainingTime());

    game.Tick(1, 0.25f);
    EXPECT_FALSE(timer.hasDelay());
    EXPECT_EQ(timer.remainingTime().Value, 2.75f);
    EXPECT_EQ(timer.timestamp().Value, 1.0f);
    EXPECT_FALSE(timer.hasElapsedTime());

    game.Tick(1, 0.25f);
    EXPECT_EQ(timer.elapsedTime().Value, 0.25f);
}

TEST(Time, APauseFreezesHoldsAndCountdowns) {
    TestSimulation game;
    const ServerEntity hold = game.Context().CreateEntity();
    const ServerEntity countdown = game.Context().CreateEntity();
    hold.AddDelay(2);
    countdown.AddDuration(2);
    game.Tick(2, 0.5f);

    hold.isPause(true);
    countdown.isPause(true);
    // Five ticks of 0.5 would finish both entities if the pause were ignored. The elapsed time is
    // 0.5 after two ticks because it trails the remaining time by one.
    game.Tick(5, 0.5f);
    EXPECT_EQ(hold.delay().Value, 1.0f);
    EXPECT_EQ(countdown.remainingTime().Value, 1.0f);
    EXPECT_EQ(countdown.elapsedTime().Value, 0.5f);

    countdown.isPause(false);
    game.Tick(1, 0.5f);
    EXPECT_EQ(countdown.remainingTime().Value, 0.5f);
}

TEST(Time, ACountdownReachesZeroOnceAndCanBeRestarted) {
    TestSimulation game;
    const ServerEntity timer = game.Context().CreateEntity();
    timer.AddDuration(1);
    // Two ticks of 0.75 overshoot the duration of 1, so the remaining time must stop at zero and
    // not become -0.5.
    game.Tick(2, 0.75f);
    EXPECT_EQ(timer.remainingTime().Value, 0.0f);

    // The collector is created after zero has been reached, so it would catch a tick that writes
    // the zero again. Such a write would make the countdown end a second time for whoever listens.
    Platform::Ecs::Collector changes(game.Context(), ServerMatcher::RemainingTime().Rule(),
                                     Platform::Ecs::GroupEvent::Added);
    game.Tick();
    EXPECT_TRUE(changes.IsEmpty());

    timer.ReplaceRemainingTime(5);
    game.Tick(1, 0.5f);
    EXPECT_EQ(timer.remainingTime().Value, 4.5f);
}

} // namespace
} // namespace Testing
