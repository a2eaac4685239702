#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Turns presses of the tool buttons into requests to the rules: the shuffle at once, the hammer once it is aimed.
class ToolSystems final : public Ecs::Systems {
public:
    explicit ToolSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
