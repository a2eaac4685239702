#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/record.h"
#include "shared/state/economy/economy_model.h"
#include "shared/state/rewards/operator_type.h"
#include "shared/state/user/progress_model.h"

namespace ZQ::Tessaro::Shared {

/// One line of what a game paid: a bonus's operators and values, and the rewards that they came to.
struct PlayerRewardItemModel {
    RECORD(PlayerRewardItemModel);
    OUT_OF_LINE_CODEC;
    FIELD(std::optional<std::string>, SourceId);
    FIELD(OperatorType, EconomyOperatorType);
    FIELD(OperatorType, ProgressOperatorType);
    FIELD(std::optional<EconomyModel>, EconomyValue);
    FIELD(std::optional<ProgressModel>, ProgressValue);
    FIELD(std::optional<EconomyModel>, EconomyReward);
    FIELD(std::optional<ProgressModel>, ProgressReward);
};

/// What a game paid one player: the totals, and the lines that make them up.
struct PlayerRewardModel {
    RECORD(PlayerRewardModel);
    OUT_OF_LINE_CODEC;
    FIELD(std::optional<EconomyModel>, EconomyReward);
    FIELD(std::optional<ProgressModel>, ProgressReward);
    FIELD(std::optional<std::vector<PlayerRewardItemModel>>, Rewards);
};

} // namespace ZQ::Tessaro::Shared
