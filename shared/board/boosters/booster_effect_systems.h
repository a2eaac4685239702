#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// What each booster does to the board, in the tick of its use.
class BoosterEffectSystems final : public Systems {
public:
    explicit BoosterEffectSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
