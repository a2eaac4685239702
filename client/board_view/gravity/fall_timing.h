#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/math/vector2.h"

namespace Game::Gameplay {

/// Seconds that a fall takes: a long one only a little more than a short one, and a tiny one none.
float GetPieceFallDuration(Engine& engine, Vector2 source, Vector2 destination);

/// Seconds before a piece starts to fall, by its place in its column's order.
float GetPieceDelay(Engine& engine, int verticalOrder);

} // namespace Game::Gameplay
