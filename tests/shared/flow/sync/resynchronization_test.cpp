/*
 * Checks that a follower which has drifted away from the server gets back in step through a
 * snapshot. Most tests let the two linked games diverge, resynchronize them and compare their
 * states; some then play on, because a wrong random count or hidden flag would only show in later
 * moves. The rest send snapshots that must be left alone: automatic ones, which are ignored
 * silently, and malformed ones, which are refused with an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/state/game/game_result_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "tests/shared/flow/linked_games.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

// Gives the raw timer of a game, which on the server includes the two seconds that a follower does
// not have.
float TimeOf(const TestSimulation& game) {
    return game.Context().roundEntity().remainingTime().Value;
}

TEST(Resynchronization, AFollowerThatMissedTurnsCarriesOnInStepInEveryMode) {
    for (const GameMode mode : {GameMode::Classic, GameMode::Bullseye, GameMode::SpecialGifts}) {
        for (int seed = 1; seed <= 5; ++seed) {
            LinkedGames games({.Mode = mode, .Seed = seed, .MoveCount = 4});
            // The follower spends its first turn on its own while the server moves two turns on,
            // so that players, turn, board and random count can all differ before the snapshot
            // arrives.
            PlayMove(games.Client);
            RunOutOfTime(games.Client);
            PassTurn(games.Server);
            PassTurn(games.Server);
            PlayMove(games.Server);
            games.Resynchronize();
            ASSERT_TRUE(games.Agree());
            EXPECT_NEAR(TimeOf(games.Client), TimeOf(games.Server) - 2, 0.5);

            // Plays the same move on both sides. Agreement after the refill and the turn change
            // shows that the follower also draws the same random pieces as the server.
            PlayMove(games.Server, &games.Client);
            games.FinishTurn();
            games.StartNextTurn();
            games.Client.Settle();
            EXPECT_TRUE(games.Agree());
            EXPECT_THAT(games.Client.Errors(), IsEmpty());
        }
    }
}

TEST(Resynchronization, StartsTheGameAndItsTimerForAFollowerThatMissedTheStart) {
    TestSimulation server({.RoundTime = 20});
    server.Start();
    PassTurn(server);
    // The server's timer goes from 22 to about 14, which is 12 in the follower's time.
    server.Tick(8, 1);

    TestSimulation client({.RoundTime = 20, .IsServer = false});
    client.Send<Kind::StartGame>();
    // Sent right behind the start message and before any tick, so the follower has to handle both
    // together.
    client.Send(SnapshotMessage(RequestSnapshot(server)));
    client.Settle();
    EXPECT_EQ(StateOf(client), StateOf(server));
    EXPECT_TRUE(client.Context().isGameStart());

    // Of the 12 seconds taken from the snapshot, 11 must leave the turn running and the twelfth
    // must end it. A timer started afresh at 20 would still be running then.
    client.Tick(11, 1);
    EXPECT_TRUE(client.Context().isTurnStarted());
    client.Tick(1, 1);
    EXPECT_TRUE(client.Context().hasTurnFinished());
}

TEST(Resynchronization, ABoardThatRestsOnTheServerRestsHereToo) {
    // The server has a match that it did not find, or no move and no shuffle due; here a chain is cut short.
    for (const BoardPicture& board : {BoardPicture{"R R . . . . .", "R R . . . . ."}, BoardPicture{". . . . . . ."}}) {
        LinkedGames games;
        games.Server.SetBoard(board);
        games.Client.SetBoard({"R R Y R . . ."});
        games.Client.Swap({3, 0}, {2, 0});
        // The follower must drop its own chain and must not look for matches or shuffle on the
        // board it receives, as either would move it away from the server again.
        games.Resynchronize();
        EXPECT_TRUE(games.Agree());
    }
}

TEST(Resynchronization, KeepsTheTimingOfGravityBeforeAndAfterTheFirstRefill) {
    // As the very first action, this hammer's cascade costs a move; once gravity runs in every tick, it is free.
    ToolUseDto hammer;
    hammer.PlayerId = FirstPlayer;
    hammer.ToolType = ToolType::Hammer;
    hammer.PieceIndex = {2, 0};
    hammer.OnUsingState = ToolUsingState::Input;

    for (const bool wasRefilled : {false, true}) {
        LinkedGames games({.MoveCount = 3});
        // The move refills the board on the server alone, so the follower can learn from nothing
        // but the snapshot that the first refill is over.
        if (wasRefilled) PlayMove(games.Server);
        // The hammer removes the yellow piece at column 2 of the bottom row. The red one above it
        // falls into the gap and completes three reds, which is the cascade in question.
        games.Server.SetBoard({". . R . . . .", "R R Y . . . ."});
        games.Resynchronize();
        games.Server.Send<Kind::ToolUseAttempt>(hammer);
        // The follower gets the same use under the kind meant for input that the server has passed
        // on.
        games.Client.Send<Kind::ToolUseAttemptReceivedFromServer>(hammer);
        games.Server.Settle();
        games.Client.Settle();
        EXPECT_TRUE(games.Agree());
    }
}

TEST(Resynchronization, AFinishedGameIsAnnouncedAgainWithItsWinner) {
    LinkedGames games;
    games.Server.Send<Kind::PlayerSurrender>(FirstPlayerId);
    games.Client.Send<Kind::PlayerSurrender>(FirstPlayerId);
    games.Client.Settle();
    // Drops the announcement of the surrender itself, so that the one read below can only come
    // from the snapshot.
    games.Client.Forget();
    games.Resynchronize();

    EXPECT_EQ(games.Client.Sent<Kind::GameFinished>().at(0)->WinnerId, SecondPlayerId);
    EXPECT_TRUE(games.Client.Context().isDisableInteraction());
}

TEST(Resynchronization, AnAutomaticSnapshotHasNoEffect) {
    LinkedGames games;
    PlayMove(games.Server);
    SnapshotModel snapshot = RequestSnapshot(games.Server);
    // This flag is the only thing that keeps the snapshot from being applied, since its content is
    // sound and differs from the follower's state.
    snapshot.IsManualSnapshot = false;
    games.Client.Send(SnapshotMessage(snapshot));
    games.Client.Settle();

    EXPECT_FALSE(games.Agree());
    EXPECT_THAT(games.Client.Errors(), IsEmpty());
}

TEST(Resynchronization, AMalformedOrImpossibleSnapshotIsLoggedAndChangesNothing) {
    // Being static, these two helpers can be used by the lambdas below without a capture, which
    // keeps those convertible to plain function pointers.
    static constexpr auto piece = [](SnapshotModel & snapshot) -> auto& {
        return snapshot.BoardState->Pieces->back();
    };
    static constexpr auto player = [](SnapshotModel & snapshot) -> auto& {
        return snapshot.Players->back();
    };
    // Each entry spoils an otherwise sound snapshot, by a missing part, a value out of range or
    // parts that contradict each other. A new check on incoming snapshots should get its own entry
    // here.
    void (*const damages[])(SnapshotModel&) = {
        [](auto& snapshot) { ++snapshot.GameDefinitionModel->RandomSeed; },
        [](auto& snapshot) { snapshot.CurrentRound = 4, snapshot.TurnCount = 7; },
        [](auto& snapshot) { snapshot.TurnCount = 3; },
        [](auto& snapshot) { snapshot.IsTurnFinished = true; },
        [](auto& snapshot) { snapshot.CurrentPlayerId = {}; },
        [](auto& snapshot) { snapshot.WinnerId = Platform::Guid(); },
        [](auto& snapshot) { snapshot.Time = NAN; },
        [](auto& snapshot) { snapshot.RndNextCount = -1; },
        [](auto& snapshot) { snapshot.RndNextCount = INT_MAX; },
        [](auto& snapshot) { snapshot.Players.reset(); },
        [](auto& snapshot) { snapshot.Players->pop_back(); },
        [](auto& snapshot) { player(snapshot).UserId = FirstPlayerId; },
        [](auto& snapshot) { player(snapshot).UserId = {}; },
        [](auto& snapshot) { player(snapshot).Score = INT_MAX; },
        [](auto& snapshot) { player(snapshot).RemainingMove = 3; },
        [](auto& snapshot) { player(snapshot).SelectedBoosterModel.reset(); },
        [](auto& snapshot) { player(snapshot).SelectedBoosterModel->CurrentCharge = 6; },
        [](auto& snapshot) { player(snapshot).SelectedTools.reset(); },
        [](auto& snapshot) { snapshot.BoardState.reset(); },
        [](auto& snapshot) { snapshot.BoardState->Pieces->clear(); },
        [](auto& snapshot) { snapshot.BoardState->BoardWidth = 8; },
        [](auto& snapshot) { piece(snapshot).reset(); },
        [](auto& snapshot) {
            // The last piece in the list stands in the top right corner, so this index contradicts
            // its place in the list.
            piece(snapshot)->PieceIndex = {0, 0};
        },
        [](auto& snapshot) { piece(snapshot)->Id = snapshot.BoardState->Pieces->front()->Id; },
        [](auto& snapshot) { piece(snapshot)->Id = INT_MAX; },
        [](auto& snapshot) { piece(snapshot)->Color = {}; },
        [](auto& snapshot) { piece(snapshot)->Type = static_cast<SpecialPieceType>(9); },
        [](auto& snapshot) { piece(snapshot)->IsSpecialGift = true; },
    };

    LinkedGames games;
    // Moves the server ahead, so that applying any part of a snapshot by mistake would change the
    // follower.
    PlayMove(games.Server);
    const SnapshotModel sound = RequestSnapshot(games.Server);
    const std::string before = StateOf(games.Client);
    for (const auto& damage : damages) {
        // The reference points into the array, so the subtraction gives the index of the failing
        // entry.
        SCOPED_TRACE(&damage - damages);
        SnapshotModel snapshot = sound;
        damage(snapshot);
        games.Client.Forget();
        games.Client.Send(SnapshotMessage(snapshot));
        games.Client.Settle();

        // Stops at the first change, because the later entries are compared with the same starting
        // state.
        ASSERT_EQ(StateOf(games.Client), before);
        EXPECT_THAT(games.Client.Errors(), ElementsAre(StartsWith("Ignoring snapshot")));
        EXPECT_THAT(games.Client.SentKinds(), IsEmpty());
    }

    // The follower still accepts an undamaged snapshot, so the refusals were due to the damage and
    // have left nothing behind that blocks it.
    games.Resynchronize();
    EXPECT_TRUE(games.Agree());
}

} // namespace
} // namespace Testing
