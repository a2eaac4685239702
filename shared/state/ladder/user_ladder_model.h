#pragma once

#include <optional>
#include <vector>

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// A checkpoint that the user has reached.
struct UserLadderCheckpointModel {
    RECORD(UserLadderCheckpointModel);
    FIELD(int, CheckpointId);
    FIELD(bool, IsClaimed);
};

/// How far the user has climbed.
struct UserLadderModel {
    RECORD(UserLadderModel);
    FIELD(std::optional<std::vector<UserLadderCheckpointModel>>, UnlockedCheckpoints);
};

} // namespace ZQ::Tessaro::Shared
