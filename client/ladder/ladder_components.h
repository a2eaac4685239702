/*
 * Declares the one call that registers the ladder's components in a table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Ladder {

void AddLadderComponents(ComponentTable& components);

} // namespace Game::Ladder
