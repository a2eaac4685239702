#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The rounds of a game, two turns each: whose turn it is, its moves and its time, and how one leads to the next.
class RoundSystems final : public Systems {
public:
    explicit RoundSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
