#pragma once

#include <vector>

#include "shared/state/context/server_context.h"
#include "shared/state/host/server_logger.h"
#include "shared/state/player/player_model.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Whether the local players have the scores, moves, boosters and tools of an accepted snapshot. Logs what differs.
bool ArePlayersInSync(ServerContext& context, const std::vector<PlayerModel>& players, IServerLogger& logger);

} // namespace ZQ::Tessaro::SharedSimulation
