#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Keeps the MatchChain: the run of matches that one action sets off, cascades included.
class MatchChainSystems final : public Systems {
public:
    explicit MatchChainSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
