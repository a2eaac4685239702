#pragma once

#include "client/app/game_namespace.h"
#include "shared/state/boosters/booster_type.h"

namespace Game::Screens {

/// The payload of "BoosterUnlocked".
struct BoosterUnlockedEvent {
    BoosterType UnlockedBoosterType{};
};

/// The screen is handed the event as it came.
using BoosterUnlockedScreenParams = BoosterUnlockedEvent;

} // namespace Game::Screens
