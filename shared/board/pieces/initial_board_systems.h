#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Fills the board without a match, and shows it to the host.
class InitialBoardSystems final : public Systems {
public:
    explicit InitialBoardSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
