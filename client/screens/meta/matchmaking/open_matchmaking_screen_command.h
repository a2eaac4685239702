#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"

namespace Game::Screens {

/// Answers "OpenMatchmakingScreen". The versus popup opens with the screen, and waits over it for a rival.
class OpenMatchmakingScreenCommand final : public TaskCommand {
    Task Run(Payload event) override;
    bool IsScreenOpen() const;
};

} // namespace Game::Screens
