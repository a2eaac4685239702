/*
 * Places cells by the configured tile size, with the middle of cell (0, 0) at the origin.
 */
#include "client/board_view/geometry/position_helper.h"

#include "client/app/data/piece_variables_container.h"

namespace Game::Gameplay::PositionHelper {

Vector2 GetPositionForPieceIndex(Engine& engine, PieceIndex cell) {
    const auto& variables = Containers::PieceVariablesContainer::Instance(engine);
    return {static_cast<float>(cell.X) * variables.TileWidth, static_cast<float>(cell.Y) * variables.TileHeight};
}

Rect GetBoardBounds(Engine& engine, int boardWidth, int boardHeight) {
    // Halfway between the first and the last cell's middle. Seven tiles of width 1 have it at 3
    // and cover -0.5 to 6.5.
    const Vector2 middle = GetPositionForPieceIndex(engine, {boardWidth - 1, boardHeight - 1}) / 2;
    return Rect::FromCenter(middle, GetPositionForPieceIndex(engine, {boardWidth, boardHeight}));
}

} // namespace Game::Gameplay::PositionHelper
