#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Fires the special pieces that are being destroyed, then places those that this tick's matches leave.
class SpecialPieceSystems final : public Systems {
public:
    explicit SpecialPieceSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
