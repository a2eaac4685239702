#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The tutorial's opponent: it makes the move that the current step calls for, or else an ordinary swap.
/// Its targets are counted draws, so a tutorial can have no followers.
class TutorialBotSystems final : public Systems {
public:
    explicit TutorialBotSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
