#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Gives each player a booster with its bar, and fires it on request once the bar is full.
class BoosterSystems final : public Systems {
public:
    explicit BoosterSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
