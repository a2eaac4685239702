/*
 * Fills the versus popup from the game's services and times its closing. The player's side is
 * shown at the start and again at each update of the user's info. The opponent's side waits for
 * the event that starts the sequence, which also plays the animation and schedules the closing.
 */
#include "client/screens/meta/versus/match_making_separator_mediator.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/connectivity/i_application_resume_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/screens/meta/matchmaking/opponent.h"
#include "client/services/analytics/analytics_constants.h"
#include "client/services/analytics/screen_visit.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

// The view starts to part the halves at 2.5 s, so 0.75 s of the parting is seen before the popup
// closes. The background's fade, over at 3 s, fits within that. A change to the view's times must
// be weighed against this one.
constexpr Seconds SequenceLength = 3250ms;

/// The client's own bot has no trophies, and is shown with some.
constexpr int FewestBotTrophies = 100;
constexpr int MostBotTrophies = 129;

} // namespace

void MatchMakingSeparatorMediator::OnEnable() {
    Subscribe(EventNames::StartMatchMakingSeparatorSequence, &MatchMakingSeparatorMediator::StartSequence);
    Subscribe(EventNames::UserInfoUpdated, &MatchMakingSeparatorMediator::ShowPlayer);
}

void MatchMakingSeparatorMediator::OnPause(bool isPaused) {
    GetService<Network::IApplicationResumeService>().ReportPause(isPaused);
}

// Nothing that fails here may keep the game from opening, or leave the popup over it.
void MatchMakingSeparatorMediator::StartSequence() {
    // Scheduled before the guarded steps, so that a failure in one of them can't prevent the
    // closing.
    After(*this, SequenceLength, [this] { GetService<ISingleScreenService>().ClosePopup(); });
    GetEngine().Log().Guard([this] {
        // The animation goes first because a step that throws skips those after it: if
        // ShowOpponent throws, the halves are already moving and only the screen visit is lost.
        _matchMakingSeparatorViewController->PlayMatchFoundAnimation();
        ShowOpponent();
        Analytics::SendScreenVisit(*this, Analytics::AnalyticsConstants::MatchScreen);
    });
}

void MatchMakingSeparatorMediator::ShowPlayer() {
    const bool isFirstGame =
        GetService<Tutorial::IGameTutorialService>().AreRequirementsMet(Tutorial::Steps::FindFirstGame);
    // Missing user data becomes an empty model, which ends in a blank name.
    const UserInfoModel user = GetService<Network::IUserDataService>().UserInfo().value_or(UserInfoModel{});

    // While the requirements of the first-game tutorial step are met, a localized word takes the
    // place of the user's own name.
    _playerMatchMakingAvatarViewController->SetName(
        isFirstGame ? GetService<Localization::ILocalizationService>().GetWord("TutorialPlayerName")
                    : user.Name.value_or(""));
    _playerTrophyBarViewController->UpdateTrophyAmount(GetService<Gameplay::IEconomyService>().GetTrophyAmount());
}

void MatchMakingSeparatorMediator::ShowOpponent() {
    const auto& setUp = GetService<Gameplay::IGameDefinitionService>();
    const PlayerModel* opponent = FindOpponent(*this, setUp.Players());
    // Returning here leaves the opponent's name, picture, trophies and flag as they were.
    if (!opponent) return LogError("The match has no opponent.");

    _matchMakingSeparatorViewController->SetEnemyProfileValues(opponent->Name.value_or(""), setUp.OpponentSprite());
    // A single-player game draws from 100 up to 130, with the upper end taken as excluded, so 129
    // is the most. Otherwise the opponent's own trophies are shown, or those of a default progress
    // model if there is no progress.
    _opponentTrophyBarViewController->UpdateTrophyAmount(
        setUp.IsSinglePlayerGame() ? GetEngine().Random().Range(FewestBotTrophies, MostBotTrophies + 1)
                                   : opponent->Progress.value_or(UserProgressModel{}).Trophy);
    _opponentFlagMediator->UpdateFlag(opponent->CountryCode);
}

} // namespace Game::Screens
