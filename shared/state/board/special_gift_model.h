#pragma once

#include "platform/core/record.h"
#include "shared/state/piece/special_piece_type.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A piece that was made special as a gift.
struct SpecialGiftModel {
    RECORD(SpecialGiftModel);
    FIELD(int, PieceId);
    FIELD(Shared::SpecialPieceType, SpecialPieceType);
};

} // namespace ZQ::Tessaro::SharedSimulation
