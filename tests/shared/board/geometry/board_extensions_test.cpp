/*
 * Checks how a board is turned into a list of slots and into text, and what the helpers answer
 * without a game. Slots run up each column in turn, while the text runs from the top row down to
 * row 0.
 */
#include "shared/board/geometry/board_extensions.h"

#include <gmock/gmock.h>

#include "shared/state/board/board_state_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

TEST(Board, ShowsHolesSpecialPiecesAndGifts) {
    TestSimulation game;
    game.Start({
        ". . . _ . . .",
        ". . . . . . .",
        ". . B* . . . .",
        "R Y B O _ G P",
    });
    game.PieceAt({2, 1}).isSpecialGift(true);

    const auto slots = GetBoardState(game.Context()).Pieces.value();
    ASSERT_EQ(slots.size(), 49);
    // Column 2, row 1 is slot 2 * 7 + 1 = 15, and ids start at 1, hence 16.
    EXPECT_EQ(slots.at(15), (PieceInfoModel{16, {2, 1}, PieceColor::Blue, SpecialPieceType::Bomb, true}));
    EXPECT_EQ(slots.at(28), std::nullopt);
    // Orange is written as 0, and a hole as empty brackets.
    EXPECT_THAT(GetBoardString(game.Context()), testing::EndsWith("\n[R][Y][B][0][][G][P]\n"));
    // The first of the four text rows is row 3, so its hole is the middle cell.
    EXPECT_EQ(GetBoardMiddlePieceId(game.Context()), std::nullopt);
    EXPECT_FALSE(IsBoardFull(game.Context()));
}

TEST(Board, HasNoSizeBeforeThereIsAGame) {
    // A width of -1 lets callers detect the missing board, and no cell counts as on it; asking for
    // the middle throws instead.
    const ServerContext context;

    EXPECT_EQ(GetBoardWidth(context), -1);
    EXPECT_FALSE(IsOnBoard(context, {0, 0}));
    EXPECT_ANY_THROW(GetBoardMiddlePieceIndex(context));
}

} // namespace
} // namespace Testing
