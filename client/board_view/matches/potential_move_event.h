#pragma once

#include "client/game_state/gameplay_namespace.h"
#include "shared/state/switch/potential_move_model.h"

namespace Game::Gameplay {

/// "PotentialMoveFound": the rules' answer to a request for a hint.
struct PotentialMoveEvent {
    ZQ::Tessaro::SharedSimulation::PotentialMoveModel PotentialMoveModel;
};

} // namespace Game::Gameplay
