#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Turns plain pieces into the special ones that the rules give away.
class SpecialGiftSystems final : public Ecs::Systems {
public:
    explicit SpecialGiftSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
