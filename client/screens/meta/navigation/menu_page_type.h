#pragma once

#include "client/app/game_namespace.h"
#include "platform/core/enumeration.h"

namespace Game::Screens {

/// The pages of the home screen, numbered as its list numbers them.
ENUMERATION(MenuPageType, Rewards = 1, Home = 2, Leaderboard = 3, Cards = 4);

} // namespace Game::Screens
