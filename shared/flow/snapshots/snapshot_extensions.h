#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/state/context/server_context.h"
#include "shared/state/host/server_logger.h"
#include "shared/state/random/random_service.h"
#include "shared/state/snapshot/snapshot_model.h"
#include "shared/state/snapshot/time_snapshot_model.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace SnapshotExtensions {

/// The whole match as it stands; none, with an error line, before the first turn. It draws and changes nothing.
std::optional<SnapshotModel> GetSnapshotModel(ServerContext& context, const IRandomService& randomService,
                                              bool isManual, IServerLogger& logger);

/// The turn timer as a follower should have it.
TimeSnapshotModel GetTimeSnapshotModel(ServerContext& context);

std::vector<PlayerModel> GetPlayerStates(ServerContext& context);
std::vector<PlayerToolModel> GetPlayerTools(ServerContext& context, const std::string& playerId);

} // namespace SnapshotExtensions
} // namespace ZQ::Tessaro::SharedSimulation
