#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "platform/engine/math/vector2.h"
#include "shared/state/piece/piece_index.h"

namespace Game::Gameplay {

/// The cell whose tile lies under a point of the screen. None beside the board, and without a camera.
std::optional<PieceIndex> PickCell(Engine& engine, Vector2 screenPosition);

} // namespace Game::Gameplay
