/*
 * Ties one board to each side, with points, totals and syncs arriving as separate events; the
 * choice of board is the only decision made here, and the boards hold the scores.
 */
#pragma once

#include "client/board_view/score/score_events.h"
#include "client/match/turns/turn_events.h"
#include "client/screens/match/score/score_board_view_controller.h"
#include "client/screens/match/screen/game_ui_component_mediator.h"

namespace Game::Screens {

/// Takes points and totals to the board of the player they belong to.
class ScoreboardMediator final : public GameUiComponentMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void OnUpdateScore(const Gameplay::ScoreUpdateEvent& points);
    void OnTotalScoreUpdate(const Gameplay::TotalScoreUpdatedEvent& total);
    void OnSyncScore(const Gameplay::ScoreSyncEvent& total);
    ScoreBoardViewController& BoardOf(bool isPlayer) const;

    RECORD(ScoreboardMediator, GameUiComponentMediator);
    // One of the two is dereferenced for each event without a check, so both must be set before
    // events arrive.
    FIELD(Handle<ScoreBoardViewController>, _playerScoreBoardViewController);
    FIELD(Handle<ScoreBoardViewController>, _rivalScoreBoardViewController);
};

} // namespace Game::Screens
