#pragma once

#include "client/app/game_namespace.h"
#include "shared/state/boosters/booster_type.h"

namespace Game::Screens {

/// The payload of "UserBoosterChose" and "OpenMatchmakingScreen", and the parameter of the matchmaking scene.
struct BoosterChoseEvent {
    BoosterType selectedBoosterType{};
};

} // namespace Game::Screens
