/*
 * Declares the call that registers the reveal popup's components in a table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Screens {

void AddRevealComponents(ComponentTable& components);

} // namespace Game::Screens
