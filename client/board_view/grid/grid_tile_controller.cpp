/*
 * Colours a floor tile by its cell, and destroys its object when it leaves, at once or after a
 * delay.
 */
#include "client/board_view/grid/grid_tile_controller.h"

#include "client/app/data/piece_variables_container.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"

namespace Game::Gameplay {

void GridTileController::InitializeView(Contexts& contexts, GameEntity entity) {
    BaseViewController::InitializeView(contexts, entity);
    const auto& variables = Containers::PieceVariablesContainer::Instance(GetEngine());
    const PieceIndex cell = entity.gridTileIndex().Value;
    // Side by side cells differ by one in X or Y, so their sums alternate: (0, 0) and (1, 1) are
    // light, (1, 0) is dark.
    const bool isLight = (cell.X + cell.Y) % 2 == 0;
    Object().Get<SpriteRenderer>().SetColor(isLight ? variables.GridLightColor : variables.GridDarkColor);
}

void GridTileController::Dispose(float delay) {
    After(*this, Seconds(delay), [this] { Disappear(); });
}

void GridTileController::Disappear() {
    Object().Destroy();
}

} // namespace Game::Gameplay
