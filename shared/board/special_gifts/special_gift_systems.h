#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Starts every turn with three gifts on the board: ordinary pieces made special, each of another kind.
class SpecialGiftSystems final : public Systems {
public:
    explicit SpecialGiftSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
