#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Marks the middle cell, and has the mode announced.
class BullseyeIndicatorSystems final : public Ecs::Systems {
public:
    explicit BullseyeIndicatorSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
