#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Turns the board blue for the winner, and red for anyone else.
class GameEndSpiralSystems final : public Ecs::Systems {
public:
    explicit GameEndSpiralSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
