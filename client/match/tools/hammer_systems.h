#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// The hammer is taken up with its button and aimed by the next press on a piece.
class HammerSystems final : public Ecs::Systems {
public:
    explicit HammerSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
