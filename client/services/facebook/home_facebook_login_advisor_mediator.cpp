/*
 * Decides, when the mediator is created, whether to fire the event for the login advice popup. The
 * checks run from the login state, through tutorial progress and the day's game count, to a stored
 * flag, and the first that fails ends the work. The flag is saved after the event is fired, and
 * holds back the advice for as long as it stays true.
 */
#include "client/services/facebook/home_facebook_login_advisor_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/activity/i_daily_user_activity_follow_service.h"
#include "client/services/facebook/i_facebook_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Facebook {
namespace {

/// The stages of the tutorial whose ends bring the advice.
constexpr int FirstAdvisedStage = 2;
constexpr int LastAdvisedStage = 3;

} // namespace

void HomeFacebookLoginAdvisorMediator::OnCreate() {
    if (GetService<IFacebookService>().IsLoggedIn()) return;

    const auto& tutorial = GetService<Tutorial::IGameTutorialService>();
    const bool isBetweenStages =
        tutorial.IsStageComplete(FirstAdvisedStage) && !tutorial.IsStageComplete(LastAdvisedStage);
    // With stage 3 complete, a count of exactly 1 qualifies; 0 and 2 do not.
    const bool isFirstGameOfDay = tutorial.IsStageComplete(LastAdvisedStage) &&
                                  GetService<Gameplay::IDailyUserActivityFollowService>().GetPlayedGameCount() == 1;
    if (!isBetweenStages && !isFirstGameOfDay) return;

    auto& preferences = GetService<IPersistenceService>();
    if (preferences.GetBool(Gameplay::DailyFacebookLoginAdviceShowedKey)) return;
    Fire(EventNames::OpenFacebookLoginAdvicePopup);
    preferences.SaveData(Gameplay::DailyFacebookLoginAdviceShowedKey, true);
}

} // namespace Game::Facebook
