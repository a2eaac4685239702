#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Answers the tutorial's request for a possible move.
class HintSystems final : public Systems {
public:
    explicit HintSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
