#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Helps the new player to win: from the second round on, their pieces are worth more.
class TutorialScoreSystems final : public Systems {
public:
    explicit TutorialScoreSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
