#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/command_table.h"
#include "client/framework/locator/service_table.h"
#include "platform/engine/assets/component_table.h"

namespace Game {

/// The three tables that the client is put together from; each has its own source file.
ServiceTable GameServices();
CommandTable GameCommands();
ComponentTable GameComponents();

} // namespace Game
