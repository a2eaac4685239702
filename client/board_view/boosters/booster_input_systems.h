#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Turns presses on the booster's button, and on the board, into attempts to use it.
class BoosterInputSystems final : public Ecs::Systems {
public:
    explicit BoosterInputSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
