#pragma once

#include "client/board_view/grid/cell_picking.h"
#include "client/game_state/game_context.h"
#include "platform/engine/input/finger.h"

namespace Game::Gameplay {

/// The piece under a finger. An empty handle beside the board and on an empty cell.
inline GameEntity GetTouchedPiece(Engine& engine, GameContext& context, const Finger& finger) {
    const std::optional<PieceIndex> cell = PickCell(engine, finger.Position);
    return cell ? context.GetEntityWithPieceIndex(*cell) : GameEntity();
}

} // namespace Game::Gameplay
