#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Marks the destroyed pieces that charge their destroyer's booster.
class BoosterFillerSystems final : public Ecs::Systems {
public:
    explicit BoosterFillerSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
