#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/any_json.h"
#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "shared/state/progressive_events/progressive_event_model.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(ProgressiveEventStatus, NotStarted = 0, InProgress = 1, WaitClaim = 2, Claimed = 3);

/// Where the user stands in one event.
struct UserProgressiveEventModel {
    RECORD(UserProgressiveEventModel);
    OUT_OF_LINE_CODEC;
    FIELD(ProgressiveEventType, Type);
    FIELD(std::optional<std::string>, EventCode);
    /// The `Order` of the step that the user is on.
    FIELD(std::uint32_t, CurrentCycleOrder);
    FIELD(std::uint32_t, CurrentCount);
    FIELD(ProgressiveEventStatus, Status);
    FIELD(Platform::AnyJson, GainedReward);
    FIELD(int, LastGainedRewardIndex);
};

} // namespace ZQ::Tessaro::Shared
