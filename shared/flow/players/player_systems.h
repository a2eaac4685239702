#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The two players: who they are, who is away, and how long the current one has been idle.
class PlayerSystems final : public Systems {
public:
    explicit PlayerSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
