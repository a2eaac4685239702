/*
 * Finds a cell by taking a screen point into the world and asking the object picked there for its
 * tile.
 */
#include "client/board_view/grid/cell_picking.h"

#include "client/board_view/grid/grid_tile_controller.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/pick_area.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {

std::optional<PieceIndex> PickCell(Engine& engine, Vector2 screenPosition) {
    const Camera* camera = Camera::FindMain(engine);
    const SceneObject* hit = camera ? Pick(engine, camera->ScreenToWorld(screenPosition)) : nullptr;
    const auto* tile = hit ? hit->Find<GridTileController>() : nullptr;
    // The index is tested before it is read, because a tile's entity may not have one.
    if (!tile || !tile->GetEntity().hasGridTileIndex()) return std::nullopt;
    return tile->GetEntity().gridTileIndex().Value;
}

} // namespace Game::Gameplay
