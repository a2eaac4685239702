#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Keeps the players' totals.
class ScoreSystems final : public Ecs::Systems {
public:
    explicit ScoreSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
