#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Reports all that was matched or struck in a tick as one group.
class MatchGroupSystems final : public Systems {
public:
    explicit MatchGroupSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
