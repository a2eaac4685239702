#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// From a finger that drags a piece onto its neighbour to the swap that the board plays.
class SwitchSystems final : public Ecs::Systems {
public:
    explicit SwitchSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
