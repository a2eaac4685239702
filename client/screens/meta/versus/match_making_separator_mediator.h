/*
 * Joins the two sides of the versus popup to the services that know the players. The player's side
 * and the opponent's side are filled separately, because they become due at different moments: the
 * first at the start, the second when the sequence begins.
 */
#pragma once

#include "client/app/flags/flag_mediator.h"
#include "client/framework/view/base_mediator.h"
#include "client/screens/meta/top_bar/top_bar_trophy_view_controller.h"
#include "client/screens/meta/versus/match_making_avatar_view_controller.h"
#include "client/screens/meta/versus/match_making_separator_view_controller.h"

namespace Game::Screens {

/// The versus popup. It waits over matchmaking, presents the two players over the change of screen, and closes itself.
class MatchMakingSeparatorMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    // The user's info may have arrived before this popup subscribed, so the player is shown once
    // without waiting for an update.
    void OnStart() override { ShowPlayer(); }
    void OnPause(bool isPaused) override;

    void StartSequence();
    void ShowPlayer();
    void ShowOpponent();

    RECORD(MatchMakingSeparatorMediator, BaseMediator);
    FIELD(Handle<MatchMakingAvatarViewController>, _playerMatchMakingAvatarViewController);
    FIELD(Handle<TopBarTrophyViewController>, _playerTrophyBarViewController);
    // Left untouched, like the flag below, when the match has no opponent.
    FIELD(Handle<TopBarTrophyViewController>, _opponentTrophyBarViewController);
    FIELD(Handle<Common::FlagMediator>, _opponentFlagMediator);
    FIELD(Handle<MatchMakingSeparatorViewController>, _matchMakingSeparatorViewController);
};

} // namespace Game::Screens
