/*
 * Plays turns in a simulation and checks how moves, time and rounds bring them to an end. The
 * tests start a game, often on a drawn board, swap pieces or let the time run out, settle it and
 * then read the messages sent. As in the board drawings, the last row is row 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/board/geometry/board_extensions.h"
#include "shared/state/turn/move_count_changed_model.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

TEST(Rounds, PlayersAlternateAndNothingIsAnnouncedAfterTheLastTurn) {
    // Two rounds of two players make four turns.
    TestSimulation game({.RoundCount = 2});
    game.Send<Kind::StartGame>();
    game.Settle();
    for (int turn = 1; turn <= 4; ++turn) {
        EXPECT_EQ(game.Context().turn().TurnCount, turn);
        EXPECT_EQ(game.Context().currentPlayerEntity().remainingMove().Value, 2);
        PassTurn(game);
    }

    // A change names the round that it leaves.
    std::vector<TurnChangeModel> changes;
    // The third change opens round 2 but still carries 1. After the fourth turn no change follows,
    // only GameFinished.
    for (const auto& change : game.Sent<Kind::CurrentPlayerChanged>()) changes.push_back(*change);
    EXPECT_THAT(changes, ElementsAre(FieldsAre(FirstPlayer, 1), FieldsAre(SecondPlayer, 1), FieldsAre(FirstPlayer, 1),
                                     FieldsAre(SecondPlayer, 2)));
    EXPECT_THAT(game.Sent<Kind::CurrentRoundChanged>(), ElementsAre(1, 2));
    EXPECT_EQ(game.Sent<Kind::PlayerMoveCountChanged>().size(), 4u);
    EXPECT_EQ(game.Sent<Kind::TurnStarted>().size(), 4u);
    EXPECT_EQ(game.Sent<Kind::GameFinished>().size(), 1u);
}

TEST(Rounds, OnlyASwapThatMatchesCostsAMoveAndTheLastOneEndsTheTurn) {
    TestSimulation game({.MoveCount = 1});
    game.Start({"R R Y R . . ."});
    // This swap makes no match, so the only move is still there afterwards. The next one brings a
    // third red piece to 2-0 and spends it.
    game.Swap({5, 5}, {5, 6});
    game.Settle();
    EXPECT_EQ(game.Player(FirstPlayer).remainingMove().Value, 1);

    game.Swap({3, 0}, {2, 0});
    game.Settle();
    const auto finished = game.Sent<Kind::TurnFinished>();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]->FinishType, TurnFinishType::Move);
    EXPECT_EQ(finished[0]->FinishedTurn, 1);
}

TEST(Rounds, AnExtraMoveOnTheLastMoveKeepsTheTurnGoing) {
    TestSimulation game({.MoveCount = 1});
    game.Start({
        ". . R . . . .",
        "R R Y R . . .",
    });
    // The piece dropping into 2-0 completes four reds in a row, which earns the extra move.
    game.Swap({2, 1}, {2, 0});
    game.Settle();

    const auto changes = game.Sent<Kind::PlayerMoveCountChanged>();
    ASSERT_EQ(changes.size(), 2u);
    // The move is first paid for, down to 0, and then given back. The turn must not end in
    // between, and the earned mark is gone once it has been used.
    EXPECT_EQ(changes[0]->RemainingMoveCount, 0);
    EXPECT_EQ(changes[1]->RemainingMoveCount, 1);
    EXPECT_EQ(changes[1]->ExtraMoveInfo.value().OriginatedPieceIndex, PieceIndex(2, 0));
    EXPECT_TRUE(game.Context().isTurnStarted());
    EXPECT_FALSE(game.Context().hasEarnedExtraMove());
}

TEST(Rounds, ATimeOutDuringAChainEndsTheTurnOnceWithTheSettledBoard) {
    TestSimulation game;
    game.Start({"R R Y R . . ."});
    game.Swap({3, 0}, {2, 0});
    RunOutOfTime(game);
    // Makes sure that the case is the intended one: time is up while the chain still runs.
    ASSERT_TRUE(game.Context().hasTurnFinished() && game.Context().hasMatchChain());
    game.Settle();

    EXPECT_THAT(game.Sent<Kind::PlayerTurnChangedByTime>(), ElementsAre(FirstPlayer));
    const auto finished = game.Sent<Kind::TurnFinished>();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]->FinishType, TurnFinishType::Time);
    // The snapshot matches the board after settling, so the end was announced only when the chain
    // was over.
    EXPECT_EQ(finished[0]->Snapshot.value().BoardState, GetBoardState(game.Context()));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

} // namespace
} // namespace Testing
