#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Stops the turn timer between turns, and winds it up for the next.
class TurnTimerSystems final : public Systems {
public:
    explicit TurnTimerSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
