#include "client/screens/meta/booster_shop/buy_booster_command.h"

#include <algorithm>

#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/booster_shop/buy_booster_call.h"

namespace Game::Screens {
namespace {

void Store(const BuyBoosterResponseDto& holdings, UserInfoModel& user) {
    if (holdings.UserEconomy) user.Economy = holdings.UserEconomy;
    if (!holdings.UserBooster || !user.Boosters) return;

    // The whole entry, for a purchase also ends a countdown.
    const auto entry =
        std::ranges::find(*user.Boosters, holdings.UserBooster->BoosterType, &UserBoosterModel::BoosterType);
    if (entry != user.Boosters->end()) *entry = *holdings.UserBooster;
}

} // namespace

Task BuyBoosterCommand::Run(Payload) {
    const auto answer = co_await Ask(*this, BuyBoosterCall(_order));
    const bool isBought = static_cast<bool>(answer);
    if (isBought) {
        GetService<Network::IUserDataService>().EditUserInfo(
            [&answer](UserInfoModel& user) { Store(answer.Data(), user); });
    }

    if (_buyer) {
        _onEnd(isBought);
    } else if (isBought) {
        Fire(EventNames::UserInfoUpdated);
    }
}

} // namespace Game::Screens
