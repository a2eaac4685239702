#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The tail of every tick: destroys what was marked for disposal, then tells the host.
class TickEndSystems final : public Systems {
public:
    explicit TickEndSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
