#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/math/rect.h"
#include "shared/state/piece/piece_index.h"

namespace Game::Gameplay::PositionHelper {

inline constexpr PieceIndex MiddleCell{3, 3};

/// The middle of a cell. The board's containers lie at the origin, so this is a position in the world too.
Vector2 GetPositionForPieceIndex(Engine& engine, PieceIndex cell);

/// The rectangle that the tiles of a board cover.
Rect GetBoardBounds(Engine& engine, int boardWidth, int boardHeight);

} // namespace Game::Gameplay::PositionHelper
