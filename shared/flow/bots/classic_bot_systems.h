#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The bot's choice outside the tutorial: mostly its booster when that is ready, now and then a tool, else a swap.
class ClassicBotSystems final : public Systems {
public:
    explicit ClassicBotSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
