#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The ends that both sides know: a technical win, a surrender, and the last round.
class GameEndingSystems final : public Systems {
public:
    explicit GameEndingSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
