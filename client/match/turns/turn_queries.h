#pragma once

// Whose turn the rules announced last. Before the first turn it is nobody's.

#include "client/game_state/game_context.h"

namespace Game::Gameplay {

inline bool IsMyTurn(GameContext& context) {
    return context.currentTurnEntity().isMyPlayer();
}

inline bool IsRivalTurn(GameContext& context) {
    return context.isCurrentTurn() && !IsMyTurn(context);
}

/// Throws before the players are created.
inline const std::string& MyPlayerId(GameContext& context) {
    return context.myPlayerEntity().player().PlayerId;
}

} // namespace Game::Gameplay
