#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Seats the bot, and says when it must decide. The list after this one says what it decides.
class BotSystems final : public Systems {
public:
    explicit BotSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
