#pragma once

#include <string>

#include "platform/core/record.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// How a swap ended.
struct SwitchResultModel {
    RECORD(SwitchResultModel);
    FIELD(std::string, PlayerId);
    FIELD(PieceIndex, SourceIndex);
    FIELD(PieceIndex, DestinationIndex);
    /// The swap made a match, and stays.
    FIELD(bool, IsSuccess);
    FIELD(bool, IsSpecialPieceCombo);
};

} // namespace ZQ::Tessaro::SharedSimulation
