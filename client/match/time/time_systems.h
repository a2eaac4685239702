#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Counts delays and remaining times down, and the game's time up.
class TimeSystems final : public Ecs::Systems {
public:
    explicit TimeSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
