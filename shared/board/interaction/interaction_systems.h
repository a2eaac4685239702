#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Keeps the board closed to swaps and boosters before the game starts and after it ends.
class InteractionSystems final : public Systems {
public:
    explicit InteractionSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
