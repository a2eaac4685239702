#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Every visual system of a match, in the order in which they run. Throws for a mode that the game does not have.
class ModeSystems final : public Ecs::Feature {
public:
    explicit ModeSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
