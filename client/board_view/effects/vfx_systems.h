#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Asks for the effects of what happens to pieces, and turns every request into a view.
class VfxSystems final : public Ecs::Systems {
public:
    explicit VfxSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
