#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Shuffles the board when the shuffle tool asks for it, or when a chain leaves no move.
class ShuffleSystems final : public Systems {
public:
    explicit ShuffleSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
