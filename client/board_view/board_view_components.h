#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Gameplay {

/// The components of the board, its tiles and its pieces.
void AddBoardViewComponents(ComponentTable& components);

} // namespace Game::Gameplay
