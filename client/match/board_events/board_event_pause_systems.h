#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Lets the tutorial hold the current board event while it explains it.
class BoardEventPauseSystems final : public Ecs::Systems {
public:
    explicit BoardEventPauseSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
