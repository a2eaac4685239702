#pragma once

#include "platform/core/date_time.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"

namespace ZQ::Tessaro::Shared {

/// A booster that a user owns.
struct UserBoosterModel {
    RECORD(UserBoosterModel);
    OUT_OF_LINE_CODEC;
    FIELD(Platform::Guid, BoosterId);
    FIELD(Shared::BoosterType, BoosterType);
    FIELD(int, Quantity);
    FIELD(Platform::DateTime, LastUsingDateTime);
    FIELD(bool, HasCountDown);
};

/// The booster that a player took into a match.
struct PlayerBoosterModel : UserBoosterModel {
    RECORD(PlayerBoosterModel, UserBoosterModel);
    OUT_OF_LINE_CODEC;
    FIELD(int, DefaultCharge);
    FIELD(int, CurrentCharge);
    /// The charge at which the booster can be used.
    FIELD(int, ActivatingChargeAmount);
    FIELD(int, UsageCount);
};

} // namespace ZQ::Tessaro::Shared
