#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Sends the pieces to the cells that a shuffle gave them, with the board locked meanwhile.
class ShuffleSystems final : public Ecs::Systems {
public:
    explicit ShuffleSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
