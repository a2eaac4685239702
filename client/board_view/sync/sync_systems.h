#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Shows the server's state, at once and without animation, whenever it has replaced the client's.
class SyncSystems final : public Ecs::Systems {
public:
    explicit SyncSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
