#pragma once

#include "client/match/turns/turn_queries.h"
#include "shared/state/tools/tool_use_dto.h"

namespace Game::Gameplay {

/// The local player's request to use a tool.
inline ToolUseDto MakeToolRequest(GameContext& context, ToolType tool, PieceIndex target = {}) {
    ToolUseDto request;
    request.PlayerId = MyPlayerId(context);
    request.ToolType = tool;
    request.PieceIndex = target;
    request.OnUsingState = ToolUsingState::Input;
    return request;
}

/// Whether an answer of the rules turns such a request down.
inline bool IsRefusalOfMyRequest(GameContext& context, ToolType tool, const ToolUseDto& answer) {
    return !answer.IsSuccess && answer.ToolType == tool && answer.PlayerId == MyPlayerId(context);
}

} // namespace Game::Gameplay
