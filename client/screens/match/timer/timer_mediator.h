/*
 * Links the match's turn and time events to a TimerViewController, which does the drawing. The
 * only state kept here is whether the end of the time has been announced.
 */
#pragma once

#include "client/board_view/sync/sync_events.h"
#include "client/match/driver/driver_events.h"
#include "client/match/turns/turn_events.h"
#include "client/screens/match/screen/game_ui_component_mediator.h"
#include "client/screens/match/timer/timer_view_controller.h"

namespace Game::Screens {

/// Shows the time left in the turn, and fires "TurnTimesUp" as it runs out.
class TimerMediator final : public GameUiComponentMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void OnChangeTurn(const Gameplay::TurnChangedEvent& turn);
    void OnTurnTimerChanged(const Gameplay::TurnTimerChangedEvent& timer);
    void OnTurnSynced(const Gameplay::TurnSyncedEvent& turn);
    // Goes straight to the view: a synced time moves the bar but does not itself fire TurnTimesUp.
    void OnTimeSynced(const Gameplay::TimeSyncedEvent& time) { _timerViewController->UpdateTimer(time.RemainingTime); }
    void OnFailedTouch() { _timerViewController->BlinkTimerText(); }

    RECORD(TimerMediator, GameUiComponentMediator);
    FIELD(Handle<TimerViewController>, _timerViewController);

    // Set by the first tick under the threshold and cleared by OnChangeTurn.
    bool _isTimesUpAlertShowed = false;
};

} // namespace Game::Screens
