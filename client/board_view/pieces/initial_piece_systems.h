#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Sets out the pieces with which the game begins.
class InitialPieceSystems final : public Ecs::Systems {
public:
    explicit InitialPieceSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
