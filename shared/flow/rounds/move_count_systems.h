#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A player's moves: given with each round, one used for each swap's chain, and at most one earned back in a chain.
class MoveCountSystems final : public Systems {
public:
    explicit MoveCountSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
