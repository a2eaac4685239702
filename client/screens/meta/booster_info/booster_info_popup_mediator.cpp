/*
 * Sells a pack of boosters from the info popup. An open request carries a booster type, which is
 * priced, compared with the player's gold and passed to the view and the cards. The buy button
 * then orders that same type, and the answer decides which outcome is shown before the popup
 * closes. `_isBuying` spans the press to the end of the outcome, and keeps a new request from
 * replacing the offer in between.
 */
#include "client/screens/meta/booster_info/booster_info_popup_mediator.h"

#include "client/app/names/event_names.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/screens/meta/booster_info/booster_open_info_popup_event.h"
#include "client/screens/meta/booster_shop/booster_looks.h"
#include "client/screens/meta/booster_shop/buy_booster_command.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

using Controls = BoosterInfoPopupViewController::Controls;

// The price, the number on the cards and the order all use this, so what is shown is what is
// bought. A booster priced at 100 is offered for 300.
constexpr int BuyAmount = 3;
constexpr auto OutcomeDuration = 1500ms;

} // namespace

void BoosterInfoPopupMediator::OnEnable() {
    Subscribe(EventNames::OpenBoosterInfoPopup, &BoosterInfoPopupMediator::OnOpenRequested);
    _buyButton->Clicked.Connect(*this, &BoosterInfoPopupMediator::Buy);
}

void BoosterInfoPopupMediator::OnDisable() {
    UnsubscribeAll();
    _buyButton->Clicked.DisconnectAll();
}

void BoosterInfoPopupMediator::OnOpenRequested(const Payload& event) {
    const auto* request = event.Find<BoosterOpenInfoPopupEvent>();
    if (!request) return;

    // A popup that was closed on a purchase comes back to that purchase, so that it is not made twice.
    if (!_isBuying) Offer(request->SelectedBoosterType);
    _view->OpenPopup();
}

void BoosterInfoPopupMediator::Offer(BoosterType type) {
    const BoosterModel booster = GetService<Gameplay::IBoosterDefinitionService>().GetBoosterByType(type);
    const int price = booster.Price * BuyAmount;
    const int gold = GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold);

    // Buy reads this later, so it has to be the type that is on offer in the view.
    _boosterType = type;
    _view->Describe(booster, price);
    // Gold equal to the price is enough: for a price of 300, 300 gold shows the price to pay and
    // 299 shows NotEnoughGold.
    _view->ShowControls(gold < price ? Controls::NotEnoughGold : Controls::Shown);
    for (const auto& card : _cards)
        card->Show(RarityCard(GetEngine(), booster.RarityType), BoosterEmblem(GetEngine(), type), BuyAmount);
}

void BoosterInfoPopupMediator::Buy() {
    _isBuying = true;
    _view->ShowBuying();
    const BuyBoosterInputDto order{.BoosterType = _boosterType, .Count = BuyAmount};
    MakeCommand<BuyBoosterCommand>(*this, *this, order, [this](bool isBought) { ShowOutcome(isBought); })->Execute({});
}

Task BoosterInfoPopupMediator::ShowOutcome(bool isBought) {
    _view->ShowControls(isBought ? Controls::Bought : Controls::Failed);
    co_await Delay(OutcomeDuration);

    _isBuying = false;
    // Listeners redraw the gold and rebuild the cards, which a failed purchase gives no reason
    // for.
    if (isBought) Fire(EventNames::UserInfoUpdated);
    _view->ClosePopup();
}

} // namespace Game::Screens
