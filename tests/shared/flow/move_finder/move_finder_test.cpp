/*
 * Draws small boards as text, asks the move finder for a swap and compares its answer as text too.
 * The strings are rows from top to bottom, so the last one is row 0, and an index reads
 * column-row. Each lookup builds its own simulation, so no case leans on another.
 */
#include <gmock/gmock.h>

#include "platform/core/lists.h"
#include "shared/flow/move_finder/move_finder_service.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

using enum PieceColor;
using testing::ElementsAre;

// Turns a missing move into "none", so that finding nothing is compared like any other answer.
std::string Describe(const std::optional<PotentialMoveModel>& move) {
    return move ? fmt::format("{} {} > {}", move->MatchColor, move->SourceIndex, move->DestinationIndex) : "none";
}

std::string Find(const BoardPicture& board, std::optional<PieceColor> color = {},
                 std::optional<PieceColor> excludeColor = {}) {
    TestSimulation game;
    game.SetBoard(board);
    return Describe(MoveFinderService().GetPotentialMove(game.Context(), color, excludeColor));
}

// In the first case the red piece at 2-1 drops to 2-0 and joins those at 0-0 and 1-0. The last
// case completes a column instead.
TEST(MoveFinder, FindsEveryWayToCompleteALine) {
    EXPECT_EQ(Find({". . R . . . .", "R R . . . . ."}), "Red 2-1 > 2-0");
    EXPECT_EQ(Find({". R . . . . .", "R . R . . . ."}), "Red 1-1 > 1-0");
    EXPECT_EQ(Find({"R . . . . . .", ". R R . . . ."}), "Red 0-1 > 0-0");
    EXPECT_EQ(Find({". . . R R . R"}), "Red 6-0 > 5-0");
    EXPECT_EQ(Find({". . . R . R R"}), "Red 3-0 > 4-0");
    EXPECT_EQ(Find({". . . . . B .", ". . . . . . B", ". . . . . . B"}), "Blue 5-2 > 6-2");
}

TEST(MoveFinder, FindsNothingOnADeadBoardButLooksPastHoles) {
    EXPECT_EQ(Find({". . . . . . ."}), "none");
    EXPECT_EQ(Find({"_ _ R . . . .", "R R _ . . . ."}), "Red 2-1 > 2-0");
}

// The second board also offers 3-0 > 2-0 in the bottom row, yet the column wins. In the third, 0-2
// and 2-2 could both fill 1-2, and the right one is taken.
TEST(MoveFinder, PrefersTheLowerMoveThenAColumnThenTheRightPiece) {
    EXPECT_EQ(Find({"B B . B . . .", ". . . R R . R"}), "Red 6-0 > 5-0");
    EXPECT_EQ(Find({"R . . . . . .", ". . . . . . .", "R . . . . . .", "R R . R . . ."}), "Red 0-3 > 0-2");
    EXPECT_EQ(Find({"R . R . . . .", ". R . . . . .", ". R . . . . ."}), "Red 2-2 > 1-2");
}

TEST(MoveFinder, ColoursJudgeTheFirstPieceOfALook) {
    const BoardPicture both{"B B . B . . .", "R R . R . . ."};
    EXPECT_EQ(Find(both, Blue), "Blue 3-1 > 2-1");
    EXPECT_EQ(Find(both, {}, Red), "Blue 3-1 > 2-1");
    EXPECT_EQ(Find(both, Yellow), "none");

    // The blue line would begin at 0-0, where a red piece lies. So asking for Red yields a Blue
    // move, while excluding either colour yields none.
    const BoardPicture blueOverRed{"B . . . . . .", "R B B . . . ."};
    EXPECT_EQ(Find(blueOverRed, Red), "Blue 0-1 > 0-0");
    EXPECT_EQ(Find(blueOverRed, {}, Red), "none");
    EXPECT_EQ(Find(blueOverRed, {}, Blue), "none");
}

TEST(MoveFinder, TouchingSpecialPiecesComeFirstWhateverTheColours) {
    const BoardPicture board{". . . . . Y* B+", "R R . R . .  ."};
    EXPECT_EQ(Find(board, Red, Yellow), "Yellow 5-1 > 6-1");

    // The full list holds the special pair once in each direction, with its colour printed as 0,
    // ahead of the red match.
    TestSimulation game;
    game.SetBoard(board);
    EXPECT_THAT(Platform::Transformed(MoveFinderService().GetAllPotentialMoves(game.Context()), Describe),
                ElementsAre("0 5-1 > 6-1", "0 6-1 > 5-1", "Red 3-0 > 2-0"));
}

} // namespace
} // namespace Testing
