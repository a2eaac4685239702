#pragma once

#include "shared/state/context/server_context.h"
#include "shared/state/host/server_logger.h"
#include "shared/state/snapshot/snapshot_model.h"
#include "shared/state/snapshot/time_snapshot_model.h"

namespace ZQ::Tessaro::SharedSimulation {

// What arrives from the network is examined whole before any of it is used. A refusal logs an error with the reason.

/// Whether the snapshot is complete, and shows a state that this game can be in on a still board.
bool AcceptSnapshot(ServerContext& context, const SnapshotModel& snapshot, IServerLogger& logger);

/// As above; an absent snapshot is refused.
bool AcceptSnapshot(ServerContext& context, const std::optional<SnapshotModel>& snapshot, IServerLogger& logger);

/// Whether the turn timer of this game can have these values.
bool AcceptTimeSnapshot(ServerContext& context, const TimeSnapshotModel& snapshot, IServerLogger& logger);

} // namespace ZQ::Tessaro::SharedSimulation
