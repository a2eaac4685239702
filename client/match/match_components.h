/*
 * Declares the call that adds the match's components to a component table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Gameplay {

void AddMatchComponents(ComponentTable& components);

} // namespace Game::Gameplay
