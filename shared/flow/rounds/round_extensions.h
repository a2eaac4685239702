#pragma once

#include "shared/state/context/server_context.h"
#include "shared/state/host/server_logger.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace RoundExtensions {

/// Ends the turn, unless it has ended already.
void FinishTurn(ServerContext& context, TurnFinishType finishType, IServerLogger& logger);

void StartTurn(ServerContext& context);

/// Makes the other player current. The counters, the moves and the messages follow from that.
void ChangeTurn(ServerContext& context, IServerLogger& logger);

void ResetPlayerReadyForTurnFlags(ServerContext& context);
bool AreAllPlayersReadyForTurn(ServerContext& context, bool includeBots);

void CreateDelayedTurnStartEntity(ServerContext& context, float delay, IServerLogger& logger);

} // namespace RoundExtensions
} // namespace ZQ::Tessaro::SharedSimulation
