/*
 * Names the players of a match and the one who starts, who is given by id rather than by position
 * in the list.
 */
#pragma once

#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/player/player_model.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Who plays a match.
struct PlayersData {
    RECORD(PlayersData);
    FIELD(std::vector<PlayerModel>, Players);
    FIELD(Platform::Guid, StarterPlayerId);
};

} // namespace ZQ::Tessaro::SharedSimulation
