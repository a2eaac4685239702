/*
 * Plays games to their end and checks that each reports exactly one result. A game can end after
 * its last round, by surrender, by a technical win or, on a follower, by the server's word. The
 * tests set scores directly and pass turns, or send the ending messages by hand, and then read the
 * single GameFinished message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/state/game/game_result_model.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

GameResultModel OnlyResult(const TestSimulation& game) {
    const auto results = game.Sent<Kind::GameFinished>();
    // This check does not stop the test, so the access below uses at(), which throws on an empty
    // list. Messages must not be forgotten before the call.
    EXPECT_EQ(results.size(), 1u);
    return *results.at(0);
}

TEST(Game, StartsOnce) {
    TestSimulation game;
    game.Start();
    game.Send<Kind::StartGame>();
    game.Settle();

    // The second start is logged and otherwise ignored; it sends nothing.
    EXPECT_THAT(game.Errors(), ElementsAre("Game is already started."));
    EXPECT_THAT(game.SentKinds(), IsEmpty());
}

TEST(Game, TheHigherScoreWinsAfterTheLastRound) {
    const struct {
        int First, Second;
        std::optional<Platform::Guid> Winner;
    } cases[] = {{12, 9, FirstPlayerId}, {9, 12, SecondPlayerId}, {9, 9, std::nullopt}};

    for (const auto& [first, second, winner] : cases) {
        // One round is one turn for each player, so the game goes on after the first pass and ends
        // with the second.
        TestSimulation game({.RoundCount = 1});
        game.Start();
        game.Player(FirstPlayer).ReplaceTotalScore(first);
        game.Player(SecondPlayer).ReplaceTotalScore(second);
        PassTurn(game);
        EXPECT_FALSE(game.Context().hasGameFinish());
        PassTurn(game);

        const GameResultModel result = OnlyResult(game);
        EXPECT_EQ(result.ResultType, GameResultType::Normal);
        // Equal scores, 9 to 9, leave the result without a winner.
        EXPECT_EQ(result.WinnerId, winner);
        EXPECT_EQ(result.Scores.value().at(0).Score, first);
        EXPECT_EQ(result.Scores.value().at(1).PlayerId, SecondPlayer);
    }
}

TEST(Game, SurrenderAndTechnicalWinIgnoreTheScoreAndOnlyTheFirstCounts) {
    const auto surrender = GameplayMessage::Of<Kind::PlayerSurrender>(FirstPlayerId);
    const auto technicalWin = GameplayMessage::Of<Kind::TechnicalWinReceivedFromServer>(SecondPlayerId);

    for (const bool isSurrenderFirst : {true, false}) {
        TestSimulation game;
        game.Start();
        game.Player(FirstPlayer).ReplaceTotalScore(50);
        // Both messages are sent before any tick, so only their order decides. The second player
        // wins either way, although the first leads with 50 points, and the result type tells
        // which message counted.
        game.Send(isSurrenderFirst ? surrender : technicalWin);
        game.Send(isSurrenderFirst ? technicalWin : surrender);
        game.Settle();

        EXPECT_EQ(OnlyResult(game).ResultType,
                  isSurrenderFirst ? GameResultType::Surrender : GameResultType::TechnicalWin);
        EXPECT_EQ(OnlyResult(game).WinnerId, SecondPlayerId);

        game.Forget();
        // A timer that still ran would send messages during these ticks.
        game.Tick(5);
        EXPECT_THAT(game.Sent(), IsEmpty()) << "The timer should stand still.";
    }
}

TEST(Game, AFollowerFinishesTwoSecondsAfterTheServerAndOnlyOnce) {
    TestSimulation game({.IsServer = false});
    game.Start();
    // The repeated message must neither restart the wait nor produce a second result.
    game.Send<Kind::GameFinishedReceivedFromServer>();
    game.Send<Kind::GameFinishedReceivedFromServer>();
    // Four half seconds make exactly two seconds and the game is still open; the fifth tick
    // finishes it.
    game.Tick(4, 0.5f);
    EXPECT_FALSE(game.Context().hasGameFinish());
    game.Tick(1, 0.5f);
    EXPECT_TRUE(game.Context().hasGameFinish());

    // A message that arrives after the end is ignored as well, which the single result shows after
    // five more seconds.
    game.Send<Kind::GameFinishedReceivedFromServer>();
    game.Tick(10, 0.5f);
    EXPECT_EQ(OnlyResult(game).ResultType, GameResultType::Normal);
}

} // namespace
} // namespace Testing
