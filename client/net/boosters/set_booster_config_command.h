#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"

namespace Game::Gameplay {

/// Loads the booster definitions: the stored copy while that is current, or else the server's.
class SetBoosterConfigCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

} // namespace Game::Gameplay
