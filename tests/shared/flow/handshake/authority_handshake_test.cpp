/*
 * Checks how the authority moves from one turn to the next. After a turn has ended it waits until
 * both players report ready, and only then changes the turn. If that takes too long, it ends the
 * game in favour of the player who is ready or stayed, or with an error if there is none. Most
 * tests let the turn's time run out first and then tick in whole seconds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/state/game/game_result_model.h"
#include "shared/state/turn/player_ready_for_turn_model.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

// Each test gets its own started game, with a turn change that takes three seconds. That delay
// leaves room for messages that arrive while the change is under way.
class AuthorityHandshake : public Test {
protected:
    AuthorityHandshake() { _game.Start(); }

    void SendReady(Platform::Guid playerId) {
        _game.Send<Kind::ReadyForTurnStartReceivedFromClient>(PlayerReadyForTurnModel{playerId});
    }

    void SendReadyInEveryWay() {
        SendReady(FirstPlayerId);
        // Reports both players by message and then both again through the single player route, so
        // every call contains repetitions.
        SendReady(SecondPlayerId);
        _game.Send<Kind::SetPlayersReadyForTurnStartOnSinglePlayer>();
    }

    // May only be called once the game has finished, since it reads the result without a check.
    GameResultModel Result() const { return *_game.Context().gameFinish().GameResult; }

    static DelayDefinitions SlowTurnChange() {
        DelayDefinitions delays = NoDelays();
        delays.TurnChangeDelay = 3;
        return delays;
    }

    TestSimulation _game{{.Delays = SlowTurnChange()}};
};

TEST_F(AuthorityHandshake, ChangesTheTurnWhenBothPlayersAreReady) {
    RunOutOfTime(_game);
    SendReady(FirstPlayerId);
    // An id that belongs to nobody is logged and does not count as the second player, so the turn
    // has not changed yet.
    SendReady(Platform::Guid());
    _game.Settle();
    EXPECT_THAT(_game.SentKinds(),
                ElementsAre(Kind::PlayerTurnChangedByTime, Kind::TurnFinished, Kind::RoundTimeoutStarted));
    EXPECT_THAT(_game.Errors(), ElementsAre(StartsWith("Can't find player with id")));

    _game.Forget();
    SendReady(SecondPlayerId);
    // Six seconds cover the turn change delay of three.
    _game.Tick(6, 1);
    EXPECT_THAT(_game.SentKinds(),
                ElementsAre(Kind::CurrentPlayerChanged, Kind::RoundTimeoutFinished, Kind::TurnStarted));
}

TEST_F(AuthorityHandshake, EarlyAndRepeatedReadyMessagesSkipNoTurn) {
    // Sent while the turn is still running, these reports must not end it or be kept for its end.
    SendReadyInEveryWay();
    _game.Settle();
    EXPECT_EQ(_game.Context().turn().TurnCount, 1);

    RunOutOfTime(_game);
    SendReadyInEveryWay();
    // The repetition falls into the turn change. The count must be 2 and not 3, and no ready mark
    // may be left for the next turn.
    SendReadyInEveryWay();
    _game.Settle();
    EXPECT_EQ(_game.Context().turn().TurnCount, 2);
    EXPECT_TRUE(_game.Context().GetGroup(ServerMatcher::ReadyForNewTurn()).IsEmpty());
}

TEST_F(AuthorityHandshake, ThePlayerWhoIsReadyWinsAfterTwentySeconds) {
    RunOutOfTime(_game);
    SendReady(SecondPlayerId);
    // After 19 seconds the game is still open, and the twentieth ends it.
    _game.Tick(19, 1);
    EXPECT_FALSE(_game.Context().hasGameFinish());
    _game.Tick(1, 1);
    _game.Settle();

    EXPECT_EQ(Result().ResultType, GameResultType::TechnicalWin);
    EXPECT_EQ(Result().WinnerId, SecondPlayerId);
    EXPECT_EQ(_game.Sent<Kind::RoundTimeoutFinished>().size(), 1u);
}

TEST_F(AuthorityHandshake, GettingReadyInTheLastTickIsInTime) {
    RunOutOfTime(_game);
    _game.Tick(19, 1);
    // Handled in the twentieth tick, the very one in which the time would run out, so being ready
    // takes precedence. The other four ticks cover the turn change delay.
    _game.Send<Kind::SetPlayersReadyForTurnStartOnSinglePlayer>();
    _game.Tick(5, 1);

    EXPECT_FALSE(_game.Context().hasGameFinish());
    EXPECT_TRUE(_game.Context().isTurnStarted());
}

TEST_F(AuthorityHandshake, AnAbsenceCountsAgainstTheTimeOutAndThePlayerWhoStayedWins) {
    _game.Send<Kind::PlayerSuspended>(FirstPlayerId);
    // The absence starts before the turn ends and is counted in. So 15 seconds of waiting are
    // enough here, where 20 are needed otherwise. Neither player is ready, and the one who was not
    // suspended wins.
    _game.Tick(6, 1);
    RunOutOfTime(_game);
    _game.Tick(14, 1);
    EXPECT_FALSE(_game.Context().hasGameFinish());
    _game.Tick(1, 1);

    EXPECT_EQ(Result().ResultType, GameResultType::TechnicalWin);
    EXPECT_EQ(Result().WinnerId, SecondPlayerId);
}

TEST_F(AuthorityHandshake, WithNobodyReadyTheGameEndsInAnErrorWithoutThrowing) {
    RunOutOfTime(_game);
    _game.Tick(25, 1);

    EXPECT_EQ(_game.Sent<Kind::GameFinished>().size(), 1u);
    // The result has a type but neither a winner nor scores.
    EXPECT_THAT(Result(), FieldsAre(GameResultType::ServerError, Eq(std::nullopt), Eq(std::nullopt)));
}

} // namespace
} // namespace Testing
