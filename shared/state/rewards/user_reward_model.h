/*
 * Holds a pending reward together with its identity, its claim state and the time at which it
 * lapses.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/rewards/reward_base_model.h"

namespace ZQ::Tessaro::Shared {

/// A reward that waits to be claimed.
struct UserRewardModel {
    static constexpr std::chrono::minutes DefaultLifetime{1};

    RECORD(UserRewardModel);
    OUT_OF_LINE_CODEC;
    FIELD(Platform::Guid, Id, Platform::Guid::NewGuid());
    FIELD(std::optional<std::string>, SourceId);
    // Keeps only the kind and the grand-prize flag; details such as a coin count don't fit in this
    // type.
    FIELD(std::optional<RewardBaseModel>, Reward);
    // By default one minute after creation: a reward made at 12:00:00 gets 12:01:00.
    FIELD(Platform::DateTime, CancelledAt, Platform::UtcNow() + DefaultLifetime);
    FIELD(bool, IsClaimed);
    FIELD(int, Order);
};

} // namespace ZQ::Tessaro::Shared
