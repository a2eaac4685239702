#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game {

/// The boot: one chain of commands that leads from the startup screen to the home screen.
class AppStartPoint final : public BaseCommand {
    void Execute(const Payload& event) override;
    void OnBootFinished();
};

} // namespace Game
