/*
 * Switches the bar between a count of wins and a countdown. The fill is measured in missing wins,
 * so it shrinks as the streak grows.
 */
#include "client/screens/meta/win_streak/home_on_fire_bar_view_controller.h"

#include <algorithm>

#include "client/app/localization/i_localization_service.h"
#include "client/app/localization/time_string_extension.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

/// The width of one missing win.
constexpr float StackFillAmount = 80;
constexpr float FillDuration = 1;

// A count below 0 gives no width, so a streak past its target leaves nothing covered.
float WidthOf(int wins) {
    return static_cast<float>(std::max(wins, 0)) * StackFillAmount;
}

} // namespace

void HomeOnFireBarViewController::OnCreate() {
    _button->Clicked.Connect(*this, [this] { _toolTip->Show(); });
}

void HomeOnFireBarViewController::ShowState(const Network::OnFireUserDataStruct& streak) {
    _bar->SetActive(streak.IsUnlocked);
    _fullState->SetActive(streak.IsActive);
    _playButtonEffects->SetActive(streak.IsActive);
    _defaultState->SetActive(!streak.IsActive);
    if (!streak.IsActive) ShowWins(streak.CurrentCount, streak.TargetCount);
}

void HomeOnFireBarViewController::ShowRemainingTime(TimeSpan remaining) {
    using namespace Localization;
    _timerText->SetText(TimeStringExtension::GetTimeSpanAsString(remaining, GetService<ILocalizationService>()));
}

void HomeOnFireBarViewController::ShowWins(int current, int target) {
    _winsText->SetText(fmt::format("{}/{}", current, target));
    // Fits the target into the track: for 5 wins in a track 600 wide, 600 / 400 stretches by 1.5.
    // A target of 0 counts as 1, to avoid dividing by zero.
    _reversedFill->Object().Parent()->SetLocalScale({_track->Size().X / WidthOf(std::max(target, 1)), 1});

    const int missing = target - current;
    // Starts one win too wide, so that the last win is seen coming in: at 3 of 5 the width goes
    // from 240 to 160.
    _reversedFill->SetSizeDelta({WidthOf(missing + 1), _reversedFill->SizeDelta().Y});
    TweenWidth(_reversedFill, WidthOf(missing), FillDuration);
}

} // namespace Game::Screens
