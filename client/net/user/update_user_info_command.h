#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game::Network {

/// Replaces the user's data with that of an `UpdateUserInfoEvent`, and announces it.
class UpdateUserInfoCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Network
