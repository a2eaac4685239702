#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Overwrites a follower's state with the server's: one part on a trigger, all of it on a manual snapshot.
class SyncSystems final : public Systems {
public:
    explicit SyncSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
