#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Compares what the server sent with the follower's own state. A difference raises a trigger for the sync systems.
class SnapshotCheckSystems final : public Systems {
public:
    explicit SnapshotCheckSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
