#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game {

/// The components that every screen shares, and those of the two screens around the boot.
void AddAppComponents(ComponentTable& components);

} // namespace Game
