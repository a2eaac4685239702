#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Sends a point from each destroyed piece to its destroyer's scoreboard.
class ScoreFlyerSystems final : public Ecs::Systems {
public:
    explicit ScoreFlyerSystems(const VisualServices& services);
};

/// Sends charges to the booster bars, and the ball of an extra move to the move counter.
class RewardFlyerSystems final : public Ecs::Systems {
public:
    explicit RewardFlyerSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
