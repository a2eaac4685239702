#pragma once

#include <optional>

#include "platform/core/guid.h"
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
    /// Names this purchase, so that asking again after a lost reply does not buy twice. Without it, every request buys.
    FIELD(std::optional<Platform::Guid>, PurchaseId);
};

/// The user's holdings after the purchase.
struct BuyBoosterResponseDto {
    RECORD(BuyBoosterResponseDto);
    FIELD(std::optional<UserBoosterModel>, UserBooster);
    FIELD(std::optional<EconomyModel>, UserEconomy);
    FIELD(int, SoldCount);
};

} // namespace ZQ::Tessaro::Shared
