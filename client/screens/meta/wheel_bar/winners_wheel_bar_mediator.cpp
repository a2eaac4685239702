#include "client/screens/meta/wheel_bar/winners_wheel_bar_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

/// The preference with the progress that the last visit showed.
constexpr std::string_view LastProgressKey = "LastWinnersWheelProgress";

constexpr auto AutomaticWinnersWheelOpeningWaitDuration = 1s;
/// After a gain, which has given the player time enough.
constexpr auto CheckForWinnersWheelReadyDelay = 150ms;

} // namespace

void WinnersWheelBarMediator::OnCreate() {
    const auto wheel = GetService<Network::IWinnersWheelService>().GetWinnersWheelData();
    if (!wheel) return _viewController->Hide();

    _wheel = *wheel;
    _viewController->Clicked().Connect(*this, &WinnersWheelBarMediator::OnPressed);
    Subscribe(EventNames::UserInfoUpdated, &WinnersWheelBarMediator::CatchUp);
    Show(_wheel.CurrentProgress > GetService<IPersistenceService>().GetInt(LastProgressKey));
}

/// A game's result can come while the bar is shown, such as a technical win that is paid after the player has gone
/// home. Left for the next visit, its win would be counted together with the next one.
void WinnersWheelBarMediator::CatchUp() {
    const auto wheel = GetService<Network::IWinnersWheelService>().GetWinnersWheelData();
    if (!wheel || (wheel->CurrentProgress == _wheel.CurrentProgress && wheel->IsSpinActive == _wheel.IsSpinActive))
        return;
    const bool isGainedProgress = wheel->CurrentProgress > _wheel.CurrentProgress;
    _wheel = *wheel;
    Show(isGainedProgress);
}

void WinnersWheelBarMediator::Show(bool isGainedProgress) {
    _showing.Stop();
    _showing = ShowThenOpenIfReady(isGainedProgress);
    GetService<IPersistenceService>().SaveData(LastProgressKey, _wheel.CurrentProgress);
}

Task WinnersWheelBarMediator::ShowThenOpenIfReady(bool isGainedProgress) {
    if (isGainedProgress) {
        co_await _viewController->ShowGain(_wheel);
        co_await Delay(CheckForWinnersWheelReadyDelay);
    } else {
        _viewController->ShowProgress(_wheel);
        co_await Delay(AutomaticWinnersWheelOpeningWaitDuration);
    }
    if (_wheel.IsSpinActive) OnPressed();
}

void WinnersWheelBarMediator::OnPressed() {
    _wheel.IsSpinActive ? Fire(EventNames::OpenWinnersWheelScreen) : _viewController->ShowToolTip();
}

} // namespace Game::Screens
