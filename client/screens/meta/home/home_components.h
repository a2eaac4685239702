#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Screens {

/// The home screen, with the widgets and popups that are its own.
void AddHomeComponents(ComponentTable& components);

} // namespace Game::Screens
