#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/record.h"
#include "platform/core/text.h"
#include "shared/state/wrapping.h"

namespace ZQ::Tessaro::Shared {

/// A step from one cell to another.
struct PieceOffset {
    RECORD(PieceOffset);
    FIELD(int, X);
    FIELD(int, Y);

    constexpr PieceOffset() = default;
    constexpr PieceOffset(int x, int y) : X(x), Y(y) {}

    bool operator==(const PieceOffset&) const = default;
};

/// A cell: column `X` from the left, row `Y` from the bottom. It may lie outside the board.
struct PieceIndex {
    RECORD(PieceIndex);
    OUT_OF_LINE_CODEC;
    FIELD(int, X);
    FIELD(int, Y);

    constexpr PieceIndex() = default;
    constexpr PieceIndex(int x, int y) : X(x), Y(y) {}

    constexpr PieceIndex operator+(PieceOffset offset) const {
        return {Wrapping::Add(X, offset.X), Wrapping::Add(Y, offset.Y)};
    }

    /// The direction from `origin` to this cell.
    constexpr PieceIndex operator-(PieceIndex origin) const {
        return {Wrapping::Subtract(X, origin.X), Wrapping::Subtract(Y, origin.Y)};
    }

    /// Column by column, each from the bottom up.
    auto operator<=>(const PieceIndex&) const = default;

    constexpr int GetHashCode() const { return Wrapping::MixHash(X, Y); }

    /// "3-0"
    std::string ToString() const;
};

} // namespace ZQ::Tessaro::Shared

template <>
struct std::hash<ZQ::Tessaro::Shared::PieceIndex> {
    std::size_t operator()(ZQ::Tessaro::Shared::PieceIndex index) const noexcept {
        return static_cast<std::size_t>(index.GetHashCode());
    }
};
