/*
 * Declares the functions that enter the notification components and commands in the client's
 * tables.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/command_table.h"
#include "platform/engine/assets/component_table.h"

namespace Game::LocalNotification {

void AddNotificationComponents(ComponentTable& components);
void AddNotificationCommands(CommandTable& commands);

} // namespace Game::LocalNotification
