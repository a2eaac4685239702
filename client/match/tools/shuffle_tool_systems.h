#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// The shuffle is asked for at once, and locks the board until it has played or is refused.
class ShuffleToolSystems final : public Ecs::Systems {
public:
    explicit ShuffleToolSystems(const VisualServices& services);

private:
    /// Whether the request is the only reason for the lock. A refusal must not open a board that is changing hands.
    bool _isLockedByRequest = false;
};

} // namespace Game::Gameplay
