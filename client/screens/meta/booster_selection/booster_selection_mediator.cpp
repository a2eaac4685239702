/*
 * Shows the player's gold on the selection screen and hands the chosen booster on to matchmaking.
 * The gold is drawn on enabling and again whenever the user's info changes, for instance after a
 * purchase. The first choice is saved and passed on, and later ones go unheard until the mediator
 * is enabled again.
 */
#include "client/screens/meta/booster_selection/booster_selection_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/screens/meta/booster_selection/last_selected_booster.h"
#include "client/services/analytics/screen_visit.h"

namespace Game::Screens {

void BoosterSelectionMediator::OnEnable() {
    Subscribe(EventNames::UserBoosterChose, &BoosterSelectionMediator::OnBoosterChose);
    Subscribe(EventNames::UserInfoUpdated, &BoosterSelectionMediator::ShowGold);
    // The subscription only covers later changes, so the current amount is drawn here.
    ShowGold();
    Analytics::SendScreenVisit(*this, Analytics::AnalyticsConstants::BoosterSelectionScreen);
}

void BoosterSelectionMediator::ShowGold() {
    const auto& economy = GetService<Gameplay::IEconomyService>();
    _topBarGold->UpdateGoldAmount(economy.GetCurrencyAmount(Gameplay::CurrencyTypes::Gold));
}

void BoosterSelectionMediator::OnBoosterChose(const BoosterChoseEvent& event) {
    // The cards stay until the next screen has loaded, and a second choice would look for a second match.
    Unsubscribe(EventNames::UserBoosterChose);

    // The panel mediator reads this key to decide which card to preview.
    GetService<IPersistenceService>().SaveData(LastSelectedBoosterTypeKey, event.selectedBoosterType);
    Fire(EventNames::OpenMatchmakingScreen, event);
    LogTrace(fmt::format("Booster chose {}", event.selectedBoosterType));
}

} // namespace Game::Screens
