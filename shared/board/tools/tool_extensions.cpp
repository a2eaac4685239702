/*
 * Finds tools by owner and remaining uses, and creates the entity that asks for a tool to be used.
 * The lookups share one test of usability, and none of them spends a use.
 */
#include "shared/board/tools/tool_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

bool IsUsableBy(const ServerEntity& tool, const std::string& playerId) {
    return tool.playerOwned().PlayerId == playerId && tool.tool().RemainingUse > 0;
}

} // namespace

inline namespace ToolExtensions {

ServerEntity GetUsableTool(const ServerContext& context, ToolType type, const std::string& playerId) {
    for (const ServerEntity& tool : context.GetEntities(ServerMatcher::Tool())) {
        if (tool.tool().Type == type && IsUsableBy(tool, playerId)) return tool;
    }
    return {};
}

bool CanUseTool(const ServerContext& context, ToolType type, const std::string& playerId) {
    return GetUsableTool(context, type, playerId).hasTool();
}

std::vector<ToolType> GetAvailableToolsForPlayer(const ServerContext& context, const std::string& playerId) {
    std::vector<ToolType> types;
    for (const ServerEntity& tool : context.GetEntities(ServerMatcher::Tool())) {
        // Adds one entry per tool entity, so two usable hammers appear as two entries, while one
        // tool with several uses appears once.
        if (IsUsableBy(tool, playerId)) types.push_back(tool.tool().Type);
    }
    return types;
}

// Checks neither ownership, nor uses, nor the cell. A caller gets an attempt in any case, and the
// rule that processes it decides.
ServerEntity CreateToolUseAttempt(ServerContext& context, ToolType type, PieceIndex cell, std::string playerId) {
    const ServerEntity attempt = context.CreateEntity();
    attempt.AddToolUseAttempt(type, cell);
    attempt.AddPlayerOwned(std::move(playerId));
    attempt.isMarkedForDispose(true);
    return attempt;
}

} // namespace ToolExtensions
} // namespace ZQ::Tessaro::SharedSimulation
