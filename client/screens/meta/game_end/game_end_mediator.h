#pragma once

#include <optional>
#include <string_view>

#include "client/app/flags/flag_mediator.h"
#include "client/app/tween/tween_chain.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "client/screens/meta/game_end/end_game_avatar_view_controller.h"
#include "client/screens/meta/game_end/end_game_separator_view_controller.h"
#include "client/screens/meta/game_end/game_end_view_controller.h"
#include "client/screens/meta/game_end/game_outcome.h"
#include "client/screens/meta/game_end/ribbon_view_controller.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Screens {

/// Shows the session's result as it stands when the screen opens, and then the way on.
class GameEndMediator final : public SingleSceneMediator {
    void Initialize() override;
    void WillAppear(const SceneData& data, const Payload& param) override;
    void WillDisappear(bool willDestroy) override;

    void ShowResult();
    void AdjustRibbons(const GameOutcome& outcome);
    void ShowPlayers(const GameOutcome& outcome);
    void ShowPlayer(EndGameAvatarViewController& avatar, const GameEndPlayerModel& player) const;
    void AllowNotificationRequest() const;
    void ShowRewards(const GameOutcome& outcome, Earnings earnings);
    void ShowBonuses(const GameOutcome& outcome, Earnings totals);
    void QueueBadges(const Sequence& badges);
    RarityType RarityOf(BoosterType booster) const;
    bool HasJustUnlockedWinStreak() const;
    /// The server ended the game because it could not go on, and says so: it cost nothing.
    bool IsServerFailure() const;

    Task SetButtons();
    /// The event that opens a screen which must be seen before the next game. None when the player may choose.
    std::optional<std::string_view> RequiredDestination() const;
    void Bind(Button& button, std::string_view destination, std::string_view reportedName);

    RECORD(GameEndMediator, SingleSceneMediator);
    FIELD(Handle<Button>, _continueButton);
    FIELD(Handle<Button>, _homeButton);
    FIELD(Handle<Button>, _newGameButton);
    FIELD(Handle<RibbonViewController>, _ribbonViewController);
    FIELD(Handle<EndGameAvatarViewController>, _playerAvatarViewController);
    FIELD(Handle<EndGameAvatarViewController>, _opponentAvatarViewController);
    FIELD(Handle<Common::FlagMediator>, _opponentFlagMediator);
    FIELD(Handle<EndGameSeparatorViewController>, _playerEndGameSeparatorViewController);
    FIELD(Handle<EndGameSeparatorViewController>, _opponentEndGameSeparatorViewController);
    FIELD(Handle<GameEndViewController>, _gameEndViewController);
    /// In seconds. Each bonus adds one.
    FIELD(int, _continueButtonsAppearDelay);

    Common::TweenChain _tweenChain{*this};
    bool _isNewFeatureUnlocked = false;
};

} // namespace Game::Screens
