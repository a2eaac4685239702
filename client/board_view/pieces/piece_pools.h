#pragma once

#include "client/game_state/game_context.h"

namespace Game::Gameplay {

namespace PoolExtensions {

/// The pool of a piece's view, by its special kind or else by the colour in which it is shown. `Default` for anything
/// that is no known piece.
PoolTypes GetPoolType(const GameEntity& pieceEntity, bool isMyPlayerStart);

} // namespace PoolExtensions

namespace VfxExtensions {

/// The effect in which a piece ends, by its special kind or else by the colour in which it is shown.
/// Throws for an unknown colour.
PoolTypes GetDisposeVfxPoolType(Engine& engine, GameContext& context, const GameEntity& piece);

} // namespace VfxExtensions

} // namespace Game::Gameplay
