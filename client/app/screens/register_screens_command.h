#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game::Common {

/// Tells the single-screen service every screen and popup of the game, with its scenes.
class RegisterScreensCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Common
