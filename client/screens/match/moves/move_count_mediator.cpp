/*
 * Turns match events into changes on two rows of moves, the player's and the rival's. OnEnable
 * subscribes and makes the slots, and FillRows later fills them as part of the start animation.
 * Turn changes wait for that animation, while counts and syncs go to a row at once. RowOf picks
 * the row for the handlers that change one side.
 */
#include "client/screens/match/moves/move_count_mediator.h"

#include "client/app/names/event_names.h"
#include "shared/board/simulation/playable_game.h"

namespace Game::Screens {
namespace {

/// A match may have no more moves a turn than this.
constexpr int SlotsPerRow = ZQ::Tessaro::SharedSimulation::LargestMoveCount;
// FillSlots starts a slot every 400 ms, so the rival's row begins at about the time of the
// player's third slot.
constexpr auto RivalRowDelay = 800ms;

} // namespace

void MoveCountMediator::OnEnable() {
    Subscribe(EventNames::ChangeTurn, &MoveCountMediator::OnChangeTurn);
    Subscribe(EventNames::UpdateMoveCount, &MoveCountMediator::OnUpdateMoveCount);
    Subscribe(EventNames::SyncMoveCount, &MoveCountMediator::OnSyncMoveCount);
    Subscribe(EventNames::TurnSynced, &MoveCountMediator::OnTurnSynced);

    _playerMoveCountController->GenerateSlots(SlotsPerRow);
    _rivalMoveCountController->GenerateSlots(SlotsPerRow);
}

Task MoveCountMediator::FillRows(float startDelay) {
    co_await DisplayDelay(startDelay);
    _playerMoveCountController->FillSlots();
    co_await Delay(RivalRowDelay);
    _rivalMoveCountController->FillSlots();
    // FillSlots does not wait for its row, so this is marked while the rival's slots may still be
    // filling.
    MarkStartAnimationCompleted();
}

Task MoveCountMediator::OnChangeTurn(Gameplay::TurnChangedEvent turn) {
    // The event is taken by value because the coroutine can be suspended here after the caller's
    // copy is gone.
    co_await WaitForStartAnimation();
    ShowTurn(turn.IsPlayerTurn);

    // The row of the side whose turn is over: when IsPlayerTurn is true, that is the rival's.
    MoveCountViewController& finishedRow = RowOf(!turn.IsPlayerTurn);
    if (!turn.IsNewRound) {
        // Within a round only the finished side is cleared, with an animation.
        finishedRow.UpdateMoveCount(0);
    } else if (turn.CurrentRound > 1) {
        // Cleared without animation, so that the refill starts from empty slots. Round 1 does not
        // come here, since FillRows fills the rows for it.
        finishedRow.UpdateSlotsAsEmpty();
        _playerMoveCountController->FillSlots();
        _rivalMoveCountController->FillSlots();
    }
}

void MoveCountMediator::OnUpdateMoveCount(const Gameplay::MoveCountChangedEvent& moves) {
    MoveCountViewController& row = RowOf(moves.IsPlayerTurn);
    if (moves.IsExtraMoveAdded) {
        row.UpdateMoveCountWithExtraMove(moves.CurrentMoveCount);
    } else {
        row.UpdateMoveCount(moves.CurrentMoveCount);
    }
}

void MoveCountMediator::OnSyncMoveCount(const Gameplay::MoveCountSyncEvent& moves) {
    RowOf(moves.IsPlayerMoveCount).UpdateMoveCountInstantly(moves.CurrentMoveCount);
}

void MoveCountMediator::ShowTurn(bool isPlayerTurn) {
    _playerMoveCountController->UpdateMoveToggleFade(isPlayerTurn);
    _rivalMoveCountController->UpdateMoveToggleFade(!isPlayerTurn);
}

MoveCountViewController& MoveCountMediator::RowOf(bool isPlayer) const {
    return isPlayer ? *_playerMoveCountController : *_rivalMoveCountController;
}

} // namespace Game::Screens
