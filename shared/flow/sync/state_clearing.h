#pragma once

#include "shared/state/context/server_context.h"
#include "shared/state/host/server_logger.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace SyncExtensions {

/// Clears the way for another board: the pieces go, with the swap and the chain that were under way.
void DestroyBoard(ServerContext& context, IServerLogger& logger);

/// Clears the way for a whole snapshot: besides the board, every hold, pending request and result goes.
void DestroyPreviousBoardEntities(ServerContext& context, IServerLogger& logger);

} // namespace SyncExtensions
} // namespace ZQ::Tessaro::SharedSimulation
