#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Plays a swap: the two pieces cross, and come back if it was refused.
class SwitchPresentationSystems final : public Ecs::Systems {
public:
    explicit SwitchPresentationSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
