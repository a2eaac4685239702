/*
 * Checks that a prize has one of its two forms, and pays it into an account.
 */
#include "server/prizes/prize.h"

#include <stdexcept>

#include "server/accounts/account.h"
#include "server/boosters/booster_catalog.h"

namespace LocalServer {

void Prize::AfterRead() const {
    const bool isSound = IsGold() ? Gold > 0 && Count == 0 : Gold == 0 && Count > 0;
    if (!isSound) throw std::invalid_argument("a prize is either gold, or a booster with a count");
}

Receipt Pay(const Prize& prize, Account& account, const BoosterCatalog& boosters) {
    // Made before the payment: once the booster is granted the account owns it, and IsNew would
    // come out false.
    const Receipt receipt{.Prize = prize, .IsNew = !prize.IsGold() && !account.Owns(prize.Booster)};
    prize.IsGold() ? account.AddGold(prize.Gold) : boosters.Grant(account, prize.Booster, prize.Count);
    return receipt;
}

} // namespace LocalServer
