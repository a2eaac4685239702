#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Follows the players' boosters from the first charge to their use.
class BoosterSystems final : public Ecs::Systems {
public:
    explicit BoosterSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
