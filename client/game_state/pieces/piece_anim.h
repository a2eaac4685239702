#pragma once

#include "platform/core/enumeration.h"

namespace Game::Gameplay {

/// What a piece's view plays on request.
ENUMERATION(PieceAnim, Bounce = 0);

/// Where a wave of bounces runs to.
ENUMERATION(BounceDirection, Left = 0, Right = 1);

} // namespace Game::Gameplay
