#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Plays a swap, finds the matches of moved pieces, and resolves all that follows from them within one tick.
class MatchSystems final : public Systems {
public:
    explicit MatchSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
