#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Advances every hold, clock and countdown by the tick's step. It also puts the match's delays into the context.
class TimeSystems final : public Systems {
public:
    explicit TimeSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
