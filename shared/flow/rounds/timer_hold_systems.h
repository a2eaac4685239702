#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Holds the turn timer while the host animates, so that watching costs a player no time.
class TimerHoldSystems final : public Systems {
public:
    explicit TimerHoldSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
