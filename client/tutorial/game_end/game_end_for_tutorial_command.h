#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game::Tutorial {

/// Turns the reply to a reported game into the event that brings an online game's rewards.
class GameEndForTutorialCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Tutorial
