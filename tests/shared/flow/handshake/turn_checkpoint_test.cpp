/*
 * Links a server game with a client game and checks what the client does when the server's
 * snapshot arrives at the end of a turn. The client first finishes its own turn, then compares the
 * states, rebuilds itself if they differ and reports ready. ManualSynced marks a rebuild and
 * ReadyForTurnStart the report. Each test brings the two games apart in one way, by a missing
 * move, a spoilt board or a late message, and then checks what was sent and whether they agree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/state/game/game_result_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "tests/shared/flow/linked_games.h"
#include "tests/support/simulation/turn_steps.h"
#include "tools/sim/players/inputs.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

TEST(TurnCheckpoint, AFollowerThatAgreesIsReadyAtOnceAndFollowsTheNextTurn) {
    LinkedGames games;
    // The move is played in both games, so the states match and no rebuild may happen.
    PlayMove(games.Server, &games.Client);
    games.FinishTurn();
    games.Client.Tick(2);
    EXPECT_THAT(games.Client.SentKinds(), AllOf(Contains(Kind::ReadyForTurnStart), Not(Contains(Kind::ManualSynced))));

    // The client waits twice as long as the authority's limit of twenty seconds and must still
    // follow when the next turn comes.
    games.Client.Tick(40, 1);
    games.Client.Forget();
    games.StartNextTurn();
    games.Client.Send<Kind::TurnChangedReceivedFromServer>(TurnChangeModel{SecondPlayer, 1});
    games.Client.Send<Kind::TurnStarted>();
    games.Client.Settle();
    // The list is exact, so the messages sent by hand above may not cause a second turn change.
    EXPECT_THAT(games.Client.SentKinds(),
                ElementsAre(Kind::CurrentPlayerChanged, Kind::TurnStarted, Kind::RoundTimeoutFinished));
    EXPECT_TRUE(games.Agree());
}

TEST(TurnCheckpoint, WaitsTwoSecondsForTheOwnTurnToEnd) {
    for (const bool catchesUp : {true, false}) {
        LinkedGames games;
        games.Client.Send<Kind::TurnFinishedReceivedFromServer>(games.FinishServerTurn());
        // Two full seconds pass without a message, because the client's own turn is still running.
        games.Client.Tick(4, 0.5f);
        EXPECT_THAT(games.Client.SentKinds(), IsEmpty());

        // Either the client's turn ends by itself, which logs nothing, or half a second more
        // exceeds the wait. In that case the turn is ended for it and one error is logged.
        catchesUp ? RunOutOfTime(games.Client) : games.Client.Tick(1, 0.5f);
        games.Client.Tick();
        EXPECT_TRUE(games.Client.Context().hasTurnFinished());
        EXPECT_EQ(games.Client.Sent<Kind::ReadyForTurnStart>().size(), 1u);
        EXPECT_EQ(games.Client.Errors().size(), catchesUp ? 0u : 1u);
    }
}

TEST(TurnCheckpoint, ALateSwapIsPlayedOutBeforeTheBoardsAreCompared) {
    // With the long step the checkpoint's time is up while the chain still runs.
    for (const float step : {TestSimulation::Step, 3.0f}) {
        LinkedGames games;
        games.Server.SetBoard({"R R Y R . . ."});
        games.Client.SetBoard({"R R Y R . . ."});
        // The client's time is over before it hears of the swap, which the server accepted in
        // time. The swap still has to be played, or the boards would differ and force a rebuild.
        RunOutOfTime(games.Client);
        games.Server.Swap({3, 0}, {2, 0});
        games.Client.Send<Kind::SwitchAttemptReceivedFromServer>(SwitchAttemptModel{FirstPlayer, {3, 0}, {2, 0}});
        games.FinishTurn();
        games.Client.Tick(30, step);

        EXPECT_THAT(games.Client.Sent<Kind::ManualSynced>(), IsEmpty());
        EXPECT_EQ(games.Client.Sent<Kind::ReadyForTurnStart>().size(), 1u);
        EXPECT_TRUE(games.Agree());
    }
}

TEST(TurnCheckpoint, ARebuildCountsNothingTwiceAndLosesNoTurnChange) {
    LinkedGames games({.RoundCount = 1});
    // Only the server plays this move, so the client's state is behind and has to be rebuilt.
    PlayMove(games.Server);
    games.FinishTurn();
    // The turn change reaches the client before it has worked through the checkpoint. The rebuild
    // must not lose it or carry it out twice.
    games.StartNextTurn();
    games.Client.Settle();

    EXPECT_THAT(games.Client.Sent<Kind::ManualSynced>(), SizeIs(1));
    EXPECT_THAT(games.Client.Sent<Kind::CurrentPlayerChanged>(), SizeIs(1));
    EXPECT_TRUE(games.Agree());

    // A further move in both games shows that the rebuilt client can go on playing in step with
    // the server.
    PlayMove(games.Server, &games.Client);
    EXPECT_TRUE(games.Agree());
}

TEST(TurnCheckpoint, AfterARebuildTheTimerStaysPausedAndTheWaitIsShown) {
    LinkedGames games({.MoveCount = 1});
    games.CorruptClientBoard();
    while (games.Server.Context().isTurnStarted()) PlayMove(games.Server);
    games.FinishTurn();
    games.Client.Settle();

    // The rebuild takes over the server's state, and the client must still be waiting for the next
    // turn afterwards. Five silent ticks show that the timer stands still.
    EXPECT_TRUE(games.Client.Context().isRoundTimeout());
    games.Client.Forget();
    games.Client.Tick(5);
    EXPECT_THAT(games.Client.Sent(), IsEmpty());
}

TEST(TurnCheckpoint, AToolThatComesAfterItIsRefused) {
    LinkedGames games;
    games.FinishTurn();
    // Two and a half seconds exceed the wait of two, so the checkpoint is done and the client has
    // reported ready.
    games.Client.Tick(5, 0.5f);
    games.Client.Send(GlimoraSim::ToolInput(FirstPlayer, ToolType::Shuffle, {0, 0}));
    games.Client.Settle();
    // The attempt must not be sent on, since the client has already confirmed its state for this
    // turn.
    EXPECT_THAT(games.Client.SentKinds(),
                AllOf(Contains(Kind::ReadyForTurnStart), Not(Contains(Kind::ToolUseAttempt))));
    EXPECT_FALSE(games.Client.Sent<Kind::ToolUsed>().at(0)->IsSuccess) << "The screen waits for an answer.";
}

TEST(TurnCheckpoint, NeverUndoesASurrender) {
    LinkedGames games;
    // The spoilt board would normally cause a rebuild, which could replace the finished game with
    // the server's running one.
    games.CorruptClientBoard();
    games.Client.Send<Kind::TurnFinishedReceivedFromServer>(games.FinishServerTurn());
    games.Client.Send<Kind::PlayerSurrender>(FirstPlayerId);
    games.Client.Tick(10, 0.5f);

    EXPECT_EQ(games.Client.Context().gameFinish().GameResult->ResultType, GameResultType::Surrender);
    EXPECT_THAT(games.Client.SentKinds(), Not(Contains(AnyOf(Kind::ManualSynced, Kind::ReadyForTurnStart))));
}

TEST(TurnCheckpoint, AnUnusableSnapshotChangesNothingButTheGameGoesOn) {
    // Covers both a missing snapshot and one that exists but is empty.
    for (const auto& snapshot : {std::optional<SnapshotModel>(), std::optional(SnapshotModel{})}) {
        LinkedGames games;
        RunOutOfTime(games.Client);
        // Taken after the time has run out, so the comparison shows only what the snapshot
        // changed.
        const std::string before = StateOf(games.Client);
        games.Client.Send<Kind::TurnFinishedReceivedFromServer>(TurnFinishedModel{snapshot, 1});
        games.Client.Settle();

        EXPECT_EQ(StateOf(games.Client), before);
        EXPECT_THAT(games.Client.Errors(), ElementsAre(StartsWith("Ignoring snapshot")));
        // The client reports ready all the same, because the server would otherwise wait for it in
        // vain.
        EXPECT_THAT(games.Client.Sent<Kind::ReadyForTurnStart>(), SizeIs(1));
    }
}

} // namespace
} // namespace Testing
