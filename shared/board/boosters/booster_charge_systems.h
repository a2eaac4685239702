#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Charges the current player's bar with the pieces that MatchSystems has just destroyed.
class BoosterChargeSystems final : public Systems {
public:
    explicit BoosterChargeSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
