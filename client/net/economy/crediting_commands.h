#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

/// Each takes the new total from a crediting reply, and announces the user whether or not there was one.
namespace Game::Gameplay {

class UpdateUserInfoWhenGoldUpdated final : public BaseCommand {
    void Execute(const Payload& event) override;
};

class UpdateUserInfoWhenTrophyUpdated final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Gameplay
