#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Admits a swap, relays it, and plays it: the pieces change cells, or two special pieces combine.
class SwitchAttemptSystems final : public Systems {
public:
    explicit SwitchAttemptSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
