/*
 * Pins down the arithmetic of board positions and the layout, printing and comparison of a board
 * state, using small boards built by one helper.
 */
#include "shared/state/board/board_state_model.h"

#include <limits>

#include <gmock/gmock.h>

namespace ZQ::Tessaro::Shared {
namespace {

// Makes one slot per cell and leaves those without a given piece empty.
BoardStateModel Board(int width, int height, const std::vector<PieceInfoModel>& pieces) {
    BoardStateModel board{width, height};
    board.Pieces.emplace(width * height);
    for (const auto& piece : pieces) board.Pieces->at(board.SlotOf(piece.PieceIndex)) = piece;
    return board;
}

constexpr PieceInfoModel Red{.Id = 1, .PieceIndex = {0, 0}, .Color = PieceColor::Red};
constexpr PieceInfoModel Blue{.Id = 2, .PieceIndex = {1, 0}, .Color = PieceColor::Blue};

TEST(PieceIndex, StepsWithoutBoundsAndWraps) {
    EXPECT_EQ(PieceIndex(2, 5) - PieceIndex(2, 4), PieceIndex(0, 1));
    EXPECT_EQ(PieceIndex(0, 0) + PieceOffset(-1, 0), PieceIndex(-1, 0));
    // The largest value plus 1 must wrap to the smallest, which plain signed addition does not
    // guarantee in C++.
    EXPECT_EQ((PieceIndex(std::numeric_limits<int>::max(), 0) + PieceOffset(1, 0)).X, std::numeric_limits<int>::min());
    // The hash weighs X by 397: 397 + 2 = 399 here and 2 * 397 + 1 = 795 below, so swapped
    // coordinates differ.
    EXPECT_EQ(PieceIndex(1, 2).GetHashCode(), 399);
    EXPECT_EQ(PieceIndex(2, 1).GetHashCode(), 795);
}

TEST(BoardStateModel, ListsColumnsButPrintsRowsFromTheTop) {
    // Slots run up each column in turn: 2 * 7 + 3 = 17.
    EXPECT_EQ(Board(7, 7, {}).SlotOf({2, 3}), 17u);
    EXPECT_EQ(Board(2, 2, {Red, Blue}).ToString(), "Board Size: 2x2\n[ ][ ]\n[R][B]\n");
    // A piece without a colour prints as 0, unlike an empty slot.
    EXPECT_EQ(Board(2, 3, {Blue, {.PieceIndex = {0, 2}}}).ToString(), "Board Size: 2x3\n[0][ ]\n[ ][ ]\n[ ][B]\n");
}

TEST(BoardStateModel, RefusesCellsThatItDoesNotHave) {
    auto board = Board(2, 2, {});
    // Computed blindly, this would give slot 2, which belongs to cell 1-0, so the coordinates
    // themselves must be checked.
    EXPECT_THROW(board.SlotOf({0, 2}), std::out_of_range);
    EXPECT_THROW(board.SlotOf({-1, 0}), std::out_of_range);
    board.Pieces->pop_back();
    EXPECT_THROW(board.ToString(), std::out_of_range);
}

TEST(BoardStateModel, ComparesSlotBySlot) {
    auto gift = Blue;
    gift.IsSpecialGift = true;
    EXPECT_EQ(Board(2, 2, {Red, Blue}), Board(2, 2, {Red, Blue}));
    EXPECT_NE(Board(2, 2, {Red, Blue}), Board(2, 2, {Red, gift}));
    EXPECT_NE(Board(2, 2, {Red, Blue}), Board(2, 2, {Red}));
    // Both have six empty slots, so only the dimensions tell them apart.
    EXPECT_NE(Board(2, 3, {}), Board(3, 2, {}));

    const BoardStateModel withoutPieces{2, 2};
    EXPECT_TRUE(withoutPieces == withoutPieces);
    // Without pieces, a board equals itself but not its copy.
    EXPECT_FALSE(withoutPieces == BoardStateModel(withoutPieces));
}

} // namespace
} // namespace ZQ::Tessaro::Shared
