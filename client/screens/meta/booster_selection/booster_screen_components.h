#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Screens {

/// The selection screen with its info popup, and the screen of an unlocked booster.
void AddBoosterScreenComponents(ComponentTable& components);

} // namespace Game::Screens
