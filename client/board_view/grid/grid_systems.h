#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Lays a tile on every cell.
class GridSystems final : public Ecs::Systems {
public:
    explicit GridSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
