/*
 * Holds the booster definitions to their rules and changes the stock that an account has of each
 * type. `Sell` and `Grant` add through `Restock`; `Take` removes one and may start a countdown
 * that a later `Renew` ends. The other methods rely on what `AfterRead` checks: one definition per
 * type, and prices above zero.
 */
#include "server/boosters/booster_catalog.h"

#include <algorithm>

#include "server/refusal.h"
#include "shared/state/rest/error_codes.h"

namespace LocalServer {
namespace {

using namespace Shared;

// New stock cancels a running countdown, so a bought booster is not followed by a free one.
void Restock(UserBoosterModel& stock, int count) {
    stock.Quantity = AddToHolding(stock.Quantity, count);
    stock.HasCountDown = false;
}

} // namespace

const BoosterModel& BoosterCatalog::Get(BoosterType type) const {
    const auto booster = std::ranges::find(_boosters, type, &BoosterModel::BoosterType);
    if (booster == _boosters.end()) throw Refusal(ErrorCodes::BOOSTER_NOT_FOUND, "There is no such booster.");
    return *booster;
}

void BoosterCatalog::Grant(Account& account, BoosterType type, int count) const {
    // The entry must exist before `StockOf` is asked for it. `Get` refuses an undefined type
    // before anything is added.
    if (!account.Owns(type)) account.Boosters.push_back({.BoosterId = Get(type).Id, .BoosterType = type});
    Restock(account.StockOf(type), count);
}

BuyBoosterResponseDto BoosterCatalog::Sell(Account& account, const BuyBoosterInputDto& order) const {
    const auto& last = account.LastPurchase;
    // A repeat of the last purchase sells nothing more: it returns the present stock and gold. One
    // purchase is remembered, so an older id counts as a new order.
    if (order.PurchaseId && last && last->Id == *order.PurchaseId) {
        if (last->BoosterType != order.BoosterType || last->Count != order.Count)
            throw Refusal(RefusalCodes::InvalidRequest, "That purchase was of something else.");
        return {.UserBooster = account.StockOf(order.BoosterType),
                .UserEconomy = EconomyModel{account.Gold},
                .SoldCount = order.Count};
    }

    UserBoosterModel& stock = account.StockOf(order.BoosterType);
    const BoosterModel& booster = Get(order.BoosterType);
    if (order.Count <= 0) throw Refusal(ErrorCodes::BOOSTER_COUNT_ZERO, "The count must be above zero.");
    if (booster.PriceType != PriceType::Gold)
        throw Refusal(ErrorCodes::BOOSTER_CANNOT_BE_BUY_WITH_GOLD, "The booster is not sold for gold.");
    // Dividing avoids the overflow that price times a huge count could cause. With 250 gold and a
    // price of 100 the quotient is 2, so two are sold and three refused.
    if (order.Count > account.Gold / booster.Price) throw Refusal(ErrorCodes::NOT_ENOUGH_GOLD, "Not enough gold.");

    account.AddGold(-booster.Price * order.Count);
    Restock(stock, order.Count);
    if (order.PurchaseId) account.LastPurchase = Purchase{*order.PurchaseId, order.BoosterType, order.Count};
    return {.UserBooster = stock, .UserEconomy = EconomyModel{account.Gold}, .SoldCount = order.Count};
}

void BoosterCatalog::Take(Account& account, BoosterType type, Platform::DateTime now) const {
    if (!account.Owns(type)) return;
    UserBoosterModel& stock = account.StockOf(type);
    if (stock.Quantity == 0) return;

    --stock.Quantity;
    stock.LastUsingDateTime = now;
    // Tested after the decrement: going from 2 to 1 starts nothing, from 1 to 0 starts the
    // countdown at `now`.
    stock.HasCountDown = stock.Quantity == 0 && Get(type).RenewableOverTime;
}

void BoosterCatalog::Renew(Account& account, Platform::DateTime now) const {
    for (UserBoosterModel& stock : account.Boosters) {
        const std::chrono::minutes countdown(Get(stock.BoosterType).RenewableTime);
        // However long ago the countdown ended, one booster is granted, as `Restock` clears the
        // flag.
        if (stock.HasCountDown && now - stock.LastUsingDateTime >= countdown) Restock(stock, 1);
    }
}

void BoosterCatalog::AfterRead() {
    for (const BoosterType type : Platform::ValuesOf<BoosterType>()) {
        if (type != BoosterType::None && std::ranges::count(_boosters, type, &BoosterModel::BoosterType) != 1)
            throw std::invalid_argument(fmt::format("{} must be defined once", type));
    }
    for (BoosterModel& booster : _boosters) {
        if (booster.Price <= 0 || booster.Charge <= 0)
            throw std::invalid_argument(fmt::format("{} needs a price and a charge", booster.BoosterType));
        // The client finds a booster's texts by its name.
        booster.Name = Platform::ToString(booster.BoosterType);
    }
}

} // namespace LocalServer
