#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Follows the rules' rounds, turns and moves, and tells the screen when the board has caught up with them.
class TurnSystems final : public Ecs::Systems {
public:
    explicit TurnSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
