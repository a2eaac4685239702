#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// All systems of a match, for its game mode and its side.
class ModeSystems final : public Systems {
public:
    explicit ModeSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
