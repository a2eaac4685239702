/*
 * Builds one tween sequence that raises the won reward and, at a fixed moment, swaps the wheel for
 * the claim button. The lift is appended step by step, while the swap is inserted at absolute
 * times, so it keeps its timing with or without a reward.
 */
#include "client/screens/meta/wheel/winners_wheel_reveal_view_controller.h"

#include <cmath>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float InitialResetRotationDuration = 0.05f;
constexpr float FullTurn = 360;

} // namespace

void WinnersWheelRevealViewController::RevealReward(Handle<SceneObject> reward, Handle<CanvasGroup> wheel,
                                                    Handle<CanvasGroup> claimButton) {
    const Sequence reveal(*this);
    if (reward) AddLift(reveal, *reward);

    // The end of the first scale-up: 1 + 0.5 = 1.5 s with the defaults. The fades then run from
    // 1.5 to 2 s, beside the second scale-up.
    const float handOver = _initialWaitDuration + _firstScaleUpDuration;
    reveal.InsertCallback(handOver, [claimButton] { claimButton->Object().SetActive(true); })
        .Insert(handOver, TweenAlpha(claimButton, 1, _wheelFadeDuration))
        .Insert(handOver, TweenAlpha(wheel, 0, _wheelFadeDuration))
        .InsertCallback(handOver + _wheelFadeDuration, [wheel] { wheel->Object().SetActive(false); });
}

// The remainder lies between -180 and 180 degrees, so the turn back to 0 takes the short way: 3870
// becomes -90.
void WinnersWheelRevealViewController::AddLift(const Sequence& reveal, SceneObject& reward) {
    // Must leave the wheel before RevealReward fades it and switches it off, or the reward would
    // vanish with it.
    reward.SetParent(Object(), Keep::World);
    // It brings along every turn that the wheel made.
    reward.SetLocalRotation(std::remainder(reward.LocalRotation(), FullTurn));

    reveal.AppendInterval(_initialWaitDuration)
        .Append(TweenScale(reward, _firstScaleUpMultiplier, _firstScaleUpDuration))
        .Join(TweenRotation(reward, 0, InitialResetRotationDuration))
        .AppendCallback([this] { _celebration->SetActive(true); })
        .Append(TweenScale(reward, _secondScaleUpMultiplier, _secondScaleUpDuration))
        .Join(TweenAnchoredPosition(reward, _secondScaleUpPosition, _secondScaleUpDuration));
}

} // namespace Game::Screens
