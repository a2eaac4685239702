/*
 * Checks how random pieces are picked: each cell costs two draws, and the search ends when enough
 * usable pieces are found or the tries run out.
 */
#include "shared/board/pieces/random_pieces.h"

#include <gmock/gmock.h>

#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

TEST(RandomPieces, SkipsWhatWillNotDoAndCountsEveryDraw) {
    TestSimulation game;
    game.Start({
        ". . . . . . .",
        ". . . . . _ .",
        ". . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
    });
    game.PieceAt({5, 3}).isMarkedForDispose(true);
    const PieceList excluded{game.PieceAt({1, 3})};

    RandomService random(0); // Its first cells are 5-5, 5-3, 1-3 and 6-3.
    // 5-5 is a hole, 5-3 is marked for disposal and 1-3 is excluded, so the fourth cell is taken,
    // after 4 x 2 = 8 draws.
    EXPECT_EQ(GetPieceIndices(GetRandomPiecesOnBoard(game.Context(), random, 1, excluded)),
              std::vector{PieceIndex(6, 3)});
    EXPECT_EQ(random.GetRandomUseCount(), 8);
}

TEST(RandomPieces, GivesUpAfter1002CellsWithEachPieceAtMostOnce) {
    TestSimulation game;
    game.Start({"R R . . . . ."});

    RandomService random(0);
    const PieceList picked = GetRandomPiecesExcludeSpecificColorFromBoard(game.Context(), random, 49, PieceColor::Red);
    // Two of the 49 pieces are red, so the 49 asked for cannot be reached and the search stops
    // with the other 47.
    EXPECT_EQ(picked.size(), 47);
    EXPECT_EQ(random.GetRandomUseCount(), 2 * 1002);
}

} // namespace
} // namespace Testing
