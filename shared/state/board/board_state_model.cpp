/*
 * Maps cells to slots and compares, hashes and prints boards, with `SlotOf` as the one place that
 * knows the slot order.
 */
#include "shared/state/board/board_state_model.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/json.h"
#include "shared/state/wrapping.h"

namespace ZQ::Tessaro::Shared {

std::size_t BoardStateModel::SlotOf(PieceIndex cell) const {
    if (cell.X < 0 || cell.X >= BoardWidth || cell.Y < 0 || cell.Y >= BoardHeight) {
        throw std::out_of_range(fmt::format("Cell {} is not on a {}x{} board.", cell, BoardWidth, BoardHeight));
    }
    // On a board 8 high, cell (2, 3) gives 2 * 8 + 3 = 19. Without the check above, a `Y` of 8
    // would land in the next column.
    return static_cast<std::size_t>(cell.X) * BoardHeight + cell.Y;
}

bool BoardStateModel::operator==(const BoardStateModel& other) const {
    if (this == &other) return true;
    return BoardWidth == other.BoardWidth && BoardHeight == other.BoardHeight && Pieces && Pieces == other.Pieces;
}

int BoardStateModel::GetHashCode() const {
    // The pieces stay out of the hash: equal boards still hash alike, while different boards of
    // one size collide.
    return Wrapping::MixHash(Wrapping::MixHash(BoardWidth, BoardHeight), 0);
}

std::string BoardStateModel::ToString() const {
    std::string text = fmt::format("Board Size: {}x{}\n", BoardWidth, BoardHeight);
    // Counts down from the height, so row `BoardHeight - 1` is printed first.
    for (int rowsLeft = BoardHeight; rowsLeft > 0; --rowsLeft) {
        for (int x = 0; x < BoardWidth; ++x) {
            const auto& slot = Pieces.value().at(SlotOf({x, rowsLeft - 1}));
            text += slot ? slot->ToString() : "[ ]";
        }
        text += '\n';
    }
    return text;
}

DEFINE_OUT_OF_LINE_CODEC(BoardStateModel);

} // namespace ZQ::Tessaro::Shared
