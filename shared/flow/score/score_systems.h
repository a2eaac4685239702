#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Points that the score systems add and announce in this tick.
void AwardScore(ServerContext& context, const std::string& playerId, int points);

/// A point for the current player for every piece destroyed. It runs after all that destroys pieces.
class ScoreSystems final : public Systems {
public:
    explicit ScoreSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
