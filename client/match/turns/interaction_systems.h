#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Locks the board while it changes hands.
class InteractionSystems final : public Ecs::Systems {
public:
    explicit InteractionSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
