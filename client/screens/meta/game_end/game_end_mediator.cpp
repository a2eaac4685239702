/*
 * Runs the end-of-game screen, from the stored result to the choice of the next screen. WillAppear
 * has the session's result turned into a GameOutcome, whose parts go to the ribbon, avatars,
 * separators and reward panel, and then starts the wait for the buttons. Two values link these
 * steps: the delay, which grows with the queued bonus badges, and the unlock flag, which helps to
 * choose where the continue button leads. ShowResult therefore has to run before SetButtons.
 */
#include "client/screens/meta/game_end/game_end_mediator.h"

#include "client/app/audio/audio_events.h"
#include "client/app/data/booster_variables.h"
#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/ladder/highest_studio_key.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/session/i_game_session_service.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/net/user/i_user_on_fire_service.h"
#include "client/net/user/i_winners_wheel_service.h"
#include "client/screens/meta/win_streak/win_streak_keys.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"
#include "client/services/notifications/i_local_notification_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/core/lists.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {

using namespace Analytics;
using namespace Network;
using Gameplay::IGameDefinitionService;
using Gameplay::IGameSessionService;
using Localization::ILocalizationService;
using Tutorial::IGameTutorialService;

void GameEndMediator::Initialize() {
    // The continue button is left out here, because its destination depends on state that
    // SetButtons looks up once its wait is over.
    Bind(*_homeButton, EventNames::OpenHomeScreen, AnalyticsConstants::HomeButton);
    Bind(*_newGameButton, EventNames::OpenBoosterSelectionScreen, AnalyticsConstants::PlayButton);
    GetService<IGameTutorialService>().SaveData();
    SendScreenVisit(*this, AnalyticsConstants::EndGameScreen);
}

void GameEndMediator::WillAppear(const SceneData& data, const Payload& param) {
    GetEngine().Time().SetScale(1);
    Fire(EventNames::HideTutorialFinger);
    Fire(EventNames::PlayAudio, Audio::AudioEvent{Audio::AudioKey::Win});

    // Whatever is wrong with the result, the player must be able to leave.
    GetEngine().Log().Guard([this] { ShowResult(); });
    // Nothing awaits this task, so the screen goes on appearing while the buttons wait.
    SetButtons();
    SingleSceneMediator::WillAppear(data, param);
}

void GameEndMediator::WillDisappear(bool willDestroy) {
    // The continue button is cleared like the others, though it has a handler only if SetButtons
    // found a destination.
    for (const auto& button : {_continueButton, _homeButton, _newGameButton}) button->Clicked.DisconnectAll();
    SingleSceneMediator::WillDisappear(willDestroy);
}

void GameEndMediator::ShowResult() {
    const auto& result = GetService<IGameSessionService>().GameEndResultDto();
    // Without a result no badge is queued, so the buttons come after the delay as it stands.
    if (!result) return GetEngine().Log().Error("GameEndResultDto is null");

    const GameOutcome outcome(*result, GetService<IUserDataService>().UserId().value());
    GetService<Gameplay::IDailyUserActivityFollowService>().GameEnded(outcome.EndType);
    // Set ahead of the display calls, so that an exception in one of them cannot lose the flag
    // that RequiredDestination reads later.
    _isNewFeatureUnlocked = HasJustUnlockedWinStreak();

    AdjustRibbons(outcome);
    ShowPlayers(outcome);
    AllowNotificationRequest();
    // A result without the game's own line has paid nothing that could be shown, but its bonuses still count.
    const auto reward = outcome.RewardFrom(RewardSources::Default);
    const Earnings earnings = reward ? Earnings::Of(*reward) : Earnings{};
    // A server failure takes precedence over a reward line: the notice replaces the amounts.
    // ShowBonuses still runs in both cases and adds to the same earnings.
    if (IsServerFailure()) {
        _gameEndViewController->ShowNotice("ServerFailureCost");
    } else if (reward) {
        ShowRewards(outcome, earnings);
    }
    ShowBonuses(outcome, earnings);
}

// A missing message and a missing flag both count as no failure.
bool GameEndMediator::IsServerFailure() const {
    const auto& finished = GetService<IGameSessionService>().GameFinishedDto();
    return finished && finished->IsServerFailure.value_or(false);
}

void GameEndMediator::AdjustRibbons(const GameOutcome& outcome) {
    const auto& finished = GetService<IGameSessionService>().GameFinishedDto();
    const GameResultType type = finished ? finished->GameResultType : GameResultType::Normal;
    if (IsServerFailure()) return _ribbonViewController->SetServerFailure();
    // With this type but without the failure flag, the ribbon keeps what it already shows.
    if (type == GameResultType::ServerError) return;

    // Only a normal end can be announced as a draw. If the outcome is a draw but the type is
    // TechnicalWin, IsWin() is still true, so the win ribbon appears with the technical-win
    // header.
    _ribbonViewController->SetRibbon(outcome.IsWin(), type == GameResultType::Surrender,
                                     type == GameResultType::TechnicalWin,
                                     type == GameResultType::Normal && outcome.IsDraw());
}

void GameEndMediator::ShowPlayers(const GameOutcome& outcome) {
    ShowPlayer(*_playerAvatarViewController, outcome.Player);
    ShowPlayer(*_opponentAvatarViewController, outcome.Rival);
    _opponentAvatarViewController->SetPicture(GetService<IGameDefinitionService>().OpponentSprite());
    _opponentFlagMediator->UpdateFlag(outcome.Rival.CountryCode);

    // Has to follow the ShowPlayer calls, which set the name and booster that are overridden here.
    if (!GetService<IGameTutorialService>().IsStepComplete(Tutorial::Steps::OpenLadder)) {
        _playerAvatarViewController->DisableBooster();
        _opponentAvatarViewController->DisableBooster();
        _opponentAvatarViewController->SetName(GetService<ILocalizationService>().GetWord("InstructorName"));
    }

    // Both separators are given the local player's outcome, so the rival's must not be expected to
    // receive the opposite flags.
    _playerEndGameSeparatorViewController->PlayStartAnimation(outcome.IsWin(), outcome.IsDraw());
    _opponentEndGameSeparatorViewController->PlayStartAnimation(outcome.IsWin(), outcome.IsDraw());
}

void GameEndMediator::ShowPlayer(EndGameAvatarViewController& avatar, const GameEndPlayerModel& player) const {
    avatar.SetName(player.UpdatedUserInfo.value_or(UserInfoModel{}).Name.value_or(""));
    avatar.SetScore(std::to_string(player.Score));
    // The booster is hidden when none was selected, and also when its emblem or its rarity card
    // cannot be found, so a half-filled picture is never set.
    if (!player.SelectedBoosterModel) return avatar.DisableBooster();

    const BoosterType booster = player.SelectedBoosterModel->BoosterType;
    const auto& looks = Containers::BoosterVariables::Instance(GetEngine());
    const auto* emblem = looks.GetSpriteModelForBooster(booster);
    const auto* card = looks.GetRaritySpriteForBooster(RarityOf(booster));
    if (!emblem || !card) return avatar.DisableBooster();
    avatar.SetBoosterImage(emblem->SelecitonInactive, card->RaritySprite);
}

void GameEndMediator::AllowNotificationRequest() const {
    const auto& tutorial = GetService<IGameTutorialService>();
    // True only between the two tutorial steps: the hammer step is done and the shuffle step is
    // not. After any other game the service is passed false.
    GetService<LocalNotification::ILocalNotificationService>().ActivateRequestAuthorization(
        tutorial.IsStepComplete(Tutorial::Steps::RivalUsesHammer) &&
        !tutorial.IsStepComplete(Tutorial::Steps::RivalUsesShuffle));
}

void GameEndMediator::ShowRewards(const GameOutcome& outcome, Earnings earnings) {
    // The tutorial pays for a defeat too, and takes no booster.
    const bool isGain = outcome.IsWin() || earnings.Trophies > 0;
    _gameEndViewController->ShowTrophy(earnings.Trophies, isGain);
    _gameEndViewController->ShowGold(earnings.Gold);
    // A defeat that pays 3 trophies reads "YouEarned", while one with 0 or -10 reads "YouLost". A
    // draw counts as a gain, because IsWin() holds for it.
    _gameEndViewController->UpdateBottomPanelTitle(
        GetService<ILocalizationService>().GetWord(isGain ? "YouEarned" : "YouLost"));

    // Has to come after ShowGold, which hides the lost-booster container that this call shows in
    // the gold's place.
    if (const auto& booster = outcome.Player.SelectedBoosterModel; booster && !isGain)
        _gameEndViewController->ShowBoosterLost(booster->BoosterType, RarityOf(booster->BoosterType));
}

void GameEndMediator::ShowBonuses(const GameOutcome& outcome, Earnings totals) {
    const auto textsOf = &GameEndRewardBadgeStringModel::GenerateBadgeStrings;

    // This bonus depends on neither the win nor the on-fire state.
    if (const auto bonus = outcome.RewardFrom(RewardSources::Facebook)) {
        // The totals run on from bonus to bonus, so the order matters. With 10 trophies and 5 gold
        // from the game, a Facebook line of 5 gold makes its badges count to 10 and 10; an on-fire
        // line of 10 trophies then counts to 20 and 10.
        totals = totals + Earnings::Of(*bonus);
        QueueBadges(_gameEndViewController->PlayFacebookBadgeAnimation(totals, textsOf(*bonus)));
    }

    if (!GetService<IUserOnFireService>().GetUserOnFireUserData().IsActive || !outcome.IsWin()) return;
    // While the stored key is unset, the achievement is reported and no on-fire badge is shown.
    // This method only reads the key.
    if (!GetService<IPersistenceService>().GetBool(IsOnFireActiveKey)) {
        GetService<IAnalyticsService>().SendSpecialEvent(AnalyticsConstants::OnFireAchieved, {}, {}, {},
                                                         ParentTable::GAMEEVENT);
    } else if (const auto bonus = outcome.RewardFrom(RewardSources::OnFire)) {
        QueueBadges(_gameEndViewController->PlayOnFireBadgeAnimation(totals + Earnings::Of(*bonus), textsOf(*bonus)));
    }
}

void GameEndMediator::QueueBadges(const Sequence& badges) {
    // The view controller hands its sequences over paused, so they play only through this chain.
    // Two bonuses hold the buttons back by two more seconds.
    _tweenChain.AddAndPlay(badges);
    ++_continueButtonsAppearDelay;
}

RarityType GameEndMediator::RarityOf(BoosterType booster) const {
    const auto definition = GetService<Gameplay::IBoosterDefinitionService>().FindBoosterByType(booster);
    // A booster without a definition is drawn with the default rarity.
    return definition ? definition->RarityType : RarityType::Default;
}

// Compares the user's events with a locally stored key: the win streak is new while the event is
// listed and the key is unset. Without a list of events the answer is no.
bool GameEndMediator::HasJustUnlockedWinStreak() const {
    const auto events = GetService<IUserDataService>().UserInfo().value().ProgressiveEvents;
    return events && FindFirst(*events, &UserProgressiveEventModel::Type, ProgressiveEventType::WinStreak) &&
           !GetService<IPersistenceService>().GetBool(IsOnFireUnlockedKey);
}

Task GameEndMediator::SetButtons() {
    co_await Delay(std::chrono::seconds(_continueButtonsAppearDelay));

    // Looked up after the wait, so it reflects the services' state at that moment. Either the
    // continue button appears alone, or the home and new-game buttons appear together.
    const std::optional<std::string_view> destination = RequiredDestination();
    if (destination) Bind(*_continueButton, *destination, AnalyticsConstants::OkayButton);
    _continueButton->Object().SetActive(destination.has_value());
    _homeButton->Object().SetActive(!destination);
    _newGameButton->Object().SetActive(!destination);
}

// The first match wins, so the order of the checks is their priority: a player with both a new
// studio and a free spin goes to the ladder.
std::optional<std::string_view> GameEndMediator::RequiredDestination() const {
    if (!GetService<IGameTutorialService>().IsTutorialCompleted()) return EventNames::OpenHomeScreen;

    const auto user = GetService<IUserDataService>().UserInfo();
    // With 3 stored and the user now in studio 4, the ladder opens. With 4 stored it does not.
    if (user && GetService<IPersistenceService>().GetInt(HighestStudioIdKey) < user->CurrentStudio)
        return EventNames::OpenLadderScreen;

    const auto wheel = GetService<IWinnersWheelService>().GetWinnersWheelData();
    if (wheel && wheel->IsSpinActive) return EventNames::OpenHomeScreen;

    if (_isNewFeatureUnlocked) return EventNames::OpenLadderScreen;
    return std::nullopt;
}

// The handler keeps both names as views and does not copy their text, so they must outlive the
// connection, as constants do.
void GameEndMediator::Bind(Button& button, std::string_view destination, std::string_view reportedName) {
    button.Clicked.Connect(*this, [this, destination, reportedName] {
        // The destination event goes out first, then the click report, and last the disconnect,
        // which single-player games skip.
        Fire(destination);
        GetService<IAnalyticsService>().SendUIClickEvent(reportedName, AnalyticsConstants::EndGameScreen);
        if (!GetService<IGameDefinitionService>().IsSinglePlayerGame()) Fire(EventNames::SocketDisconnect);
    });
}

} // namespace Game::Screens
