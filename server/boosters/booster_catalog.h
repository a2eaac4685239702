#pragma once

#include <vector>

#include "server/accounts/account.h"
#include "shared/state/boosters/booster_model.h"
#include "shared/state/boosters/buy_booster_dtos.h"

namespace LocalServer {

/// The boosters that exist, with the rules by which a player's stock of them grows and shrinks.
class BoosterCatalog {
    RECORD(BoosterCatalog);
    FIELD(std::vector<Shared::BoosterModel>, _boosters);

public:
    const std::vector<Shared::BoosterModel>& Definitions() const { return _boosters; }
    /// Refuses a type that is no booster.
    const Shared::BoosterModel& Get(Shared::BoosterType type) const;

    /// Unlocks the booster if need be.
    void Grant(Account& account, Shared::BoosterType type, int count) const;
    Shared::BuyBoosterResponseDto Sell(Account& account, const Shared::BuyBoosterInputDto& order) const;
    /// Takes one, if there is one. The last of a renewable booster starts its countdown.
    void Take(Account& account, Shared::BoosterType type, Platform::DateTime now) const;
    /// Grants one of each booster whose countdown has ended.
    void Renew(Account& account, Platform::DateTime now) const;

private:
    void AfterRead();
};

} // namespace LocalServer
