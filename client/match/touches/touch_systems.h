#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Turns each touch into an entity, from the start of the match to its end.
class TouchListeningSystems final : public Ecs::Systems {
public:
    explicit TouchListeningSystems(const VisualServices& services);
};

/// Destroys those entities, so that exactly one step sees a touch.
class TouchDisposalSystems final : public Ecs::Systems {
public:
    explicit TouchDisposalSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
