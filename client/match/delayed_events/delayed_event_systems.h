#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Fires the named events whose delay has ended.
class DelayedEventSystems final : public Ecs::Systems {
public:
    explicit DelayedEventSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
