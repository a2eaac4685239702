#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Ends a running turn when its time or its moves are used up.
class TurnEndSystems final : public Systems {
public:
    explicit TurnEndSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
