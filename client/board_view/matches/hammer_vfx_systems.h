#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Swings the hammer. It must run before the struck piece leaves its cell.
class HammerVfxSystems final : public Ecs::Systems {
public:
    explicit HammerVfxSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
