#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Starts, activates and ends the board events, one at a time.
class BoardEventSystems final : public Ecs::Systems {
public:
    explicit BoardEventSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
