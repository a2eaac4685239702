#pragma once

#include <vector>

#include "platform/core/record.h"
#include "shared/state/piece/piece_info_model.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The board after a shuffle.
struct ShuffleResultModel {
    RECORD(ShuffleResultModel);
    /// True when no move was left, false when a player used the shuffle tool.
    FIELD(bool, IsAutoShuffle);
    FIELD(std::vector<PieceInfoModel>, Pieces);
};

} // namespace ZQ::Tessaro::SharedSimulation
