#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Looks at each match before it plays, and highlights those that the tutorial has something to say about.
class TutorialPreMatchSystems final : public Ecs::Systems {
public:
    explicit TutorialPreMatchSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
