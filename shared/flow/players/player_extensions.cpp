/*
 * Finds the current player, the other player and a player's tools among the context's entities,
 * and keeps the list of a turn's moves.
 */
#include "shared/flow/players/player_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace PlayerExtensions {

const std::string& GetCurrentPlayerId(ServerContext& context) {
    return context.currentPlayerEntity().player().PlayerId;
}

// The flag is tested first because GetCurrentPlayerId needs a current player; when there is none,
// the answer is false for any id.
bool IsCurrentPlayer(ServerContext& context, const std::string& playerId) {
    return context.isCurrentPlayer() && GetCurrentPlayerId(context) == playerId;
}

ServerEntity GetOtherPlayer(ServerContext& context, const std::string& playerId) {
    for (const ServerEntity& player : context.GetEntities(ServerMatcher::Player())) {
        if (player.player().PlayerId != playerId) return player;
    }
    return {};
}

ServerEntity GetTool(ServerContext& context, const std::string& playerId, ToolType type) {
    for (const ServerEntity& tool : context.GetEntities(ServerMatcher::Tool())) {
        if (tool.tool().Type == type && tool.playerOwned().PlayerId == playerId) return tool;
    }
    return {};
}

void RecordMove(ServerContext& context, const std::string& playerId, const PlayerMoveBase& move) {
    const ServerEntity player = context.GetEntityWithPlayer(playerId);
    // The player must already have its list, which starts empty at setup. The new move goes last,
    // so the order of play is kept.
    std::vector<PlayerMoveBase> moves = std::move(player.movesInTurn().Moves);
    moves.push_back(move);
    player.ReplaceMovesInTurn(std::move(moves));
}

} // namespace PlayerExtensions
} // namespace ZQ::Tessaro::SharedSimulation
