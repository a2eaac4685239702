/*
 * Checks what a snapshot contains, when it is sent and what causes one. The tests bring a game
 * into a given state, ask for a snapshot by message or let a configured cause produce it, and
 * compare the answer with the live context. A request is not answered on the spot: the answer
 * waits until the chain, shuffle or turn start in progress is over, so the tests settle the game
 * before they read the sent messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/board/geometry/board_extensions.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/snapshot/snapshot_response_model.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "shared/state/turn/turn_finished_model.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

TEST(SnapshotCreation, DescribesTheMatchWithTheFollowersTime) {
    TestSimulation game({.RoundTime = 20});
    game.Start();
    PassTurn(game);
    game.Player(SecondPlayer).ReplaceTotalScore(7);
    game.Player(SecondPlayer).ReplaceBoosterBar(3);
    // Setting the hammer to 0 is what makes the snapshot report it as used; the other tool keeps
    // its state and is listed first.
    GetTool(game.Context(), SecondPlayer, ToolType::Hammer).ReplaceTool(ToolType::Hammer, 0);
    const SnapshotModel snapshot = RequestSnapshot(game);

    EXPECT_EQ(snapshot.CurrentPlayerId, SecondPlayerId);
    EXPECT_EQ(snapshot.TurnCount, 2);
    EXPECT_EQ(snapshot.CurrentRound, 1);
    // The authority's own timer starts two seconds higher, at 22. The snapshot gives the time as a
    // follower counts it, so it must be near 20.
    EXPECT_NEAR(snapshot.Time, 20, 0.5);
    // A follower that takes over this count can go on with the same random sequence as the sender.
    EXPECT_EQ(snapshot.RndNextCount, game.Random().GetRandomUseCount());

    const PlayerModel& player = snapshot.Players.value().at(1);
    EXPECT_EQ(player.Score, 7);
    EXPECT_EQ(player.SelectedBoosterModel.value().CurrentCharge, 3);
    EXPECT_THAT(player.SelectedTools.value(),
                ElementsAre(Field(&PlayerToolModel::IsUsed, false), Field(&PlayerToolModel::IsUsed, true)));
}

TEST(SnapshotCreation, EveryRequestDuringAChainIsAnsweredWithTheSettledBoard) {
    // With this switch on, the swap's spent move causes a snapshot of its own, besides the two
    // that are requested.
    TestSimulation game({.SnapshotConfig = AutoSnapshotConfig{.SendOnMoveCountChange = true}});
    game.Start({"R R Y R . . ."});
    game.Swap({3, 0}, {2, 0});
    game.Tick();
    game.Send<Kind::SnapshotRequest>(FirstPlayerId);
    game.Send<Kind::SnapshotRequest>(SecondPlayerId);
    game.Settle();

    std::vector<std::optional<Platform::Guid>> receivers;
    for (const auto& response : game.Sent<Kind::SendSnapshot>()) {
        receivers.push_back(response->ReceiverId);
        // A snapshot that was asked for names its receiver and is marked manual; an automatic one
        // has neither.
        EXPECT_EQ(response->SnapshotModel.IsManualSnapshot, response->ReceiverId.has_value());
        // The context is read after settling, so a snapshot taken in the middle of the chain would
        // show a different board and fail here.
        EXPECT_EQ(response->SnapshotModel.BoardState, GetBoardState(game.Context()));
    }
    EXPECT_THAT(receivers, ElementsAre(std::nullopt, FirstPlayerId, SecondPlayerId));
}

TEST(SnapshotCreation, WaitsForTheAutomaticShuffle) {
    // With a single move per turn, the swap below also ends the turn, so the turn's final snapshot
    // has to wait for the shuffle as well.
    TestSimulation game({.MoveCount = 1});
    game.Start({
        "R R Y R . . .",
        ". . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
    });
    // Row 0 is the bottom one and a full picture is written from the top, so the reds in its first
    // line are in row 6.
    game.Swap({3, 6}, {2, 6});
    game.Send<Kind::SnapshotRequest>();
    while (game.Context().hasMatchChain()) game.Tick();
    // A board of dots offers no move. Putting it in place once the chain is over, but before the
    // game settles, makes the shuffle necessary while the request is still open.
    game.SetBoard({". . . . . . ."});
    game.Settle();

    ASSERT_THAT(game.Sent<Kind::BoardShuffled>(), SizeIs(1));
    const BoardStateModel board = GetBoardState(game.Context());
    EXPECT_EQ(game.Sent<Kind::SendSnapshot>().at(0)->SnapshotModel.BoardState, board);
    EXPECT_EQ(game.Sent<Kind::TurnFinished>().at(0)->Snapshot.value().BoardState, board);
}

TEST(SnapshotCreation, NeverShowsAHalfStartedTurn) {
    TestSimulation game({.RoundTime = 20});
    // Asked before the game has started, so the answer has to wait for the first turn and its full
    // timer.
    game.Send<Kind::SnapshotRequest>(FirstPlayerId);
    game.Send<Kind::StartGame>();
    game.Settle();

    // This request comes in the tick in which the second turn starts, with the first one's spent timer.
    RunOutOfTime(game);
    game.Send<Kind::SetPlayersReadyForTurnStartOnSinglePlayer>();
    game.Send<Kind::SnapshotRequest>(FirstPlayerId);
    game.Settle();

    const auto responses = game.Sent<Kind::SendSnapshot>();
    ASSERT_THAT(responses, SizeIs(2));
    // The comparison is exact: a spent timer from the turn before, or the authority's 22, would
    // show up here.
    for (const auto& response : responses) EXPECT_EQ(response->SnapshotModel.Time, 20);
}

TEST(SnapshotCreation, NamesTheWinnerOfAFinishedGame) {
    TestSimulation game;
    game.Start();
    game.Send<Kind::PlayerSurrender>(FirstPlayerId);
    const SnapshotModel snapshot = RequestSnapshot(game);

    EXPECT_TRUE(snapshot.IsGameFinished);
    EXPECT_EQ(snapshot.WinnerId, SecondPlayerId);
}

TEST(SnapshotCreation, EachAutomaticCauseHasItsOwnSwitch) {
    const struct {
        // A pointer to member lets one table both set the switch and recognise it again in the
        // inner loop.
        bool AutoSnapshotConfig::*Setting;
        // The generic lambdas below convert to this plain function pointer because they capture
        // nothing.
        void (*Cause)(TestSimulation&);
    } causes[] = {
        {&AutoSnapshotConfig::SendOnMoveCountChange,
         [](auto& game) { game.Player(FirstPlayer).ReplaceRemainingMove(1); }},
        {&AutoSnapshotConfig::SendOnBoosterUse, [](auto& game) { game.Player(FirstPlayer).ReplaceBoosterBar(0); }},
        {&AutoSnapshotConfig::SendOnToolUse,
         [](auto& game) { GetTool(game.Context(), FirstPlayer, ToolType::Hammer).ReplaceTool(ToolType::Hammer, 0); }},
        {&AutoSnapshotConfig::SendOnTurnChange, PassTurn},
    };

    for (const auto& enabled : causes) {
        AutoSnapshotConfig config;
        config.*enabled.Setting = true;
        TestSimulation game({.SnapshotConfig = config});
        game.Start();
        // Every cause is tried against every switch, which gives 16 pairs; a snapshot is expected
        // in the 4 where the two belong together.
        for (const auto& [setting, cause] : causes) {
            // Clears the messages of the start and of the previous cause, so that the count
            // belongs to this cause alone.
            game.Forget();
            cause(game);
            game.Settle();
            EXPECT_THAT(game.Sent<Kind::SendSnapshot>(), SizeIs(setting == enabled.Setting ? 1 : 0));
            for (const auto& response : game.Sent<Kind::SendSnapshot>()) {
                // Matters most for the turn change, whose snapshot must already describe the new
                // turn and not the one that ended.
                EXPECT_EQ(response->SnapshotModel.TurnCount, game.Context().turn().TurnCount);
            }
        }
    }
}

TEST(SnapshotCreation, TheTimeGoesOutInThreeBurstsOfATurn) {
    TestSimulation game({.RoundTime = 20});
    game.Start();
    while (game.Context().isTurnStarted()) game.Tick();

    // The set merges the messages of one burst that round to the same second. It also sorts them,
    // so the expected values rise although the time runs down.
    std::set<long> seconds;
    for (const auto& time : game.Sent<Kind::SendTimeSnapshot>()) {
        seconds.insert(std::lround(time->RemainingTime));
        EXPECT_EQ(time->CurrentPlayerId, FirstPlayer);
    }
    EXPECT_THAT(seconds, ElementsAre(1, 8, 15));
}

} // namespace
} // namespace Testing
