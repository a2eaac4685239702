#pragma once

#include <optional>
#include <vector>

#include "platform/core/any_json.h"
#include "platform/core/enumeration.h"
#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(LadderCheckpointType, Studio = 1, Feature = 2, Reward = 3, MasterRank = 4);

/// A step of the ladder, reached at `Trophy` trophies.
struct LadderCheckpointDefinitionModel {
    RECORD(LadderCheckpointDefinitionModel);
    FIELD(int, Id);
    FIELD(int, Trophy);
    FIELD(LadderCheckpointType, CheckpointType);
    /// Ladder rewards, kept as they came.
    FIELD(std::optional<std::vector<Platform::AnyJson>>, Rewards);
    FIELD(bool, IsAutoClaim);
};

/// The ladder as the server defines it.
struct LadderDefinitionModel {
    RECORD(LadderDefinitionModel);
    FIELD(std::optional<std::vector<LadderCheckpointDefinitionModel>>, Checkpoints);
};

} // namespace ZQ::Tessaro::Shared
