#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Makes the pools reachable from the context.
class PoolSystems final : public Ecs::Systems {
public:
    explicit PoolSystems(const VisualServices& services);
};

/// Gives a view to every entity that names one and has none.
class ViewLoadingSystems final : public Ecs::Systems {
public:
    explicit ViewLoadingSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
