/*
 * Declares the one call that adds the tutorial's components to a table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Tutorial {

void AddTutorialComponents(ComponentTable& components);

} // namespace Game::Tutorial
