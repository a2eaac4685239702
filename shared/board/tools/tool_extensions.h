#pragma once

#include <string>
#include <vector>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace ToolExtensions {

/// The player's first tool of a type that has a use left, or an empty handle.
ServerEntity GetUsableTool(const ServerContext& context, ToolType type, const std::string& playerId);

bool CanUseTool(const ServerContext& context, ToolType type, const std::string& playerId);

/// The tools that have a use left, in the order in which the player brought them.
std::vector<ToolType> GetAvailableToolsForPlayer(const ServerContext& context, const std::string& playerId);

/// Makes a use of a tool that ToolSystems judges in this tick.
ServerEntity CreateToolUseAttempt(ServerContext& context, ToolType type, PieceIndex cell, std::string playerId);

} // namespace ToolExtensions
} // namespace ZQ::Tessaro::SharedSimulation
