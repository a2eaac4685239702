#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"

namespace Game::Sdk {

/// The boot step that starts the fronts to the outside services. It completes also when some of them fail.
class InitializeSdksCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

} // namespace Game::Sdk
