#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Hints at the player's next move in a tutorial game, and notes that the game was played to its end.
class TutorialSystems final : public Ecs::Systems {
public:
    explicit TutorialSystems(const VisualServices& services);

private:
    /// The player's finger is on a piece, and the hint waits for the gesture to end.
    bool _isHintHeld = false;
};

} // namespace Game::Gameplay
