#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Opens a turn with a wave over the board, from the side of the player whose turn it is.
class BounceWaveSystems final : public Ecs::Systems {
public:
    explicit BounceWaveSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
