#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// The game's definition, its start, and its end up to "EndGame".
class GameSystems final : public Ecs::Systems {
public:
    explicit GameSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
