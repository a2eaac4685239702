#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Gameplay {

/// The components of the board's effects, its flyers and the boosters' animations.
void AddEffectComponents(ComponentTable& components);

} // namespace Game::Gameplay
