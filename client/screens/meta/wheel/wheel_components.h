/*
 * Declares the one call that adds the wheel's components to a table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Screens {

void AddWheelComponents(ComponentTable& components);

} // namespace Game::Screens
