#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Screens {

/// What the player works on the match screen: boosters, tools, chat, settings, and the panels of an outage.
void AddMatchPanelComponents(ComponentTable& components);

} // namespace Game::Screens
