#pragma once

#include "client/screens/meta/wheel_bar/winners_wheel_bar_view_controller.h"

namespace Game::Screens {

/// Reads the wheel's progress once a visit, and leads to the wheel when a spin waits.
class WinnersWheelBarMediator final : public BaseMediator {
    void OnCreate() override;

    Task ShowThenOpenIfReady(bool isGainedProgress);
    void OnPressed();

    RECORD(WinnersWheelBarMediator, BaseMediator);
    FIELD(Handle<WinnersWheelBarViewController>, _viewController);

    Network::WinnersWheelData _wheel;
};

} // namespace Game::Screens
