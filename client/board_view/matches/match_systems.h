#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Queues each step of a chain, and stages the end of its pieces when its turn comes.
class MatchSystems final : public Ecs::Systems {
public:
    explicit MatchSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
