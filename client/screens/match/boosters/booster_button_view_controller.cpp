/*
 * Reports presses on a booster's button to analytics and, for the player's own button, fires the
 * event that uses the booster or puts it back.
 */
#include "client/screens/match/boosters/booster_button_view_controller.h"

#include "client/app/names/event_names.h"
#include "client/board_view/boosters/booster_events.h"
#include "client/services/analytics/i_analytics_service.h"

namespace Game::Screens {

using namespace Analytics;

void BoosterButtonViewController::SetBoosterClickPurpose(bool isActivatingBooster) {
    if (boosterState == BoosterState::ReadyAndActive) _isClickedForActivateBooster = isActivatingBooster;
}

void BoosterButtonViewController::OnButtonClicked() {
    auto& analytics = GetService<IAnalyticsService>();
    if (isRivalBoosterButton) {
        analytics.SendUIClickEvent("RivalBoosterButtonClicked", AnalyticsConstants::GameScreen);
        return;
    }

    // Fired in whatever state the button is, with the purpose last accepted while it was
    // ReadyAndActive, or true if there was none.
    Fire(EventNames::BoosterButtonClicked, Gameplay::BoosterButtonClickedEvent{_isClickedForActivateBooster});
    analytics.SendUIClickEvent(AnalyticsConstants::BoosterActivateButton, "ButtonState" + ToString(boosterState));
}

} // namespace Game::Screens
