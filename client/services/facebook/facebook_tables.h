/*
 * Declares the two functions that receive the component table and the command table by reference
 * for Facebook's entries.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/command_table.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Facebook {

void AddFacebookComponents(ComponentTable& components);
void AddFacebookCommands(CommandTable& commands);

} // namespace Game::Facebook
