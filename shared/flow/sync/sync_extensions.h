#pragma once

#include "shared/board/simulation/simulation_services.h"
#include "shared/state/context/server_context.h"
#include "shared/state/host/server_logger.h"
#include "shared/state/snapshot/snapshot_model.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace SyncExtensions {

// These take snapshots that AcceptSnapshot has passed. Whatever they overwrite is marked SyncedWithServer, which keeps
// the rules from reacting to the change.

/// Whether the local board has every piece of the snapshot as it is there. The first difference is logged.
bool IsBoardInSync(ServerContext& context, const SnapshotModel& snapshot, IServerLogger& logger);

/// Rebuilds the whole match. It sends no message.
void SyncAllGameState(const SimulationServices& services, const SnapshotModel& snapshot);

/// Creates the pieces on a cleared board. New ids continue after the highest of them.
void SyncBoard(const SimulationServices& services, const BoardStateModel& board);

/// A negative delay leaves the hold as it is.
void OverwriteTimer(ServerContext& context, float remainingTime, float delay);

/// `finishType` is for a turn that has not ended here yet.
void OverwriteTurnState(ServerContext& context, bool isStarted, bool isFinished, TurnFinishType finishType);

/// For an unknown id it logs an error, leaves nobody current and gives false.
bool OverwriteCurrentPlayer(ServerContext& context, const std::string& playerId, IServerLogger& logger);

/// Score, moves, booster and tools. For an unknown player it logs an error and gives false.
bool OverwritePlayer(ServerContext& context, const PlayerModel& model, IServerLogger& logger);

} // namespace SyncExtensions
} // namespace ZQ::Tessaro::SharedSimulation
