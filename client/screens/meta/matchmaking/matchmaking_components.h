/*
 * Declares the call that registers the matchmaking components in a table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Screens {

void AddMatchmakingComponents(ComponentTable& components);

} // namespace Game::Screens
