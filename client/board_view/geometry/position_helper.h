#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/math/vector2.h"
#include "shared/state/piece/piece_index.h"

namespace Game::Gameplay::PositionHelper {

/// The middle of a cell. The board's containers lie at the origin, so this is a position in the world too.
Vector2 GetPositionForPieceIndex(Engine& engine, PieceIndex cell);

} // namespace Game::Gameplay::PositionHelper
