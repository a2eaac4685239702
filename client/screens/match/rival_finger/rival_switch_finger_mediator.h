/*
 * Passes each rival swap attempt from the event to the view controller, which does the animation.
 * It listens only while enabled and keeps no state between swaps.
 */
#pragma once

#include "client/app/names/event_names.h"
#include "client/framework/view/base_mediator.h"
#include "client/match/switching/switch_events.h"
#include "client/screens/match/rival_finger/rival_switch_finger_view_controller.h"

namespace Game::Screens {

/// Slides the finger along each of the rival's swaps.
class RivalSwitchFingerMediator final : public BaseMediator {
    void OnEnable() override { Subscribe(EventNames::OnRivalSwitchAttempt, &RivalSwitchFingerMediator::OnSwitch); }
    void OnDisable() override { UnsubscribeAll(); }

    void OnSwitch(const Gameplay::SwitchAttemptEvent& attempt) {
        // The view controller uses both points as world positions, so no conversion is done here.
        _viewController->MoveFinger(attempt.SourcePosition, attempt.DestinationPosition);
    }

    RECORD(RivalSwitchFingerMediator, BaseMediator);
    FIELD(Handle<RivalSwitchFingerViewController>, _viewController);
};

} // namespace Game::Screens
