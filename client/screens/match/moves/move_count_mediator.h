/*
 * Declares the mediator that feeds two MoveCountViewController rows from match events. The start
 * animation enters through PlayStartAnimation, and later changes come through the subscribed
 * handlers.
 */
#pragma once

#include "client/board_view/sync/sync_events.h"
#include "client/match/turns/turn_events.h"
#include "client/screens/match/moves/move_count_view_controller.h"
#include "client/screens/match/screen/game_ui_component_mediator.h"

namespace Game::Screens {

/// Shows how many moves each player has left in this round.
class MoveCountMediator final : public GameUiComponentMediator {
public:
    // The task is not kept, so the caller cannot wait for it here; FillRows reports its end
    // through MarkStartAnimationCompleted.
    void PlayStartAnimation(float startDelay) override { FillRows(startDelay); }

private:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    Task FillRows(float startDelay);
    Task OnChangeTurn(Gameplay::TurnChangedEvent turn);
    void OnUpdateMoveCount(const Gameplay::MoveCountChangedEvent& moves);
    void OnSyncMoveCount(const Gameplay::MoveCountSyncEvent& moves);
    // Changes only which row is highlighted; the counts come separately, through OnSyncMoveCount.
    void OnTurnSynced(const Gameplay::TurnSyncedEvent& turn) { ShowTurn(turn.IsPlayerTurn); }

    void ShowTurn(bool isPlayerTurn);
    // Dereferences the handle, so both row fields must be set.
    MoveCountViewController& RowOf(bool isPlayer) const;

    RECORD(MoveCountMediator, GameUiComponentMediator);
    FIELD(Handle<MoveCountViewController>, _playerMoveCountController);
    FIELD(Handle<MoveCountViewController>, _rivalMoveCountController);
};

} // namespace Game::Screens
