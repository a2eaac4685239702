/*
 * Reads the user data service afresh at each call, so no balance is kept here that could go stale.
 */
#include "client/net/economy/economy_service.h"

#include <stdexcept>

#include "client/net/user/i_user_data_service.h"

namespace Game::Gameplay {

int EconomyService::GetCurrencyAmount(CurrencyTypes currencyType) const {
    // Tested before the user is read, so another currency throws even when there is no user.
    if (currencyType != CurrencyTypes::Gold) throw std::out_of_range("currencyType");
    const auto user = GetService<Network::IUserDataService>().UserInfo();
    // A user without an economy record counts as 0 too.
    return user && user->Economy ? user->Economy->Gold : 0;
}

int EconomyService::GetTrophyAmount() const {
    const auto user = GetService<Network::IUserDataService>().UserInfo();
    return user && user->Progress ? user->Progress->Trophy : 0;
}

} // namespace Game::Gameplay
