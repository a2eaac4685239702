/*
 * Passes turn and time events on to the timer's view, and fires TurnTimesUp when the running timer
 * gets close to zero. The view is initialized before the subscriptions, so that no event reaches
 * it without a round time.
 */
#include "client/screens/match/timer/timer_mediator.h"

#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"

namespace Game::Screens {
namespace {

constexpr float TimesUpTimePosition = 0.35f;

} // namespace

void TimerMediator::OnEnable() {
    _timerViewController->Initialize(GetService<Gameplay::IGameDefinitionService>().GameDefinition().RoundTime);

    Subscribe(EventNames::ChangeTurn, &TimerMediator::OnChangeTurn);
    Subscribe(EventNames::TurnSynced, &TimerMediator::OnTurnSynced);
    Subscribe(EventNames::TurnTimerChanged, &TimerMediator::OnTurnTimerChanged);
    Subscribe(EventNames::TimeSynced, &TimerMediator::OnTimeSynced);
    Subscribe(EventNames::FailedTouchOccured, &TimerMediator::OnFailedTouch);
}

void TimerMediator::OnChangeTurn(const Gameplay::TurnChangedEvent& turn) {
    _timerViewController->UpdateTimerTurn(turn.IsPlayerTurn);
    _isTimesUpAlertShowed = false;
}

void TimerMediator::OnTurnTimerChanged(const Gameplay::TurnTimerChangedEvent& timer) {
    _timerViewController->UpdateTimer(timer.CurrentTime);
    // The exchange runs only below the threshold, so the flag stays clear until then. With times
    // of 0.4, 0.3 and 0.2, only 0.3 fires; the next can fire after OnChangeTurn.
    if (timer.CurrentTime < TimesUpTimePosition && !std::exchange(_isTimesUpAlertShowed, true)) {
        Fire(EventNames::TurnTimesUp);
    }
}

void TimerMediator::OnTurnSynced(const Gameplay::TurnSyncedEvent& turn) {
    _timerViewController->UpdateTimerInstantly(turn.IsPlayerTurn);
}

} // namespace Game::Screens
