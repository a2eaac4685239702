#pragma once

#include "client/app/game_namespace.h"
#include "platform/core/enumeration.h"

namespace Game::Screens {

/// What a booster's widget shows: charging, usable, charged but not usable now, or nothing.
ENUMERATION(BoosterState, NotReady = 0, ReadyAndActive = 1, ReadyAndInactive = 2, None = 3);

} // namespace Game::Screens
