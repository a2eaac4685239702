#pragma once

#include "client/game_state/game_context.h"

namespace Game::Gameplay::VfxExtensions {

/// Asks for an effect that plays once. Give the request a `Color`, `SortingLayer`, `CreatedBy` or
/// `DestinationPosition`, and the effect gets it too.
GameEntity CreateInstantVfxEntity(GameContext& context, Vector2 position, PoolTypes poolType, float duration,
                                  float delay = 0);

/// Uses a request up, and gives the entity of its effect.
GameEntity SpawnVfxFromInstantVfxEntity(GameContext& context, SceneObject& container, const GameEntity& request);

/// The seconds until the view of a destroyed piece begins to shrink.
float GetTimeUntilShrinking(const GameEntity& piece);

/// How long the effect lasts in which a piece ends.
float GetDisposeVfxDuration(Engine& engine, const GameEntity& piece);

/// A propeller that takes off from a destroyed special piece when the piece's `Delay` ends.
void CreateFlyablePropeller(Engine& engine, GameContext& context, const GameEntity& specialPiece, PieceIndex target);

/// A ray that sets out after a random `Delay`, and goes when it arrives.
GameEntity CreateLightningRay(Engine& engine, GameContext& context, PieceIndex start, PieceIndex target);

} // namespace Game::Gameplay::VfxExtensions
