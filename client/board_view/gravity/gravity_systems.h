#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Lets the pieces fall into the gaps, and new ones in from above.
class GravitySystems final : public Ecs::Systems {
public:
    explicit GravitySystems(const VisualServices& services);
};

} // namespace Game::Gameplay
