/*
 * Turns the wheel to a slot frame by frame, with the indicator and the lights keeping it company.
 * StartSpin refuses to overlap itself, changes the lights, awaits TurnTo and then emits the slot.
 * Whichever light pattern is running is held in _lights, and a new one kills it before taking its
 * place.
 */
#include "client/screens/meta/wheel/winners_wheel_view_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

constexpr float DegreesPerTurn = 360;
constexpr int LightGroups = 3;

// Starts and ends at rest: 0 and 1 stay as they are, while 0.25 becomes about 0.16.
float Smooth(float progress) {
    return progress * progress * (3 - 2 * progress);
}

} // namespace

void WinnersWheelViewController::LoadRewards(const std::vector<std::optional<RewardModel>>& rewards) {
    // The shorter list sets the end: with 8 rewards for 10 slots, the last two slots stay as they
    // are. An absent reward is shown as a plain RewardBaseModel.
    for (std::size_t index = 0; index < std::min(rewards.size(), _itemSlots.size()); ++index)
        _itemSlots.at(index)->DisplayReward(rewards.at(index).value_or(RewardBaseModel()));
    PlayAlternatingLights();
}

float WinnersWheelViewController::AnglePerItem() const {
    return DegreesPerTurn / static_cast<float>(_itemSlots.size());
}

Task WinnersWheelViewController::StartSpin(int index) {
    if (_isSpinActive) co_return;
    _isSpinActive = true;
    PlaySpinningLights();

    // With 8 slots and 10 turns, index 3 gives 45 * 3 + 3600 = 3735 degrees. An index out of range
    // stops at the first slot's angle and reports null.
    const bool isSlot = index >= 0 && index < std::ssize(_itemSlots);
    co_await TurnTo(AnglePerItem() * static_cast<float>(isSlot ? index : 0) +
                    DegreesPerTurn * static_cast<float>(_spinCount));

    // Cleared before the signal, so that a listener could start the next spin.
    _isSpinActive = false;
    OnSpinFinished.Emit(isSlot ? &*_itemSlots.at(index) : nullptr);
}

// Of 3600 degrees in 10 s, about 3592 are done after 9 s.
Task WinnersWheelViewController::TurnTo(float targetRotation) {
    float angleAtTilt = _wheelPanel->LocalRotation();
    float timeOfTilt = 0;
    for (float elapsed = 0; elapsed < _spinDuration;) {
        // Smoothed twice, it creeps over the last slots.
        const float angle = targetRotation * Smooth(Smooth(elapsed / _spinDuration));
        _wheelPanel->SetLocalRotation(angle);
        elapsed += GetEngine().Time().Delta();

        // Ticks once the wheel has moved at least a slot's width since the last tick. The tilt
        // lasts a share of the time which that took, so it slows with the wheel: 0.1 s gives 0.03
        // s.
        if (angle - angleAtTilt >= AnglePerItem()) {
            _indicator->Tilt(_indicatorTiltAngle, (elapsed - timeOfTilt) * _indicatorTiltDurationMultiplier);
            angleAtTilt = angle;
            timeOfTilt = elapsed;
        }
        co_await NextFrame();
    }
    // The loop ends before it draws the full progress, so the exact angle is set here.
    _wheelPanel->SetLocalRotation(targetRotation);
}

void WinnersWheelViewController::PlayAlternatingLights() {
    const Sequence lights(*this);
    for (const int parity : {0, 1}) {
        lights.AppendCallback([this, parity] { Light([parity](int index) { return index % 2 == parity; }); });
        lights.AppendInterval(_alternatingLightsInterval);
    }
    _lights.Kill();
    _lights = lights.LoopForever();
}

void WinnersWheelViewController::PlaySpinningLights() {
    // The last group also takes what is left over.
    const int groupSize = static_cast<int>(_lightViews.size()) / LightGroups;
    // Twenty lights make groups of 6, 6 and 8. With fewer than three lights the size is 0, and
    // they all go to the last group, which avoids a division by zero.
    const auto groupOf = [groupSize](int index) {
        return groupSize > 0 ? std::min(index / groupSize, LightGroups - 1) : LightGroups - 1;
    };

    const Sequence lights(*this);
    for (int group = 0; group < LightGroups; ++group) {
        // The callback runs after this method has returned, so it copies groupOf. The inner lambda
        // can refer to those copies, as Light is done with it on return.
        lights.AppendCallback([this, groupOf, group] { Light([&](int index) { return groupOf(index) == group; }); });
        lights.AppendInterval(_threeGroupLightsInterval);
    }
    // Rounded up, so that the lights do not stop before the wheel: 10 / 1.5 gives 7 laps, or 10.5
    // s. Then all of them stay lit.
    const int laps = static_cast<int>(std::ceil(_spinDuration / (LightGroups * _threeGroupLightsInterval)));
    _lights.Kill();
    _lights = lights.Loops(laps).OnComplete([this] { Light([](int) { return true; }); });
}

void WinnersWheelViewController::Light(const std::function<bool(int index)>& isOn) {
    int index = 0;
    for (const auto& light : _lightViews) light->SetOn(isOn(index++));
}

} // namespace Game::Screens
