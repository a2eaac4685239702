/*
 * Declares the link between turn events and the banner's view, with event subscriptions that last
 * from OnEnable to OnDisable.
 */
#pragma once

#include "client/board_view/sync/sync_events.h"
#include "client/screens/match/banner/round_banner_view_controller.h"
#include "client/screens/match/screen/game_ui_component_mediator.h"

namespace Game::Screens {

/// Announces each turn, and tells the board when the announcement is over.
class RoundBannerMediator final : public GameUiComponentMediator {
public:
    // Returns at once: the wait for the delay goes on in the ShowWaiting task.
    void PlayStartAnimation(float startDelay) override { ShowWaiting(startDelay); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    Task ShowWaiting(float startDelay);
    void OnChangeTurn(const Gameplay::TurnChangedEvent& turn);
    void OnTurnStarted();
    void OnHideRoundBanner();
    void OnTurnSynced(const Gameplay::TurnSyncedEvent& turn);
    void OnRoundAnimationAlmostCompleted();

    RECORD(RoundBannerMediator, GameUiComponentMediator);
    FIELD(Handle<RoundBannerViewController>, _viewController);

    // Set in OnCreate; it decides which events OnEnable subscribes to and how the view closes.
    bool _isSinglePlayerGame = false;
};

} // namespace Game::Screens
