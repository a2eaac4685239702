#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"

namespace Game::Screens {

/// Answers "OpenHomeScreen", and ends the boot.
class OpenHomeScreenCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// Leaves the startup screen a moment to be seen, in which the home screen's drawings are made.
class DelayInitialHomeScreenCommand final : public TaskCommand {
    Task Run(Payload) override;
};

} // namespace Game::Screens
