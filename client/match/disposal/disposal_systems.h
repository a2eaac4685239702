#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Destroys what is marked for disposal, at once or when its delay ends, and sends its view away.
class DisposalSystems final : public Ecs::Systems {
public:
    explicit DisposalSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
