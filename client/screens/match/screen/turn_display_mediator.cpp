/*
 * Reduces a turn change and a turn sync to the same ShowTurn call, made without waiting for the
 * start animation.
 */
#include "client/screens/match/screen/turn_display_mediator.h"

#include "client/app/names/event_names.h"
#include "client/board_view/sync/sync_events.h"
#include "client/match/turns/turn_events.h"

namespace Game::Screens {

void TurnDisplayMediator::OnEnable() {
    Subscribe(EventNames::ChangeTurn, [this](const Gameplay::TurnChangedEvent& turn) { ShowTurn(turn.IsPlayerTurn); });
    Subscribe(EventNames::TurnSynced, [this](const Gameplay::TurnSyncedEvent& turn) { ShowTurn(turn.IsPlayerTurn); });
}

} // namespace Game::Screens
