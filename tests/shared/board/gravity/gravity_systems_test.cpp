/*
 * Checks how gaps close and refill, when that happens, and which colours come in. Pieces in a
 * column drop into its gaps first, then new ones enter from above the board, and one
 * GravityApplied message describes both. The tests open gaps through a picture or Strike, advance
 * the ticks and read that message or the board. Rewinding the random generator just before makes
 * the new colours predictable.
 */
#include <gmock/gmock.h>

#include "platform/core/lists.h"
#include "shared/board/geometry/board_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/state/board/gravity_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::ElementsAre;

TEST(Gravity, ClosesGapsThenRefillsColumnByColumn) {
    TestSimulation game;
    game.Start({
        "Y . _ . . . .",
        "_ . . . . . .",
        "B . . . . . .",
        "_ . . . . . .",
        "R . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
    });
    game.Random().SyncSeed(0); // The next three colours are green.
    // The first fall of a game needs an extra tick, which three ticks allow for.
    game.Tick(3);

    const GravityModel gravity = *game.Sent<GravityApplied>().at(0);
    const auto describeFall = [](const PieceFallModel& fall) {
        return fmt::format("#{} {} > {} as {}", fall.PieceId, fall.OriginalIndex, fall.DestinationIndex,
                           fall.VerticalOrder);
    };
    const auto describeFill = [](const FillPieceModel& fill) {
        return fmt::format("#{} {} {} > {} as {}", fill.Id, fill.Color, fill.SourceIndex, fill.DestinationIndex,
                           fill.VerticalOrder);
    };
    // Column 0 has gaps at rows 3 and 5, so the piece at row 4 drops by one and the one at row 6
    // by two.
    EXPECT_THAT(Platform::Transformed(gravity.FallingPieces, describeFall),
                ElementsAre("#5 0-4 > 0-3 as 0", "#7 0-6 > 0-4 as 1"));
    // The order goes on from the falls within a column, so column 0's new pieces are 2 and 3 while
    // column 2 starts at 0. New ids follow the 49 cells of the board.
    EXPECT_THAT(Platform::Transformed(gravity.FilledPieces, describeFill),
                ElementsAre("#50 Green 0-7 > 0-5 as 2", "#51 Green 0-8 > 0-6 as 3", "#52 Green 2-7 > 2-6 as 0"));
    EXPECT_TRUE(game.Context().GetGroup(ServerMatcher::FallPath()).IsEmpty());
}

TEST(Gravity, TheFirstFallOfAGameComesATickLaterThanAllOthers) {
    TestSimulation game;
    game.Start();
    const auto ticksUntilRefill = [&] {
        // Striking the top cell means that nothing has to fall and only a refill is due. The limit
        // of ten ticks ends the count if it never comes.
        game.Strike({{0, 6}});
        int ticks = 0;
        for (; !IsBoardFull(game.Context()) && ticks < 10; ++ticks) game.Tick();
        game.Settle();
        return ticks;
    };

    EXPECT_EQ(ticksUntilRefill(), 2);
    EXPECT_EQ(ticksUntilRefill(), 1);

    game.Forget();
    const int draws = game.Random().GetRandomUseCount();
    // A full, settled board must send nothing and draw nothing, however long it is ticked.
    game.Tick(10);
    EXPECT_THAT(game.SentKinds(), testing::IsEmpty());
    EXPECT_EQ(game.Random().GetRandomUseCount(), draws);
}

TEST(Gravity, AFallLeavesTheTurnTimerRunningAsOnEveryPeer) {
    DelayDefinitions delays = NoDelays();
    // A fall delay above zero is needed here, as without one the timer's delay would be 0 in any
    // case.
    delays.PieceFallDelayPerIndex = 0.5f;
    TestSimulation game({.Delays = delays});
    game.Start({"R R . R . . ."});

    game.Strike({{6, 2}}); // Four pieces fall, and the new one follows them.
    game.Tick(5, 0);
    EXPECT_EQ(GetRoundTimerDelay(game.Context()), 0);
}

TEST(Gravity, RefillsWithAllowedColoursOnly) {
    // Two of the six colours are excluded, so a draw picks from a list of four, where 2 is blue
    // and 3 is orange.
    TestSimulation game({.Mode = GameMode::Tutorial, .Rule = "ExcludeColors:Green,Purple", .IsServer = false});
    game.Start();
    game.Random().SyncSeed(0); // The next draws among four are 2, 3 and 3.

    // The gaps are at the top of three columns, so three pieces come in, listed from left to
    // right.
    game.Strike({{0, 6}, {2, 6}, {4, 6}});
    game.Settle();

    EXPECT_THAT(Platform::Transformed(game.Sent<GravityApplied>().at(0)->FilledPieces, &FillPieceModel::Color),
                ElementsAre(PieceColor::Blue, PieceColor::Orange, PieceColor::Orange));
}

} // namespace
} // namespace Testing
