#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/screens/meta/wheel/winners_wheel_indicator_view_controller.h"
#include "client/screens/meta/wheel/winners_wheel_item_slot_view_controller.h"
#include "client/screens/meta/wheel/winners_wheel_light_view_controller.h"
#include "platform/engine/lifetime/signal.h"
#include "platform/engine/task/task.h"

namespace Game::Screens {

/// The wheel with its lights. It turns anticlockwise, so its slots lie clockwise from the pointer.
class WinnersWheelViewController final : public Component {
public:
    /// One for each slot. Those beyond the last slot are not shown.
    void LoadRewards(const std::vector<std::optional<RewardModel>>& rewards);
    /// Turns until the slot stands under the pointer. Ignored while it spins.
    Task StartSpin(int index);

    /// Null for an index that names no slot.
    Signal<const WinnersWheelItemSlotViewController*> OnSpinFinished;

private:
    float AnglePerItem() const;
    Task TurnTo(float targetRotation);

    void PlayAlternatingLights();
    void PlaySpinningLights();
    void Light(const std::function<bool(int index)>& isOn);

    RECORD(WinnersWheelViewController, Component);
    FIELD(std::vector<Handle<WinnersWheelItemSlotViewController>>, _itemSlots);
    FIELD(std::vector<Handle<WinnersWheelLightViewController>>, _lightViews);
    FIELD(Handle<SceneObject>, _wheelPanel);
    FIELD(Handle<WinnersWheelIndicatorViewController>, _indicator);
    FIELD(float, _spinDuration, 10);
    /// The whole turns before the target.
    FIELD(int, _spinCount, 10);
    FIELD(float, _indicatorTiltAngle, -10);
    FIELD(float, _indicatorTiltDurationMultiplier, 0.3f);
    FIELD(float, _alternatingLightsInterval, 1);
    FIELD(float, _threeGroupLightsInterval, 0.5f);

    bool _isSpinActive = false;
    Tween _lights;
};

} // namespace Game::Screens
