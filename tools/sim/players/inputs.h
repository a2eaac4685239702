#pragma once

#include <string>

#include "shared/state/boosters/booster_type.h"
#include "shared/state/messages/gameplay_message.h"
#include "shared/state/tools/tool_type.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

// A player's requests, as a client's screen makes them.
GameplayMessage SwapInput(const std::string& playerId, PieceIndex source, PieceIndex destination);
GameplayMessage ToolInput(const std::string& playerId, ToolType type, PieceIndex cell);
GameplayMessage BoosterInput(const std::string& playerId, BoosterType type, PieceIndex cell);

} // namespace GlimoraSim
