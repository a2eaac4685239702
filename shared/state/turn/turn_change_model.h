#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Whose turn begins. It also travels over the hub.
struct TurnChangeModel {
    RECORD(TurnChangeModel);
    FIELD(std::optional<std::string>, CurrentPlayerId);
    FIELD(int, CurrentRound);
};

} // namespace ZQ::Tessaro::SharedSimulation
