/*
 * Creates one tile entity for each cell of the board when the systems are initialised. The entity
 * is only a description: its pool type, parent and position say what view it needs and where.
 */
#include "client/board_view/grid/grid_systems.h"

#include "client/board_view/geometry/position_helper.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/game/game_definition_model.h"

namespace Game::Gameplay {
namespace {

class InitializeGridSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        for (int x = 0; x < Services().GameDefinition.BoardWidth; ++x) {
            for (int y = 0; y < Services().GameDefinition.BoardHeight; ++y) CreateTile({x, y});
        }
    }

    void CreateTile(PieceIndex cell) const {
        const GameEntity tile = Context().CreateEntity();
        tile.isGridTile(true);
        tile.AddGridTileIndex(cell);
        tile.AddParent(Services().Scene.GridTileContainer);
        tile.AddPoolType(PoolTypes::GridTile);
        // Pieces at rest take their positions from the same function, so a piece and its tile
        // share one middle.
        tile.AddPosition(PositionHelper::GetPositionForPieceIndex(GetEngine(), cell));
    }
};

} // namespace

GridSystems::GridSystems(const VisualServices& services) {
    Add<InitializeGridSystem>(services);
}

} // namespace Game::Gameplay
