#pragma once

#include "client/screens/meta/wheel_bar/winners_wheel_bar_view_controller.h"

namespace Game::Screens {

/// Reads the wheel's progress at each visit and whenever the user changes during one, and leads to the wheel when a
/// spin waits.
class WinnersWheelBarMediator final : public BaseMediator {
    void OnCreate() override;

    void CatchUp();
    void Show(bool isGainedProgress);
    Task ShowThenOpenIfReady(bool isGainedProgress);
    void OnPressed();

    RECORD(WinnersWheelBarMediator, BaseMediator);
    FIELD(Handle<WinnersWheelBarViewController>, _viewController);

    Network::WinnersWheelData _wheel;
    Task _showing;
};

} // namespace Game::Screens
