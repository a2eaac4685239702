/*
 * Builds the cards from the user's boosters, on enabling and on each update of the user's info,
 * and then previews the booster that was chosen last. It also turns the closing of the screen into
 * a return home.
 */
#include "client/screens/meta/booster_selection/booster_selection_panel_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/screens/meta/booster_selection/last_selected_booster.h"

namespace Game::Screens {

void BoosterSelectionPanelMediator::OnEnable() {
    Subscribe(EventNames::UserInfoUpdated, &BoosterSelectionPanelMediator::RebuildCards);
    Subscribe(EventNames::CloseBoosterSelectionScreen, [this] { Fire(EventNames::OpenHomeScreen); });
    RebuildCards();
}

void BoosterSelectionPanelMediator::RebuildCards() {
    _view->ShowCards(GetService<Network::IUserDataService>().GetSelectionBoosters());

    // Thunder is the fallback when no choice has been saved. If no card has the resulting type,
    // FindCard gives null and all cards stay unselected.
    const auto lastChoice =
        GetService<IPersistenceService>().GetObject(LastSelectedBoosterTypeKey, BoosterType::Thunder);
    _view->OnPreviewClicked(_view->FindCard(lastChoice));
}

} // namespace Game::Screens
