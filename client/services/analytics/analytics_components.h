/*
 * Declares the one call that adds the analytics components to a table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Analytics {

void AddAnalyticsComponents(ComponentTable& components);

} // namespace Game::Analytics
