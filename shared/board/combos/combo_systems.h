#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Fires two swapped special pieces as one combination.
class ComboSystems final : public Systems {
public:
    explicit ComboSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
