#pragma once

// A destroyed piece stays for its `Delay`. Its view then stays for its `ViewDisposeDelay`, shrinks, and fades.

#include <string>

#include "client/game_state/game_context.h"

namespace Game::Gameplay {

namespace PieceExtensions {

/// Marks a piece as destroyed and frees its cell. `order` is its step in a chain of special pieces.
void PreparePieceForDispose(Engine& engine, const GameEntity& piece, const std::string& destroyerPlayerId, int order,
                            float additionalDelay);

/// Its `Delay`, or 0.
float GetDelay(const GameEntity& entity);
void ReplaceDelayIfLonger(const GameEntity& piece, float newDelay);
void AddExtraDelay(const GameEntity& piece, float addedDelay);
void ReplacePieceViewDisposeDelayIfLonger(const GameEntity& piece, float newDelay);

} // namespace PieceExtensions

namespace SpecialPieceExtensions {

/// How long the rocket or ray of `destroyer`, which may be none, takes from `originIndex` to the piece.
float GetAdditionalDelayForDestroy(Engine& engine, const GameEntity& piece, const GameEntity& destroyer,
                                   PieceIndex originIndex);

} // namespace SpecialPieceExtensions

} // namespace Game::Gameplay
