/*
 * Checks which matches are found from a list of moved cells, and whether a piece could be placed
 * without making one. A match starts at its moved cell, spreads along the line or square there and
 * then takes in crossing lines, so the same pieces can give another kind and order when looked at
 * from another cell. Results are compared by id in the order found, which makes the order of the
 * search part of the expectation. Later matches may be merged into earlier ones, and the numbers
 * handed out keep counting through that.
 */
#include "shared/board/matches/match_checker_service.h"

#include <gmock/gmock.h>

#include "tests/support/simulation/test_simulation.h"

namespace Testing::MatchCheckerTests {
namespace {

using enum MatchType;
using Leaves = SpecialPieceType;

// One board and what is expected of the single match found on it. Cells lists the pieces in the
// order they are reported, beginning with the first moved cell.
struct Shape {
    std::string Name;
    BoardPicture Board;
    std::vector<PieceIndex> Moved;
    MatchType Type;
    SpecialPieceType SpecialPiece;
    std::vector<PieceIndex> Cells;
};

// Reads the board as it stands, without a swap; the caller just claims that these cells have
// moved.
std::vector<MatchInfo> FindMatches(TestSimulation& game, const std::vector<PieceIndex>& moved) {
    return game.Services().MatchChecker.GetMatchesFromMovedIndices(game.Context(), moved);
}

TEST(MatchChecker, TellsEachShapeFromTheMovedCell) {
    // clang-format off
    const BoardPicture corner{"R . . . . . .",
                              "R . . . . . .",
                              "R R R . . . ."};
    // Along a line the search goes left and then right, or up and then down, nearest cells first:
    // from 2-0 in a row of four that gives 2-0, 1-0, 0-0, 3-0. A row of four leaves a vertical
    // rocket and a column a horizontal one. Crossing lines add cells but do not change the kind,
    // so an L seen from an arm stays a line of three, and it keeps that kind when the corner's own
    // match is merged into it.
    const std::vector<Shape> shapes{
        {"three in a row", {"R R R . . . ."},
         {{1, 0}}, ThreeStraight, Leaves::None, {{1, 0}, {0, 0}, {2, 0}}},
        {"four in a row", {"R R R R . . ."},
         {{2, 0}}, FourStraight, Leaves::VerticalRocket, {{2, 0}, {1, 0}, {0, 0}, {3, 0}}},
        {"four in a column", {"R . . . . . .",
                              "R . . . . . .",
                              "R . . . . . .",
                              "R . . . . . ."},
         {{0, 1}}, FourStraight, Leaves::HorizontalRocket, {{0, 1}, {0, 2}, {0, 3}, {0, 0}}},
        {"six beat an L", {". . R . . . .",
                           ". . R . . . .",
                           "R R R R R R ."},
         {{2, 0}}, FiveStraight, Leaves::Lightning, {{2, 0}, {1, 0}, {0, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 1}, {2, 2}}},
        {"an L from its corner", corner,
         {{0, 0}}, LShape, Leaves::Bomb, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        {"an L from an arm is a line with its crossing", corner,
         {{0, 2}}, ThreeStraight, Leaves::None, {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}}},
        {"the earlier match keeps its kind", corner,
         {{2, 0}, {0, 0}}, ThreeStraight, Leaves::None, {{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}}},
        {"a T", {". . R . . . .",
                 "R R R . . . .",
                 ". . R . . . ."},
         {{2, 1}}, TShape, Leaves::Bomb, {{2, 1}, {1, 1}, {0, 1}, {2, 2}, {2, 0}}},
        {"a square beats the line through it", {"R R . . . . .",
                                                "R R R . . . ."},
         {{1, 0}}, Square, Leaves::Propeller, {{1, 0}, {1, 1}, {0, 1}, {0, 0}, {2, 0}}},
        {"a crossing line is not extended again", {". . R R R . .",
                                                   ". . R . . . .",
                                                   "R R R . . . ."},
         {{0, 0}}, ThreeStraight, Leaves::None, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
    };
    // clang-format on

    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        TestSimulation game;
        game.Start(shape.Board);

        const std::vector<MatchInfo> matches = FindMatches(game, shape.Moved);
        // Stops here if the count is wrong, as front() needs a match.
        ASSERT_EQ(matches.size(), 1);
        EXPECT_EQ(matches.front().Type, shape.Type);
        EXPECT_EQ(matches.front().CreatedSpecialPieceType, shape.SpecialPiece);
        EXPECT_EQ(matches.front().OriginIndex, shape.Moved.front());
        EXPECT_EQ(matches.front().PieceIds, InitialIdsAt(shape.Cells));
    }
}

TEST(MatchChecker, KnowsEveryRotationOfAShape) {
    const std::vector<std::pair<MatchType, std::vector<PieceOffset>>> shapes{
        {LShape, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        {TShape, {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, 2}}},
        {Square, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    };
    const PieceIndex middle(3, 3);
    // The offsets are copied, so the turns add up within one shape and leave the table alone.
    for (auto [type, offsets] : shapes) {
        for (int quarterTurn = 0; quarterTurn < 4; ++quarterTurn) {
            TestSimulation game;
            game.Start(BoardPicture());
            for (PieceOffset& offset : offsets) {
                // A quarter turn: 1, 0 becomes 0, 1, then -1, 0, then 0, -1. The shape is turned
                // before it is first checked, so the fourth pass is the orientation in the table.
                offset = {-offset.Y, offset.X};
                game.PieceAt(middle + offset).ReplacePiece(PieceColor::Red);
            }
            EXPECT_EQ(FindMatches(game, {middle}).at(0).Type, type) << "after turn " << quarterTurn;
        }
    }
}

TEST(MatchChecker, MergesAMatchIntoTheFirstItOverlapsAndUsesUpItsNumber) {
    TestSimulation game;
    game.Start({
        "R R R . . . .",
        ". . R . . . .",
        "R R R . . . .",
    });

    // 5-5 gives no match and takes no number. 0-2 gives a match of its own, although it shares
    // 2-0, 2-1 and 2-2 with the first.
    const std::vector<MatchInfo> matches = FindMatches(game, {{0, 0}, {5, 5}, {0, 2}, {2, 1}});
    ASSERT_EQ(matches.size(), 2);
    // The match from 2-1 also reaches 1-2 and 0-2, which are added at the end of the first match.
    EXPECT_EQ(matches.front().PieceIds, InitialIdsAt({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}));
    EXPECT_EQ(matches.back().PieceIds, InitialIdsAt({{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
    EXPECT_EQ(matches.front().Id, 0);
    EXPECT_EQ(matches.back().Id, 1);
    // Numbers 0 and 1 are in the list and 2 went to the match that was merged, so the next one is
    // 3.
    EXPECT_EQ(game.Services().MatchChecker.GetDummyMatchInfo({}, PieceColor::Red, {}).Id, 3);
}

TEST(MatchChecker, ASquareOfAnotherColourHidesALaterOneFromATrialButNotFromAMatch) {
    TestSimulation game;
    game.Start({
        ". B B . . . .",
        "R Y B . . . .",
        "R R . . . . .",
    });
    const auto canPlace = [&](PieceColor color) {
        return game.Services().MatchChecker.CanPieceBePlacedWithoutMatch(game.Context(), {1, 1}, color);
    };
    // Blue at 1-1 would complete the square with 1-2, 2-1 and 2-2.
    EXPECT_FALSE(canPlace(PieceColor::Blue));
    // Red would complete the square with 0-0, 1-0 and 0-1, but the trial meets the three blue
    // pieces first and reports no match.
    EXPECT_TRUE(canPlace(PieceColor::Red));

    game.PieceAt({1, 1}).ReplacePiece(PieceColor::Red);
    EXPECT_EQ(FindMatches(game, {{1, 1}}).at(0).Type, Square);

    // Breaks up the blue three, so nothing hides the red square from the trial any longer.
    game.PieceAt({2, 2}).ReplacePiece(PieceColor::Yellow);
    EXPECT_FALSE(canPlace(PieceColor::Red));
}

} // namespace
} // namespace Testing::MatchCheckerTests
