#pragma once

#include <optional>
#include <vector>

#include "platform/core/any_json.h"
#include "platform/core/record.h"
#include "shared/state/user/user_info_model.h"

namespace ZQ::Tessaro::Shared {

/// Claims a checkpoint by its `CheckPointId`. It comes back with the rewards and the new profile.
struct LadderRewardClaimDto {
    RECORD(LadderRewardClaimDto);
    FIELD(std::optional<UserInfoModel>, UserInfo);
    FIELD(int, CheckPointId);
    FIELD(std::optional<std::vector<Platform::AnyJson>>, Rewards);
};

} // namespace ZQ::Tessaro::Shared
