/*
 * Joins the start animation and the turn events to one round bar: the base's completed flag, set
 * when the discs are there, holds back turn changes until then.
 */
#pragma once

#include "client/board_view/sync/sync_events.h"
#include "client/match/turns/turn_events.h"
#include "client/screens/match/rounds/round_bar_view_controller.h"
#include "client/screens/match/screen/game_ui_component_mediator.h"

namespace Game::Screens {

/// Keeps the round bar at the current round.
class RoundBarMediator final : public GameUiComponentMediator {
public:
    // The task is not kept, so the caller cannot await it; the flag in the base tells when it is
    // done.
    void PlayStartAnimation(float startDelay) override { ShowRounds(startDelay); }

private:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    Task ShowRounds(float startDelay);
    Task OnChangeTurn(Gameplay::TurnChangedEvent turn);
    void OnTurnSynced(const Gameplay::TurnSyncedEvent& turn);

    RECORD(RoundBarMediator, GameUiComponentMediator);
    FIELD(Handle<RoundBarViewController>, _roundBarViewController);
};

} // namespace Game::Screens
