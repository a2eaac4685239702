/*
 * Routes three score events to one of two boards. Points only raise the handle, a total only sets
 * what the next handover counts to, and a sync sets the total and starts the handover at once.
 */
#include "client/screens/match/score/scoreboard_mediator.h"

#include "client/app/names/event_names.h"
#include "client/screens/match/screen/local_player.h"

namespace Game::Screens {

void ScoreboardMediator::OnEnable() {
    Subscribe(EventNames::UpdateScore, &ScoreboardMediator::OnUpdateScore);
    Subscribe(EventNames::TotalScoreUpdate, &ScoreboardMediator::OnTotalScoreUpdate);
    Subscribe(EventNames::SyncScore, &ScoreboardMediator::OnSyncScore);
}

void ScoreboardMediator::OnUpdateScore(const Gameplay::ScoreUpdateEvent& points) {
    BoardOf(points.IsPlayerTurn).IncreaseScoreHandle(points.Score);
}

void ScoreboardMediator::OnTotalScoreUpdate(const Gameplay::TotalScoreUpdatedEvent& total) {
    // This event names a player by id rather than by turn, so the id is compared with that of the
    // signed-in user.
    BoardOf(IsLocalPlayer(*this, total.PlayerScoreModel.PlayerId)).SetTotalScore(total.PlayerScoreModel.Score);
}

void ScoreboardMediator::OnSyncScore(const Gameplay::ScoreSyncEvent& total) {
    ScoreBoardViewController& board = BoardOf(total.IsPlayerTurn);
    // The total must be set first, as the handover reads it when it begins.
    board.SetTotalScore(total.Score);
    board.HideScoreHandleAnimationImmediately();
}

ScoreBoardViewController& ScoreboardMediator::BoardOf(bool isPlayer) const {
    return isPlayer ? *_playerScoreBoardViewController : *_rivalScoreBoardViewController;
}

} // namespace Game::Screens
