#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Stages two special pieces that were swapped with each other, and all that they hit.
class ComboSystems final : public Ecs::Systems {
public:
    explicit ComboSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
