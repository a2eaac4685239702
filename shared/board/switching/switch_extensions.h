#pragma once

#include <string>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace SwitchExtensions {

/// Exchanges the pieces of two cells, either of which may be empty. The source's piece counts as moved first.
void SwapPieceIndices(const ServerContext& context, PieceIndex source, PieceIndex destination);

/// Makes a swap that MatchSystems plays in this tick.
ServerEntity CreateSwitchAttempt(ServerContext& context, PieceIndex source, PieceIndex destination,
                                 std::string playerId);

} // namespace SwitchExtensions
} // namespace ZQ::Tessaro::SharedSimulation
