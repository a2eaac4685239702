#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"

namespace Game::Ladder {

/// Claims one checkpoint's reward, and takes the user's new data from the reply.
class ClaimLadderCheckpointRewardCommand final : public TaskCommand {
public:
    explicit ClaimLadderCheckpointRewardCommand(int checkpointId) : _checkpointId(checkpointId) {}

private:
    Task Run(Payload event) override;

    int _checkpointId;
};

} // namespace Game::Ladder
