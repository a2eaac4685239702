#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The rule of the Bullseye mode: a match that holds the middle piece clears the middle column and row.
class BullseyeSystems final : public Systems {
public:
    explicit BullseyeSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
