#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Shows what a booster does to pieces without destroying them.
class BoosterAffectsSystem final : public Ecs::Systems {
public:
    explicit BoosterAffectsSystem(const VisualServices& services);
};

} // namespace Game::Gameplay
