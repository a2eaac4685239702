#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"

namespace Game::Network {

/// Fetches the delays of a match. They must be the authority's own, so every start asks the server.
class SetConfigDataCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

} // namespace Game::Network
