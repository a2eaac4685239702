/*
 * Builds the bar once the start delay is over, then repaints it from turn events. An ordinary turn
 * change waits until the discs exist; a sync is applied at once.
 */
#include "client/screens/match/rounds/round_bar_mediator.h"

#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"

namespace Game::Screens {

void RoundBarMediator::OnEnable() {
    Subscribe(EventNames::ChangeTurn, &RoundBarMediator::OnChangeTurn);
    Subscribe(EventNames::TurnSynced, &RoundBarMediator::OnTurnSynced);
}

Task RoundBarMediator::ShowRounds(float startDelay) {
    co_await DisplayDelay(startDelay);
    _roundBarViewController->Initialize(GetService<Gameplay::IGameDefinitionService>().GameDefinition().RoundCount);
    MarkStartAnimationCompleted();
}

// The event is taken by value, as the coroutine outlives the call that delivered it and a
// reference could dangle after the wait.
Task RoundBarMediator::OnChangeTurn(Gameplay::TurnChangedEvent turn) {
    co_await WaitForStartAnimation();
    _roundBarViewController->UpdateRoundCount(turn.IsPlayerTurn, turn.CurrentRound, turn.IsNewRound);
}

void RoundBarMediator::OnTurnSynced(const Gameplay::TurnSyncedEvent& turn) {
    _roundBarViewController->UpdateRoundCountBySync(turn.IsPlayerTurn, turn.CurrentRound);
}

} // namespace Game::Screens
