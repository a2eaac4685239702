/*
 * Tests the comparison of received data with a follower's own state: the timer against a time
 * snapshot, the board piece by piece, and a whole snapshot part by part. Each test runs a table of
 * cases, and each case starts from a fresh game or a fresh copy of the board. Differences that
 * matter are overwritten and announced, and those within tolerance leave the state as it is.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/board/geometry/board_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/flow/sync/board_comparison.h"
#include "tests/shared/flow/linked_games.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

TEST(SnapshotChecks, TheTimerIsOverwrittenWhenItIsOffByMoreThanHalfASecond) {
    // The follower has 10 seconds and a hold of 1. Differences of exactly 0.5 are tolerated, while
    // 9.49 is off by 0.51 and replaces both values. A hold that is off by 1 is enough to replace a
    // time that is off by just 0.25. A negative hold leaves the follower's own in place. Another
    // player, no player, or a value that is not finite is refused with one error.
    const struct {
        TimeSnapshotModel Received;
        float Time, Delay;
        std::size_t ErrorCount;
    } cases[] = {
        {{9.5f, 1.5f, FirstPlayer}, 10, 1, 0},    {{9.49f, 1.25f, FirstPlayer}, 9.49f, 1.25f, 0},
        {{10.25f, 0, FirstPlayer}, 10.25f, 0, 0}, {{5, -1, FirstPlayer}, 5, 1, 0},
        {{5, 0, SecondPlayer}, 10, 1, 1},         {{5, 0, std::nullopt}, 10, 1, 1},
        {{NAN, 0, FirstPlayer}, 10, 1, 1},        {{5, INFINITY, FirstPlayer}, 10, 1, 1},
    };

    for (const auto& [received, time, delay, errorCount] : cases) {
        SCOPED_TRACE(fmt::format("{} held for {}", received.RemainingTime, received.RemainingDelay));
        TestSimulation game({.IsServer = false});
        game.Start();
        game.Context().roundEntity().ReplaceRemainingTime(10);
        AddDelayToRoundTimer(game.Context(), 1);
        game.Send<Kind::TimeSnapshotReceived>(received);
        // Ticks of no length handle the message without moving the timer, so the values can be
        // compared exactly.
        game.Tick(2, 0);

        EXPECT_EQ(game.Context().roundEntity().remainingTime().Value, time);
        EXPECT_EQ(GetRoundTimerDelay(game.Context()), delay);
        // An unchanged 10 marks the cases without an overwrite; a new case that is overwritten
        // must therefore use another time.
        EXPECT_THAT(game.Sent<Kind::TimeSynced>(), SizeIs(time == 10 ? 0 : 1));
        EXPECT_THAT(game.Errors(), SizeIs(errorCount));
    }
}

TEST(SnapshotChecks, TheBoardComparisonNamesTheFirstDifference) {
    using enum SpecialPieceType;
    // The second case differs in both colour and index and expects the colour, which fixes the
    // order of these checks. Slot 7 is the bottom of the second column, as the slots run up
    // columns of 7; the yellow piece there has id 8.
    const struct {
        int Slot;
        PieceInfoModel Piece;
        std::string Difference;
    } cases[] = {
        {0, {99, {0, 0}, PieceColor::Red, Bomb}, "Can't find piece with id 99."},
        {0, {1, {0, 1}, PieceColor::Blue, Bomb}, "Piece with id 1 has different color."},
        {0, {1, {0, 0}, PieceColor::Red, None}, "Piece with id 1 shouldn't have a special piece on it."},
        {7, {8, {1, 0}, PieceColor::Yellow, Bomb}, "Piece with id 8 should have a special piece attached."},
        {0, {1, {0, 0}, PieceColor::Red, Lightning}, "Piece with id 1 has a different special piece type."},
        {0, {1, {0, 1}, PieceColor::Red, Bomb}, "Piece with id 1 has a different piece index."},
        {0, {1, {0, 0}, PieceColor::Red, Bomb, true}, "Piece with id 1 has different special gift state."},
    };

    TestSimulation game;
    game.Start({"R* Y . . . . ."});
    for (const auto& [slot, piece, difference] : cases) {
        // Taken anew for each case, so that the piece put in below is the only difference.
        BoardStateModel board = GetBoardState(game.Context());
        board.Pieces.value().at(slot) = piece;
        EXPECT_EQ(FindBoardDifference(game.Context(), board), difference);
    }
}

TEST(SnapshotChecks, AReceivedSnapshotOverwritesOnlyThePartsThatDiffer) {
    const struct {
        void (*Change)(SnapshotModel&);
        std::vector<Kind> Announced;
    } cases[] = {
        {[](SnapshotModel&) {}, {}},
        {[](SnapshotModel& snapshot) { snapshot.Time = 5; }, {Kind::TimeSynced}},
        {[](SnapshotModel& snapshot) { snapshot.CurrentPlayerId = SecondPlayerId; }, {Kind::TurnSynced}},
        {[](SnapshotModel& snapshot) { snapshot.Players->at(1).Score = 4; }, {Kind::PlayersSynced}},
        {[](SnapshotModel& snapshot) { snapshot.Players->at(0).SelectedTools->at(1).IsUsed = true; },
         {Kind::PlayersSynced}},
        {[](SnapshotModel& snapshot) { snapshot.BoardState->Pieces->at(3)->Id = 70; }, {Kind::BoardSynced}},
        {[](SnapshotModel& snapshot) { snapshot.RndNextCount += 3; }, {}},
    };

    for (const auto& [change, announced] : cases) {
        LinkedGames games;
        SnapshotModel snapshot = RequestSnapshot(games.Server);
        // Shows that these comparisons also serve automatic snapshots. The snapshot is set on the
        // context directly, because one sent as a message with this flag off would have no effect.
        snapshot.IsManualSnapshot = false;
        change(snapshot);
        games.Client.Context().SetReceivedSnapshot(snapshot);
        games.Client.Settle();

        std::vector<Kind> kinds = games.Client.SentKinds();
        // The table lists just the notices of overwritten parts, so this by-product is taken out
        // before the exact comparison.
        std::erase(kinds, Kind::BoosterBarChanged);
        EXPECT_EQ(kinds, announced);
        EXPECT_FALSE(games.Client.Context().hasReceivedSnapshot());
        // StateOf gives a time of 0, so the snapshot needs the same before the two texts can
        // match. This also covers the random count, which is taken over without a notice.
        snapshot.Time = 0;
        EXPECT_EQ(StateOf(games.Client), Platform::ToJson(snapshot));
    }
}

} // namespace
} // namespace Testing
