#pragma once

#include <optional>

#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/boosters/user_booster_model.h"
#include "shared/state/economy/economy_model.h"

namespace ZQ::Tessaro::Shared {

/// Asks to buy boosters with gold.
struct BuyBoosterInputDto {
    RECORD(BuyBoosterInputDto);
    FIELD(Shared::BoosterType, BoosterType);
    FIELD(int, Count);
};

/// The user's holdings after the purchase.
struct BuyBoosterResponseDto {
    RECORD(BuyBoosterResponseDto);
    FIELD(std::optional<UserBoosterModel>, UserBooster);
    FIELD(std::optional<EconomyModel>, UserEconomy);
    FIELD(int, SoldCount);
};

} // namespace ZQ::Tessaro::Shared
