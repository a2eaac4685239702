#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game {

/// The boot: one chain of commands that leads from the startup screen to the home screen.
class AppStartPoint final : public BaseCommand {
    void Execute(const Payload& event) override;
    void OnBootFinished();
    /// Once the home screen is open, since a word said on the startup screen would be gone before it was read.
    void TellOfSetAsideData();
};

} // namespace Game
