/*
 * Shows the wins as a count and a fill, either at once or as a celebration that starts one win
 * behind and catches up. Both ways store the numbers through Keep first, because the count, the
 * fill and the tooltip are worked out from those fields. The fill is the panel's right anchor,
 * which moves while its height stays.
 */
#include "client/screens/meta/wheel_bar/winners_wheel_bar_view_controller.h"

#include <algorithm>
#include <cstdlib>

#include "client/app/localization/i_localization_service.h"
#include "platform/engine/math/scalar.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

/// The part of the bar that lies under the wheel, and is filled even with no wins.
constexpr float MinAnchorMax = 0.2f;

constexpr float GainedProgressAnimationStartDelay = 0.25f;
constexpr float BarScaleUpDuration = 0.5f;
constexpr float BarScaleUpWaitDuration = 1;
constexpr float BarTweenDuration = 0.5f;
constexpr float WheelRotationDuration = 0.5f;

} // namespace

void WinnersWheelBarViewController::ShowProgress(const Network::WinnersWheelData& wheel) {
    Keep(wheel);
    ShowCount(_currentProgress);
    _fillPanel->SetAnchorMax(FilledAnchor());
}

Tween WinnersWheelBarViewController::ShowGain(const Network::WinnersWheelData& wheel) {
    Keep(wheel);
    // At 3 of 5 this reads 2/5, until the callback in the sequence puts it right.
    ShowCount(std::abs(_currentProgress - 1));
    // At 3 of 5 the fill starts at 0.6, and the tween below takes it to 0.2 + 0.8 * 0.6 = 0.68.
    _fillPanel->SetAnchorMax({std::max(Share(), MinAnchorMax), _fillPanel->AnchorMax().Y});

    const Tween wiggle = TweenRotation(_wheelIcon, BarAnimationRotation, WheelRotationDuration);
    // Takes 3.75 s with the delay, and a caller can await it. The wheel's way back is a separate
    // sequence that starts when the wiggle completes; it needs 1 s and fits into the wait and the
    // scaling down that follow.
    return Sequence(*this)
        .Delay(GainedProgressAnimationStartDelay)
        .Ease(Ease::InCubic)
        .Append(TweenScale(_button, BarScaleUpAmount, BarScaleUpDuration).Ease(Ease::InCubic))
        .AppendInterval(BarScaleUpWaitDuration)
        .Append(wiggle.OnComplete([this] { WiggleWheelBack(); }))
        .Join(TweenAnchorMax(_fillPanel, FilledAnchor(), BarTweenDuration))
        .AppendCallback([this] { ShowCount(_currentProgress); })
        .AppendInterval(BarScaleUpWaitDuration)
        .Append(TweenScale(_button, 1, BarScaleUpDuration));
}

void WinnersWheelBarViewController::ShowToolTip() {
    const auto& localization = GetService<Localization::ILocalizationService>();
    // Names the wins still missing: 2 at 3 of 5. The text is renewed even while the bubble is
    // open, when Show itself does nothing.
    _toolTipText->SetText(
        fmt::format("{} <color=#60EA7D>{} {}</color> {}", localization.GetWord("WinnersWheelsToolTipPrefixString"),
                    _maxProgress - _currentProgress, localization.GetWord("WinnersWheelsToolTipProgressEndString"),
                    localization.GetWord("WinnersWheelsToolTipSuffixString")));
    _toolTip->Show();
}

// The blocker is an object of its own, so it must be switched off too, or it could go on taking
// touches for a bar that is gone.
void WinnersWheelBarViewController::Hide() {
    _button->Object().SetActive(false);
    _touchBlocker->SetActive(false);
}

void WinnersWheelBarViewController::Keep(const Network::WinnersWheelData& wheel) {
    _currentProgress = wheel.CurrentProgress;
    _maxProgress = wheel.MaxProgress;
    // Set on each showing, so data without a waiting spin also lifts an earlier block.
    _touchBlocker->SetActive(wheel.IsSpinActive);
}

void WinnersWheelBarViewController::ShowCount(int wins) {
    _progressText->SetText(fmt::format("{}/{}", wins, _maxProgress));
}

void WinnersWheelBarViewController::WiggleWheelBack() {
    // Swings from one side through to the other, then upright, half a second each.
    Sequence(*this)
        .Append(TweenRotation(_wheelIcon, -BarAnimationRotation, WheelRotationDuration))
        .Append(TweenRotation(_wheelIcon, 0, WheelRotationDuration));
}

float WinnersWheelBarViewController::Share() const {
    // A maximum of 0 counts as an empty bar and avoids the division. Surplus wins stop at a full
    // one: 7 of 5 gives 1.
    return _maxProgress > 0 ? Clamp01(static_cast<float>(_currentProgress) / static_cast<float>(_maxProgress)) : 0;
}

Vector2 WinnersWheelBarViewController::FilledAnchor() const {
    return {Lerp(MinAnchorMax, 1.0f, Share()), _fillPanel->AnchorMax().Y};
}

} // namespace Game::Screens
