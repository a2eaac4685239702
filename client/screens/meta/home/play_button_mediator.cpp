#include "client/screens/meta/home/play_button_mediator.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/app/overlays/floating_text_event.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Screens {

using namespace Analytics;

void PlayButtonMediator::OnEnable() {
    Subscribe(EventNames::HomePlayButtonClicked, &PlayButtonMediator::OnPlayButtonClicked);
}

void PlayButtonMediator::OnPlayButtonClicked() {
    CanPlay() ? OpenNextScreen() : Apologize();
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::PlayButton, AnalyticsConstants::HomeScreen);
}

bool PlayButtonMediator::CanPlay() const {
    return GetService<Network::IUserDataService>().UserId() &&
           GetService<Gameplay::IGameDefinitionService>().DelayDefinitions();
}

void PlayButtonMediator::OpenNextScreen() {
    using namespace Tutorial::Steps;
    auto& tutorial = GetService<Tutorial::IGameTutorialService>();

    // The very first game is played without a booster.
    if (tutorial.AreRequirementsMet(PressPlay)) {
        tutorial.CompleteStep(PressPlay);
        Fire(EventNames::HideTutorialFinger);
        Fire(EventNames::OpenMatchmakingScreen);
        return;
    }

    if (tutorial.AreRequirementsMet(PressPlayAgain)) tutorial.CompleteStep(PressPlayAgain);
    Fire(EventNames::OpenBoosterSelectionScreen);
}

void PlayButtonMediator::Apologize() {
    const auto& localization = GetService<Localization::ILocalizationService>();
    Fire(EventNames::ShowFloatingText, Common::FloatingTextEvent{localization.GetWord("SomethingWentWrong")});
}

} // namespace Game::Screens
