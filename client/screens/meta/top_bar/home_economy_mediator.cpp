/*
 * Reads the gold and trophy amounts from the economy service and hands them to the top bar's
 * views. It does so at each enabling, since updates are missed while disabled, and then at each
 * update of the user's info.
 */
#include "client/screens/meta/top_bar/home_economy_mediator.h"

#include "client/app/names/event_names.h"
#include "client/net/economy/i_economy_service.h"

namespace Game::Screens {

void HomeEconomyMediator::OnEnable() {
    ShowAmounts();
    Subscribe(EventNames::UserInfoUpdated, &HomeEconomyMediator::ShowAmounts);
}

void HomeEconomyMediator::ShowAmounts() {
    const auto& economy = GetService<Gameplay::IEconomyService>();
    _goldViewController->UpdateGoldAmount(economy.GetCurrencyAmount(Gameplay::CurrencyTypes::Gold));
    _trophyViewController->UpdateTrophyAmount(economy.GetTrophyAmount());
}

} // namespace Game::Screens
