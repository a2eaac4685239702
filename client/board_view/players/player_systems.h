#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Creates the players that the rules announce.
class PlayerSystems final : public Ecs::Systems {
public:
    explicit PlayerSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
