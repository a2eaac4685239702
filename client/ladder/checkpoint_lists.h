#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "platform/core/lists.h"
#include "shared/state/ladder/user_ladder_model.h"

namespace Game::Ladder {

/// Whether one of the user's lists of checkpoints holds this one.
inline bool HoldsCheckpoint(const std::vector<UserLadderCheckpointModel>& checkpoints, int id) {
    return FindFirst(checkpoints, &UserLadderCheckpointModel::CheckpointId, id).has_value();
}

} // namespace Game::Ladder
