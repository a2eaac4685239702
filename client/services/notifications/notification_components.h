/*
 * Declares the function that enters the notification components in a component table.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::LocalNotification {

void AddNotificationComponents(ComponentTable& components);

} // namespace Game::LocalNotification
