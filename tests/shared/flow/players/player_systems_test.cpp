/*
 * Sends player messages into a simulation, ticks it, then checks the player entities, the sent
 * messages and the logged errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

TEST(Players, AreAnnouncedBeforeTheBoard) {
    TestSimulation game;
    game.Tick();
    const auto kinds = game.SentKinds();
    EXPECT_THAT(std::vector(kinds.begin(), kinds.begin() + 2),
                ElementsAre(Kind::PlayersCreated, Kind::BoardInitialized));
}

TEST(Players, KeepTheLatestSuspensionUntilItIsLifted) {
    TestSimulation game;
    game.Send<Kind::PlayerSuspended>(FirstPlayerId);
    game.Send<Kind::PlayerSuspended>(FirstPlayerId);
    game.Send<Kind::PlayerSuspended>(Platform::Guid());
    game.Tick(3, 1);
    // Two suspensions name the same player, and the mark carries the later one's time.
    EXPECT_EQ(game.Player(FirstPlayer).suspended().Timestamp, 2);

    game.Forget();
    // The first removal lifts the mark, the second finds none and the empty id matches no player,
    // hence two errors in this order.
    for (const Platform::Guid id : {FirstPlayerId, FirstPlayerId, Platform::Guid()}) {
        game.Send<Kind::PlayerSuspendRemoved>(id);
    }
    game.Tick(3);
    EXPECT_FALSE(game.Player(FirstPlayer).hasSuspended());
    EXPECT_THAT(game.Errors(), ElementsAre(EndsWith("doesn't have suspend mark."), StartsWith("Can't find player")));
}

TEST(Players, TheIdleClockRunsFromTheLastMoveAndBelongsToOneTurn) {
    TestSimulation game;
    game.Start();
    // The handle is kept on purpose: a move resets this same entity, but passing the turn destroys
    // it, and the context then holds another one for the second player.
    const ServerEntity clock = game.Context().playerLastMoveEntity();
    game.Tick(5, 1);
    EXPECT_GT(clock.elapsedTime().Value, 5);

    PlayMove(game);
    EXPECT_LT(clock.elapsedTime().Value, 1);

    PassTurn(game);
    EXPECT_FALSE(clock);
    EXPECT_EQ(game.Context().playerLastMoveEntity().playerOwned().PlayerId, SecondPlayer);
}

} // namespace
} // namespace Testing
