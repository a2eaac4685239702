/*
 * Reads the streak when enabled, opens the popup if it is due, and then counts the time down frame
 * by frame. IsPopupDue compares the fresh streak with the active flag saved last time, so it must
 * run before OnEnable overwrites that flag.
 */
#include "client/screens/meta/win_streak/home_on_fire_bar_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/user/i_winners_wheel_service.h"
#include "client/screens/meta/win_streak/win_streak_keys.h"
#include "platform/core/clock.h"
#include "platform/engine/engine.h"

namespace Game::Screens {

void HomeOnFireBarMediator::OnEnable() {
    _streak = GetService<Network::IUserOnFireService>().GetUserOnFireUserData();

    auto& preferences = GetService<IPersistenceService>();
    if (_streak.IsUnlocked) preferences.SaveData(IsOnFireUnlockedKey, true);
    if (IsPopupDue()) {
        Fire(EventNames::OpenOnFirePopupScreen);
        preferences.SaveData(IsOnFirePopupShowedKey, true);
    }
    preferences.SaveData(IsOnFireActiveKey, _streak.IsActive);

    _viewController->ShowState(_streak);
}

void HomeOnFireBarMediator::OnFrame() {
    if (!_streak.IsActive) return;

    const TimeSpan remaining = _streak.CancelledAt - GetEngine().Get<IClock>().UtcNow();
    if (remaining > TimeSpan::zero()) return _viewController->ShowRemainingTime(remaining);

    // Ended here by the clock, without asking the service again. Clearing the flag makes the next
    // frame return at the top, so the change of state is shown once.
    _streak.IsActive = false;
    _viewController->ShowState(_streak);
}

bool HomeOnFireBarMediator::IsPopupDue() const {
    const auto& preferences = GetService<IPersistenceService>();
    const bool isNewlyOnFire = _streak.IsActive && !preferences.GetBool(IsOnFireActiveKey);
    const auto wheel = GetService<Network::IWinnersWheelService>().GetWinnersWheelData();
    // A waiting spin holds the popup back, yet OnEnable still saves the active flag. The popup
    // then waits until the streak is found newly active again.
    const bool isSpinWaiting = wheel && wheel->IsSpinActive;
    return isNewlyOnFire && !isSpinWaiting && !preferences.GetBool(IsOnFirePopupShowedKey);
}

} // namespace Game::Screens
