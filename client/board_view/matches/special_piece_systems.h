#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Stages the special pieces that go off, and all that they hit.
class SpecialPieceSystems final : public Ecs::Systems {
public:
    explicit SpecialPieceSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
