#include "client/screens/meta/home/play_button_mediator.h"

#include "client/app/boot/late_login_command.h"
#include "client/app/names/event_names.h"
#include "client/screens/meta/home/play_choice.h"
#include "client/services/analytics/i_analytics_service.h"

namespace Game::Screens {

using namespace Analytics;

void PlayButtonMediator::OnEnable() {
    Subscribe(EventNames::HomePlayButtonClicked, &PlayButtonMediator::OnPlayButtonClicked);
}

// Without a session, the search screen logs in first, and says so while the server cannot be reached.
void PlayButtonMediator::OnPlayButtonClicked() {
    const bool searches = !IsReadyToPlay(*this) || TakePlayStep(*this) == PlayLeadsTo::Search;
    Fire(searches ? EventNames::OpenMatchmakingScreen : EventNames::OpenBoosterSelectionScreen);
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::PlayButton, AnalyticsConstants::HomeScreen);
}

} // namespace Game::Screens
