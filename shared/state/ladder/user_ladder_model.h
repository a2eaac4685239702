#pragma once

#include <optional>
#include <vector>

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// A checkpoint that the user has reached.
struct UserLadderCheckpointModel {
    RECORD(UserLadderCheckpointModel);
    OUT_OF_LINE_CODEC;
    FIELD(int, CheckpointId);
    FIELD(bool, IsClaimed);
};

/// How far the user has climbed.
struct UserLadderModel {
    RECORD(UserLadderModel);
    OUT_OF_LINE_CODEC;
    FIELD(std::optional<std::vector<UserLadderCheckpointModel>>, UnlockedCheckpoints);
};

} // namespace ZQ::Tessaro::Shared
