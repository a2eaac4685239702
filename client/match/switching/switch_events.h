#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/math/vector2.h"

namespace Game::Gameplay {

/// "OnRivalSwitchAttempt": the way of the rival's finger, in the board's units.
struct SwitchAttemptEvent {
    Vector2 SourcePosition;
    Vector2 DestinationPosition;
};

} // namespace Game::Gameplay
