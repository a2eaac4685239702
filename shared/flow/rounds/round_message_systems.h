#pragma once

#include "shared/board/simulation/rule.h"
#include "shared/flow/snapshots/still_board_watch.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Tells the host about rounds, turns and the turn timer.
class RoundMessageSystems final : public Systems {
public:
    RoundMessageSystems(const SimulationServices& services, const StillBoardWatch& board);
};

} // namespace ZQ::Tessaro::SharedSimulation
