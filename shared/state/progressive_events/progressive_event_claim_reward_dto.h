#pragma once

#include <optional>
#include <string>

#include "platform/core/any_json.h"
#include "platform/core/record.h"
#include "shared/state/progressive_events/progressive_event_model.h"
#include "shared/state/user/user_info_model.h"

namespace ZQ::Tessaro::Shared {

/// Claims the reward of an event's step. It comes back with the reward and the new profile.
struct ProgressiveEventClaimRewardDto {
    RECORD(ProgressiveEventClaimRewardDto);
    FIELD(ProgressiveEventType, Type);
    FIELD(std::optional<std::string>, EventCode);
    FIELD(int, CycleIndex);
    FIELD(Platform::AnyJson, Reward);
    FIELD(std::optional<Shared::UserInfoModel>, UserInfoModel);
};

} // namespace ZQ::Tessaro::Shared
