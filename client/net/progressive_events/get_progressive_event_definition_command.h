#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"

namespace Game::ProgressiveEvents {

/// Fetches the progressive events. They have no version of their own, so every start asks the server.
class GetProgressiveEventDefinitionCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

} // namespace Game::ProgressiveEvents
