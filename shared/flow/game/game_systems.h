#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The life of a game: its creation, its start, and the news of its result.
class GameSystems final : public Systems {
public:
    explicit GameSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
