/*
 * Keeps the home screen's ladder summary current and opens the ladder when a button is tapped.
 * InitializeView gathers the definitions, the player's unlocked checkpoints and the trophies, has
 * Summarize combine them, and passes the result to the view. It runs at the start and again on
 * trophy or user updates while enabled. OpenLadder reuses the unclaimed count from the latest
 * summary.
 */
#include "client/ladder/home_button/ladder_home_button_mediator.h"

#include "client/app/names/event_names.h"
#include "client/ladder/definition/i_ladder_definition_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Ladder {

using namespace Analytics;

void LadderHomeButtonMediator::OnEnable() {
    for (const auto& button : _openLadderButtons)
        button->Clicked.Connect(*this, [this] { OpenLadder(AnalyticsConstants::LadderHomeButton); });
    // Opens the same screen, but under a source of its own, so analytics can tell the two kinds of
    // tap apart.
    _claimMultipleRewardsButton->Clicked.Connect(
        *this, [this] { OpenLadder(AnalyticsConstants::LadderHomeButtonClaimMultipleRewards); });

    Subscribe(EventNames::UserTrophyUpdated, &LadderHomeButtonMediator::InitializeView);
    Subscribe(EventNames::UserInfoUpdated, &LadderHomeButtonMediator::InitializeView);
}

void LadderHomeButtonMediator::OnDisable() {
    // Each connection of OnEnable is undone here; otherwise one tap after enabling again would
    // open the ladder twice.
    for (const auto& button : _openLadderButtons) button->Clicked.Disconnect(*this);
    _claimMultipleRewardsButton->Clicked.Disconnect(*this);
    UnsubscribeAll();
}

void LadderHomeButtonMediator::InitializeView() {
    const LadderSummary summary = Summarize(GetService<ILadderDefinitionService>().GetAllCheckpointDefinitions(),
                                            GetService<Network::IUserDataService>().GetUnlockedCheckpoints(),
                                            GetService<Gameplay::IEconomyService>().GetTrophyAmount());
    _numOfUnclaimedRewards = summary.UnclaimedCount;
    _viewController->Show(summary);
}

void LadderHomeButtonMediator::OpenLadder(std::string_view source) {
    auto& tutorial = GetService<Tutorial::IGameTutorialService>();
    // Opening the ladder is itself the tutorial step, so it is completed here, and only when its
    // requirements are met. The screen opens either way.
    if (tutorial.AreRequirementsMet(Tutorial::Steps::OpenLadder)) {
        tutorial.CompleteStep(Tutorial::Steps::OpenLadder);
        Fire(EventNames::HideForcedTutorialFinger);
    }
    Fire(EventNames::OpenLadderScreen);

    auto& analytics = GetService<IAnalyticsService>();
    analytics.SendUIClickEvent(source, AnalyticsConstants::HomeScreen);
    analytics.SendScreenEvent(AnalyticsConstants::LadderScreen, AnalyticsConstants::HomeScreen);
    // Sent at every opening, whichever button was tapped and even when the count is 0.
    analytics.SendSpecialEvent(AnalyticsConstants::LadderHomeButtonClaimRewardButtonNumOfUnclaimedRewards,
                               std::to_string(_numOfUnclaimedRewards), {}, {}, ParentTable::GAMEEVENT);
}

} // namespace Game::Ladder
