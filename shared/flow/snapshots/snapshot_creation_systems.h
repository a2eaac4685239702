#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The authority describes its state: in full on request or as configured, and its turn timer three times in a turn.
class SnapshotCreationSystems final : public Systems {
public:
    explicit SnapshotCreationSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
