#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Turns the bot's plan into a player's attempt once its thinking time is over.
class BotActionSystems final : public Systems {
public:
    explicit BotActionSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
