#include "client/screens/meta/booster_shop/buy_booster_command.h"

#include <algorithm>

#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/booster_shop/buy_booster_call.h"
#include "platform/core/lists.h"

namespace Game::Screens {
namespace {

/// The preference with the purchase whose reply was lost, if there is one.
constexpr std::string_view UnsettledPurchaseKey = "UnsettledBoosterPurchase";

void Store(const BuyBoosterResponseDto& holdings, UserInfoModel& user) {
    if (holdings.UserEconomy) user.Economy = holdings.UserEconomy;
    if (!holdings.UserBooster || !user.Boosters) return;

    // The whole entry, for a purchase also ends a countdown.
    const auto entry =
        std::ranges::find(*user.Boosters, holdings.UserBooster->BoosterType, &UserBoosterModel::BoosterType);
    if (entry != user.Boosters->end()) *entry = *holdings.UserBooster;
}

} // namespace

UnsettledPurchase UnsettledPurchase::Of(const IServiceLayer& client, const BuyBoosterInputDto& order) {
    UnsettledPurchase purchase{.Order = order};
    const auto user = client.GetService<Network::IUserDataService>().UserInfo();
    if (!user) return purchase;

    purchase.Gold = user->Economy.value_or(EconomyModel{}).Gold;
    const auto stock = FindFirst(user->Boosters.value_or(std::vector<UserBoosterModel>{}),
                                 &UserBoosterModel::BoosterType, order.BoosterType);
    if (stock) purchase.Quantity = stock->Quantity;
    return purchase;
}

bool UnsettledPurchase::IsRepeatedBy(const UnsettledPurchase& other) const {
    return Order.BoosterType == other.Order.BoosterType && Order.Count == other.Order.Count && Gold == other.Gold &&
           Quantity == other.Quantity;
}

Task BuyBoosterCommand::Run(Payload) {
    auto& preferences = GetService<IPersistenceService>();
    // Asked for again while the user's holdings are as they were, a purchase whose reply was lost is the same purchase,
    // which the server makes at most once. Holdings that have changed since tell what became of it.
    UnsettledPurchase purchase = UnsettledPurchase::Of(*this, _order);
    const auto lost = preferences.GetObject<UnsettledPurchase>(UnsettledPurchaseKey);
    purchase.Order.PurchaseId =
        lost && lost->IsRepeatedBy(purchase) ? lost->Order.PurchaseId : std::optional(Guid::NewGuid());
    preferences.SaveData(UnsettledPurchaseKey, purchase);

    const auto answer = co_await Ask(*this, BuyBoosterCall(purchase.Order));
    if (answer.Event()) preferences.DeleteData(UnsettledPurchaseKey);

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
