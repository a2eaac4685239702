#pragma once

#include <vector>

#include "platform/core/record.h"
#include "shared/state/piece/piece_info_model.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The board with which a match begins.
struct InitialBoardModel {
    RECORD(InitialBoardModel);
    FIELD(int, BoardWidth);
    FIELD(int, BoardHeight);
    FIELD(std::vector<PieceInfoModel>, Pieces);
};

} // namespace ZQ::Tessaro::SharedSimulation
