#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Reports the result and the counters to analytics, once per match.
class GameReportSystems final : public Ecs::Systems {
public:
    explicit GameReportSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
