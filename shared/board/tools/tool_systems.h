#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The hammer and the shuffle tool, which a player may use once each. A use is checked, made and answered in one tick.
class ToolSystems final : public Systems {
public:
    explicit ToolSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
