#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// The head of every step: sends what was raised since the previous one, then lets messages in.
class MessageSystems final : public Ecs::Systems {
public:
    explicit MessageSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
