#pragma once

// What the uses of tools and of boosters have in common.

#include <string>
#include <string_view>

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Whether it is the player's turn with no chain running. If not, it logs why the `item` cannot be used.
bool MayUseItemNow(const SimulationServices& services, const std::string& playerId, std::string_view item);

/// Whether a follower knows that the server takes no item any more: from the last move's chain, or from the checkpoint,
/// to the change of turn. A use would play here alone, and be taken back by a resynchronisation.
bool HasServerClosedTurn(const SimulationServices& services);

/// The piece that a use was aimed at, as results and messages name it: its id, or -1 for an empty cell.
int GetUsedPieceId(const ServerContext& context, PieceIndex cell);

} // namespace ZQ::Tessaro::SharedSimulation
