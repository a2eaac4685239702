#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A follower between two turns: it reports itself ready, then changes and starts the turn when the server says so.
class FollowerHandshakeSystems final : public Systems {
public:
    explicit FollowerHandshakeSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
