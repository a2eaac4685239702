#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"
#include "shared/state/simulation_namespace.h"
#include "shared/state/turn/extra_move_model.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A player's moves were set, used or added to.
struct MoveCountChangedModel {
    RECORD(MoveCountChangedModel);
    FIELD(std::string, PlayerId);
    FIELD(int, RemainingMoveCount);
    /// Only when the move was earned.
    FIELD(std::optional<ExtraMoveModel>, ExtraMoveInfo);
    FIELD(bool, IsNewRound);
};

} // namespace ZQ::Tessaro::SharedSimulation
