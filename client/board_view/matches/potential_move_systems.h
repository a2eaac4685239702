#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Passes the rules' hint on to the tutorial.
class PotentialMoveSystems final : public Ecs::Systems {
public:
    explicit PotentialMoveSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
