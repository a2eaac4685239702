#pragma once

#include <string>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace PlayerExtensions {

/// Throws when it is nobody's turn.
const std::string& GetCurrentPlayerId(ServerContext& context);

bool IsCurrentPlayer(ServerContext& context, const std::string& playerId);

/// The first player with another id, or an empty handle.
ServerEntity GetOtherPlayer(ServerContext& context, const std::string& playerId);

/// The player's first tool of a type, used or not, or an empty handle.
ServerEntity GetTool(ServerContext& context, const std::string& playerId, ToolType type);

/// Adds a move to those that the player has made in this turn.
void RecordMove(ServerContext& context, const std::string& playerId, const PlayerMoveBase& move);

} // namespace PlayerExtensions
} // namespace ZQ::Tessaro::SharedSimulation
