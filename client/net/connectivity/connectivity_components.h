/*
 * Declares the function that adds the connectivity components to a table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Network {

void AddConnectivityComponents(ComponentTable& components);

} // namespace Game::Network
