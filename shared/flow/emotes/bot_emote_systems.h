#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The bot's emotes. They never change the game, and take generic draws only.
class BotEmoteSystems final : public Systems {
public:
    explicit BotEmoteSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
