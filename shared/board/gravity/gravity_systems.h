#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Lets pieces fall into the gaps below them, refills the columns from above, and reports both in one message.
class GravitySystems final : public Systems {
public:
    explicit GravitySystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
