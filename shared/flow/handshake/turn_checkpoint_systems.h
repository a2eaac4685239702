#pragma once

#include "shared/board/simulation/rule.h"
#include "shared/flow/snapshots/still_board_watch.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A follower's check of the server's turn end. It waits a little for its own turn to end, compares the two boards,
/// takes over the server's state if they differ, and approves.
class TurnCheckpointSystems final : public Systems {
public:
    TurnCheckpointSystems(const SimulationServices& services, const StillBoardWatch& board);
};

} // namespace ZQ::Tessaro::SharedSimulation
