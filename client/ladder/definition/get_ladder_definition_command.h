#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"

namespace Game::Ladder {

/// The boot step that gets the ladder's definition: the stored copy while that is current, or else the server's.
class GetLadderDefinitionCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

} // namespace Game::Ladder
