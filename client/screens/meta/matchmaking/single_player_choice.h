#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/service_layer.h"

namespace Game::Screens {

/// The debug preference that, at 1, makes every game a single-player one.
inline constexpr std::string_view SinglePlayerModeKey = "isSinglePlayerMode";

/// Whether the next game is one that the client runs by itself.
bool IsNextGameSinglePlayer(const IServiceLayer& client);

/// Sets up the tutorial game that is due, or else one against the bot. Throws without a user.
void SetUpSinglePlayerGame(const IServiceLayer& client);

} // namespace Game::Screens
