#pragma once

#include <string>

#include "platform/core/record.h"
#include "platform/core/text.h"
#include "shared/state/piece/piece_color.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/piece/special_piece_type.h"

namespace ZQ::Tessaro::Shared {

/// One piece, as snapshots and messages carry it.
struct PieceInfoModel {
    RECORD(PieceInfoModel);
    OUT_OF_LINE_CODEC;
    FIELD(int, Id);
    FIELD(Shared::PieceIndex, PieceIndex);
    FIELD(PieceColor, Color);
    FIELD(SpecialPieceType, Type);
    FIELD(bool, IsSpecialGift);

    bool operator==(const PieceInfoModel&) const = default;
    int GetHashCode() const;

    /// The colour's initial: "[R]".
    std::string ToString() const;
};

} // namespace ZQ::Tessaro::Shared
