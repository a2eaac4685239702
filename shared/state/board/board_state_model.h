#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/record.h"
#include "platform/core/text.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/piece/piece_info_model.h"

namespace ZQ::Tessaro::Shared {

/// A picture of the whole board.
struct BoardStateModel {
    RECORD(BoardStateModel);
    OUT_OF_LINE_CODEC;
    FIELD(int, BoardWidth);
    FIELD(int, BoardHeight);
    /// One slot per cell, in the order of `SlotOf`.
    FIELD(std::optional<std::vector<std::optional<PieceInfoModel>>>, Pieces);

    /// A cell's place in `Pieces`: column after column, each from the bottom up. Throws for a cell off the board.
    std::size_t SlotOf(PieceIndex cell) const;

    /// A board without `Pieces` equals no other board.
    bool operator==(const BoardStateModel& other) const;
    int GetHashCode() const;

    /// The size, then the rows from the top down. Throws when `Pieces` does not fill the board.
    std::string ToString() const;
};

} // namespace ZQ::Tessaro::Shared
