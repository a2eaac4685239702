#pragma once

#include <string_view>

#include "platform/core/record.h"
#include "shared/state/rewards/reward_type.h"

namespace ZQ::Tessaro::Shared {

/// What every reward has. Any reward can be read as this, which keeps nothing else of it.
struct RewardBaseModel {
    RECORD(RewardBaseModel);
    OUT_OF_LINE_CODEC;
    FIELD(Shared::RewardType, RewardType);
    FIELD(bool, IsGrandPrize);

    static constexpr std::string_view TypeFeature = "Rewards";
};

} // namespace ZQ::Tessaro::Shared
