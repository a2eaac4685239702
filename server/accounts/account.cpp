/*
 * Changes a player's holdings in memory only; storing the account afterwards is up to the caller.
 */
#include "server/accounts/account.h"

#include <algorithm>
#include <cstdint>

#include "server/refusal.h"
#include "shared/state/rest/error_codes.h"

namespace LocalServer {

using Shared::UserBoosterModel;

void Account::AddGold(int amount) {
    Gold = AddToHolding(Gold, amount);
}

void Account::AddTrophies(int amount) {
    Trophies = AddToHolding(Trophies, amount);
    // Losing trophies leaves the rank alone: at 500 of each, adding -30 gives 470 trophies and
    // rank 500.
    Rank = std::max(Rank, Trophies);
}

bool Account::Owns(Shared::BoosterType type) const {
    return std::ranges::find(Boosters, type, &UserBoosterModel::BoosterType) != Boosters.end();
}

UserBoosterModel& Account::StockOf(Shared::BoosterType type) {
    const auto stock = std::ranges::find(Boosters, type, &UserBoosterModel::BoosterType);
    if (stock == Boosters.end()) throw Refusal(Shared::ErrorCodes::BOOSTER_NOT_FOUND, "The booster is not unlocked.");
    // Points into Boosters, so it must not be used after that list grows or shrinks.
    return *stock;
}

int AddToHolding(int holding, int amount) {
    constexpr std::int64_t Ceiling = 999'999'999;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{holding} + amount, 0, Ceiling));
}

} // namespace LocalServer
