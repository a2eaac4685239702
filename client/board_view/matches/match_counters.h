#pragma once

// What matches add to the report of a game.

#include "client/game_state/game_context.h"

namespace Game::Gameplay {

/// The local player's swipes and booster uses, and the special pieces that the swipes left.
void CountMatches(GameContext& context, const MatchGroupModel& group);

/// Whoever destroyed it.
void CountDestroyedSpecialPiece(GameContext& context, SpecialPieceType type);

} // namespace Game::Gameplay
